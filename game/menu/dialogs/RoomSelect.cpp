/*
 * Fills a room tile from the save and the master tables, and rebuilds its parts on request. Set
 * remembers the room number, draws number, wall and creature, and hooks up the click; the
 * overloads without an argument redraw from that remembered number. Each drawing step checks the
 * room again for itself, because the public overloads can be called with any number, including the
 * initial -1.
 */
#include "game/menu/dialogs/RoomSelect.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/scenery/SceneryChoices.h"
#include "game/garden/services/CareServices.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UiSound.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

// Room numbers count from 0, so with 3 rooms 0 to 2 pass and both -1 and 3 fail.
bool HasRoom(int roomNumber) {
    return roomNumber >= 0 && roomNumber < SaveDataManager::Instance()->GetRoomLength();
}

}  // namespace

void RoomSelect::Set(int roomNumber, std::function<void()> action) {
    roomNumber_ = roomNumber;
    if (HasRoom(roomNumber)) {
        if (numberImage) {
            // Sprites are numbered from 1: room 0 shows "num_1".
            numberImage->SetSprite(ResourceManager::GetSprite(kNumberSprite + std::to_string(roomNumber + 1)));
            numberImage->SetNativeSize();
            numberImage->SetEnabled(true);
        }
        ChangeThumbnail(roomNumber);
        SetCharaIcon(roomNumber);
    }
    if (!button) return;
    // Listeners add up: a second Set on the same tile leaves the first action in place, and one
    // click then runs both.
    button->onClick().Add([action = std::move(action)] {
        UiSound::Play(std::string(SoundId::se01_sentaku));
        if (action) action();
    });
}

void RoomSelect::ChangeThumbnail() { ChangeThumbnail(roomNumber_); }

void RoomSelect::ChangeThumbnail(int roomNumber) {
    if (!thumbnail || !HasRoom(roomNumber)) return;
    const BackgroundOds* wall = SceneryChoices::RoomWall(roomNumber);
    const std::optional<SpriteName> icon = wall ? wall->ItemIcon() : std::nullopt;
    std::shared_ptr<engine::Sprite> sprite = icon ? MasterSprite(*icon) : nullptr;
    // Without a wall, an icon or a sprite the thumbnail stays as it was, so a tile never filled
    // keeps its image disabled.
    if (!sprite) return;
    thumbnail->SetSprite(sprite);
    thumbnail->SetEnabled(true);
    auto* rt = dynamic_cast<engine::RectTransform*>(thumbnail->transform());
    auto* frame = rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
    const engine::Vector2 size = BuilderSprite::PixelSize(*sprite);
    if (!frame || size.x <= 0.0f || size.y <= 0.0f) return;
    // Covers the frame with the aspect kept; the frame's mask cuts the rest.
    const engine::Vector2 box = frame->rect().size();
    // The larger ratio wins, so no gap is left on either axis. For a 110 x 110 frame and a 200 x
    // 100 icon the ratios are 0.55 and 1.1; 1.1 gives 220 x 110, and the extra width is clipped.
    const float scale = std::max(box.x / size.x, box.y / size.y);
    rt->SetSizeDelta({size.x * scale, size.y * scale});
}

void RoomSelect::SetCharaIcon() { SetCharaIcon(roomNumber_); }

void RoomSelect::SetCharaIcon(int roomNumber) {
    // The old icon goes before any check, so a room that has lost its creature ends up with none,
    // and repeated calls don't stack icons.
    if (charaIcon) engine::Object::Destroy(charaIcon.get());
    charaIcon = nullptr;
    if (!HasRoom(roomNumber)) return;
    SaveDataManager* save = SaveDataManager::Instance();
    const std::optional<HedgehogId> kind = save->GetCharaId(save->GetRoomChara(roomNumber));
    if (!kind) return;
    // Without part icons (no re-colouring service yet) the kind's own icon
    // stands in for the re-coloured creature too.
    std::vector<std::shared_ptr<engine::Sprite>> partIcons;
    // The hook may be unset, and calling an empty std::function throws, hence the test before the
    // call.
    if (kind->IsMix() && CareServices::mixPatternIcons) partIcons = CareServices::mixPatternIcons();
    if (partIcons.empty()) {
        charaIcon = CreateIconSprite(ResourceManager::GetSprite(HedgehogOds::IconSpriteName(kind->CharaId())), transform());
        return;
    }
    // The parts share one parent so that charaIcon refers to all of them and a single Destroy
    // removes the whole set.
    engine::GameObject* parts = UIUtil::CreateEmpty("CharaIcon", transform());
    if (!parts) return;
    // Stretched over the tile, so the parts sit where a plain icon sits.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(parts->transform())) {
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
    }
    charaIcon = parts;
    // Later siblings draw on top, so the order of the list is the order of the layers. A null part
    // is skipped by CreateIconSprite.
    for (const std::shared_ptr<engine::Sprite>& icon : partIcons) CreateIconSprite(icon, parts->transform());
}

engine::GameObject* RoomSelect::CreateIconSprite(std::shared_ptr<engine::Sprite> sprite, engine::Transform* parent) {
    if (!sprite) return nullptr;
    ImageBuilder ib(std::move(sprite), false);
    ib.SetOrigin(engine::TextAnchor::LowerRight);
    ib.SetSizeBySprite(kIconBox, kIconBox);
    // Measured from the lower right corner, so a negative x and a positive y both move the icon
    // inwards.
    ib.SetPosition(-kIconInset, kIconInset);
    ib.NonRaycastTarget(true);
    ib.SetParent(parent);
    return ib.Show();
}

}  // namespace LocalApplication
