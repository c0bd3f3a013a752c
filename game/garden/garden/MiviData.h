#pragma once
// The guest Mivi, drawn by bloomed foxtails. Each successful roll also
// tosses its coat: white ("shiromivi") or calico ("mike").
#include "game/garden/garden/GuestData.h"

namespace LocalApplication {

class MiviData : public GuestData {
public:
    static constexpr const char* kShiromiviTexture = "shiromivi";
    static constexpr const char* kMikeTexture = "mike";

    static MiviData Mivi;

    std::string soundId() const override { return "se_nya"; }
    std::string prefabId() const override;
    std::shared_ptr<engine::Texture2D> texture() override;
    const std::vector<GuestPosition>* positionList() const override;
    bool Generate() override;

    bool isShiromivi = false;

private:
    // Each coat is read from the creature textures once for the run.
    static inline std::shared_ptr<engine::Texture2D> shiromiviTexture;
    static inline std::shared_ptr<engine::Texture2D> mikeTexture;
};

}  // namespace LocalApplication
