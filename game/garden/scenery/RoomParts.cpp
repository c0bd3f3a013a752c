/*
 * Draws one part slot of a room. The object's place among its siblings gives the slot, the stored
 * id and the wall's family select a row, and the row gives the sprite, sorting order and season.
 * RoomWall passes in the atlas it already holds; the form without an argument gets it from the
 * floor.
 */
#include "game/garden/scenery/RoomParts.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UtilNumber.h"
#include "game/garden/scenery/RoomBackground.h"
#include "game/garden/scenery/SceneryChoices.h"

namespace LocalApplication {

void RoomParts::Awake() {
    if (!sprite) sprite = gameObject()->AddComponent<engine::SpriteRenderer>();
}

// Sibling 2 is the first part: it reads slot 2 of the room record and has part type 0.
int RoomParts::backgroundType() const { return transform()->GetSiblingIndex(); }

std::string RoomParts::SpriteName(int partsId) {
    return "room_parts_" + Util::ZeroPadded(partsId % 10000, 4);
}

RoomBackground* RoomParts::FindBackground() {
    if (!background_) {
        engine::Transform* parent = transform()->parent();
        if (parent) background_ = parent->gameObject()->GetComponentInChildren<RoomBackground>(true);
    }
    return background_.get();
}

void RoomParts::ChangeStyle() {
    RoomBackground* floor = FindBackground();
    ChangeStyle(floor ? floor->atlas : nullptr);
}

void RoomParts::ChangeStyle(const std::shared_ptr<engine::SpriteAtlas>& atlas) {
    const int family = SceneryChoices::Family(SceneryChoices::RoomWall());
    data_ = SceneryChoices::RoomPart(SceneryChoices::RoomSlot(backgroundType()), family, partsType());
    if (!data_) {
        // The wall keeps hidden slots in its list and still calls them, so a later family with a
        // part for this slot shows it again.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    auto picture = atlas ? atlas->GetSprite(SpriteName(data_->Id())) : nullptr;
    constexpr int slots = static_cast<int>(std::size(kSlotX));
    // A pivot height of 0 puts the part at y 0, one of 0.5 at y 4.2. A missing picture counts as
    // standing.
    const bool standing = !picture || picture->pivotFraction().y < 0.25f;
    // The clamp keeps the index inside the table: part type 4 uses entry 2, x 2.6.
    transform()->SetLocalPosition(
        {kSlotX[std::clamp(partsType(), 0, slots - 1)], standing ? 0.0f : kHangingY, 0.0f});
    if (sprite) {
        sprite->SetSprite(std::move(picture));
        sprite->SetSortingOrder(data_->Order());
    }
    season_ = data_->Season();
}

}  // namespace LocalApplication
