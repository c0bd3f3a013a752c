#include "game/garden/scenery/RoomParts.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/garden/scenery/RoomBackground.h"
#include "game/garden/scenery/SceneryChoices.h"

namespace LocalApplication {

void RoomParts::Awake() {
    if (!sprite) sprite = gameObject()->AddComponent<engine::SpriteRenderer>();
}

int RoomParts::backgroundType() const { return transform()->GetSiblingIndex(); }

std::string RoomParts::SpriteName(int partsId) {
    char text[32];
    std::snprintf(text, sizeof text, "room_parts_%04d", partsId % 10000);
    return text;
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
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // The art draws each part as one object, so each slot has its spot.
    constexpr int slots = static_cast<int>(std::size(kSlotX));
    transform()->SetLocalPosition({kSlotX[std::clamp(partsType(), 0, slots - 1)], 0.0f, 0.0f});
    if (sprite) {
        sprite->SetSprite(atlas ? atlas->GetSprite(SpriteName(data_->Id())) : nullptr);
        sprite->SetSortingOrder(data_->Order());
    }
    season_ = data_->Season();
}

}  // namespace LocalApplication
