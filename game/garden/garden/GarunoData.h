#pragma once
// The guest Garuno, drawn by bloomed four-leaf clovers.
#include "game/garden/garden/GuestData.h"

namespace LocalApplication {

class GarunoData : public GuestData {
public:
    static GarunoData Garuno;

    std::string soundId() const override { return "se_garuno"; }
    std::string prefabId() const override;
    std::shared_ptr<engine::Texture2D> texture() override { return nullptr; }
    const std::vector<GuestPosition>* positionList() const override;
};

}  // namespace LocalApplication
