/*
 * Redraws one garden slot: the current background's row gives a family, family and slot give a
 * part id, and that id gives both the sprite and the season. Without a background row the family
 * is 0.
 */
#include "game/garden/scenery/GardenParts.h"

#include "engine/core/Transform.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilNumber.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/scenery/SceneryChoices.h"

namespace LocalApplication {

std::string GardenParts::SpriteName(int partsType, int partsId) {
    // Part 103 in slot 1 leaves 103 % 100 = 3 and gives bg_parts1_03.
    return "bg_parts" + std::to_string(partsType) + "_" + Util::ZeroPadded(partsId % 100, 2);
}

void GardenParts::SetPosition(engine::Vector3 position) { transform()->SetPosition(position); }

void GardenParts::ChangeStyle() {
    const BackgroundOds* background = SceneryChoices::GardenRow(GardenBackground::layoutBackgroundId());
    const int family = background ? background->PartsKind() : 0;
    partsId_ = SceneryChoices::GardenPartId(family, partsType);
    const auto item = GardenBackground::backgroundItem();
    if (sprite) {
        sprite->SetSprite(item ? ResourceManager::GetSprite(item->PartsAtlas(), SpriteName(partsType, partsId_))
                               : nullptr);
    }
    // GardenPartId can return partsType * 100 without a row behind it, hence the null check.
    const GardenPartsOds* row = GardenPartsOds::GetData(partsId_);
    season_ = row ? row->Season() : LocalApplication::Season::AllYear;
}

}  // namespace LocalApplication
