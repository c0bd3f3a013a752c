/*
 * Builds the tile's object tree in code and hands its parts to a RoomSelect component. Create
 * makes the framed button first, then the masked wall image and the number, and wires the
 * references last; Register enters Create under the template's name. Both images start disabled,
 * and RoomSelect enables each when it has a sprite for it.
 */
#include "game/menu/dialogs/RoomSelectPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/core/ResourceManager.h"
#include "game/menu/dialogs/RoomSelect.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/PressButton.h"

namespace LocalApplication {

engine::GameObject* RoomSelectPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    root->SetSizeDelta({kSide, kSide});
    engine::GameObject* go = root->gameObject();
    auto* frame = go->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(kFrameSprite));
    frame->SetType(engine::Image::Type::Sliced);
    auto* button = go->AddComponent<PressButton>();
    // The frame image is the graphic the button acts on, so one object serves as both background
    // and press target.
    button->SetTargetGraphic(frame);

    // The wall's icon covers the inside of the frame; the mask trims what
    // its aspect leaves over.
    engine::RectTransform* window = UiPrefabParts::Stretched("Thumbnail", root, {kThumbnailInset, kThumbnailInset},
                                                             {-kThumbnailInset, -kThumbnailInset});
    window->gameObject()->AddComponent<engine::RectMask2D>();
    // Must stay a direct child of the masked window: RoomSelect::ChangeThumbnail measures the
    // image's parent, here 130 - 2 x 10 = 110 a side, and replaces this starting size.
    engine::RectTransform* wall = UiPrefabParts::Placed("Wall", window, {0.5f, 0.5f}, {kSide, kSide});
    auto* thumbnail = wall->gameObject()->AddComponent<engine::Image>();
    thumbnail->SetRaycastTarget(false);
    thumbnail->SetEnabled(false);

    engine::RectTransform* number = UiPrefabParts::Placed("Number", root, {0.0f, 1.0f}, {48.0f, 64.0f});
    number->SetAnchoredPosition({4.0f, -4.0f});
    auto* numberImage = number->gameObject()->AddComponent<engine::Image>();
    numberImage->SetRaycastTarget(false);
    // Blank until a room's number is set.
    numberImage->SetEnabled(false);

    // RoomSelect skips a part whose reference is null, so one left unassigned here would simply
    // never be drawn or clickable.
    auto* select = go->AddComponent<RoomSelect>();
    select->button = button;
    select->thumbnail = thumbnail;
    select->numberImage = numberImage;
    return go;
}

void RoomSelectPrefab::Register() { engine::TemplateRegistry::Register(kName, &RoomSelectPrefab::Create); }

}  // namespace LocalApplication
