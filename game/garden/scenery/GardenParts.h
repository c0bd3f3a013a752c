#pragma once
// One garden part slot (fence 0, edge 1, space 2) of the garden
// background: it draws the part chosen for this slot of the current
// background, from the layout's parts atlas.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/ISeasonable.h"
#include "game/garden/scenery/IBackground.h"

namespace LocalApplication {

class GardenParts : public engine::Behaviour, public IBackground, public ISeasonable {
public:
    // Set by the scene.
    int partsType = 0;
    engine::Ref<engine::SpriteRenderer> sprite;

    int PartsType() const { return partsType; }
    LocalApplication::Season Season() const override { return season_; }
    void SetSeason(LocalApplication::Season season) { season_ = season; }
    // Moves the part to a world position.
    void SetPosition(engine::Vector3 position);
    // The part id drawn now; -1 before the first draw.
    int partsId() const { return partsId_; }

    // Redraws the slot from the save.
    void ChangeStyle() override;

    // "bg_parts" + type + "_" + the id's last two digits (bg_parts1_03).
    static std::string SpriteName(int partsType, int partsId);

private:
    LocalApplication::Season season_;
    int partsId_ = -1;
};

}  // namespace LocalApplication
