/*
 * Assembles one list cell in code: a sized root with a sliced frame image, a helper component that
 * receives pointers to the marks, and a button whose click is passed to that helper. Create does
 * all of the building, and Register stores its address in the template registry under kName, so a
 * lookup by that name can reach Create only after Register has run.
 */
#include "game/garden/scenery/BackgroundContentPrefab.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/garden/scenery/BackgroundContentHelper.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

namespace {

constexpr float kIconSide = 136.0f;
constexpr float kMarkSide = 52.0f;

// A mark of the cell, hidden until the cell shows it. A sprite the atlas
// lacks leaves the image undrawn rather than a white block.
engine::Image* AddMark(const char* name, engine::RectTransform* cell, engine::Vector2 anchor, engine::Vector2 size,
                       const char* sprite, bool shown) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, cell, anchor, size);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    if (sprite != nullptr) {
        auto found = ResourceManager::GetSprite(sprite);
        // The test has to come before the move on the next line, which empties found. With a null
        // sprite name this block is skipped and the image stays as AddComponent made it.
        image->SetEnabled(found != nullptr);
        image->SetSprite(std::move(found));
    }
    rt->gameObject()->SetActive(shown);
    return image;
}

// Marks sit inside the frame's corners.
engine::Vector2 Corner(float x, float y) {
    // The inset is half a mark as a fraction of the cell: 26/166, about 0.157, across and 26/180,
    // about 0.144, down. Corner(1, 0) therefore gives about (0.843, 0.144), where a centred mark
    // of kMarkSide just touches both edges.
    const float insetX = kMarkSide / 2.0f / BackgroundContentPrefab::kSize.x;
    const float insetY = kMarkSide / 2.0f / BackgroundContentPrefab::kSize.y;
    return {x == 0.0f ? insetX : 1.0f - insetX, y == 0.0f ? insetY : 1.0f - insetY};
}

}  // namespace

engine::GameObject* BackgroundContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* cell = UiPrefabParts::Rect(kName, parent);
    cell->SetSizeDelta(kSize);
    auto* frame = cell->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(kFrameSprite));
    frame->SetType(engine::Image::Type::Sliced);
    auto* helper = cell->gameObject()->AddComponent<BackgroundContentHelper>();

    // The item icon is the one mark that starts active; the others wait until something activates
    // their objects.
    helper->itemIcon = AddMark("Icon", cell, {0.5f, 0.5f}, {kIconSide, kIconSide}, nullptr, true);
    helper->subIcon = AddMark("SubIcon", cell, Corner(1.0f, 0.0f), {kMarkSide, kMarkSide}, nullptr, false);
    helper->lockIcon = AddMark("Lock", cell, {0.5f, 0.5f}, {64.0f, 64.0f}, kLockSprite, false);
    helper->selectingIcon =
        AddMark("Selecting", cell, Corner(1.0f, 1.0f), {kMarkSide, kMarkSide}, kSelectingSprite, false)->gameObject();
    helper->seasonIcon = AddMark("Season", cell, Corner(0.0f, 0.0f), {40.0f, 40.0f}, nullptr, false);
    helper->newIcon = AddMark("New", cell, Corner(0.0f, 1.0f), {kMarkSide, kMarkSide}, kNewSprite, false)->gameObject();
    // Shares its corner and size with SubIcon, so the two would cover each other if both were
    // active.
    helper->buyIcon = AddMark("Buy", cell, Corner(1.0f, 0.0f), {kMarkSide, kMarkSide}, kBuySprite, false)->gameObject();

    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    // The click handler holds a Ref, not the raw pointer, and tests it on each click, so a click
    // that arrives after the helper is gone does nothing.
    const engine::Ref<BackgroundContentHelper> view = helper;
    button->onClick().Add([view] {
        if (BackgroundContentHelper* h = view.get()) h->Click();
    });
    helper->button = button;
    return cell->gameObject();
}

void BackgroundContentPrefab::Register() {
    engine::TemplateRegistry::Register(kName, &BackgroundContentPrefab::Create);
}

}  // namespace LocalApplication
