/*
 * Builds the "Item" scene in code: the controller first, then background, window, tabs, sort
 * controls and back button. The pieces are stored in ItemScene's fields, which its Start reads, so
 * they must be filled before Start runs. The button and tab handlers reach the controller through
 * a Ref and do nothing once it is gone.
 */
#include "game/menu/items/ItemSceneBuilder.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/menu/items/ItemContentPrefab.h"
#include "game/menu/items/ItemScene.h"
#include "game/ui/builders/SortButton.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {

namespace {

// Canvas units of the 750 x 1334 layout.
constexpr engine::Vector2 kWindowSize{710.0f, 1040.0f};
constexpr float kWindowY = -60.0f;
constexpr float kMargin = 20.0f;
constexpr float kTabWidth = 200.0f;
constexpr float kTabGap = 8.0f;
// A pale cream where the background sprite is missing.
constexpr engine::Color kPaper{1.0f, 0.97f, 0.9f, 1.0f};

void BuildBackground(engine::Transform* parent) {
    std::shared_ptr<engine::Sprite> sprite = ResourceManager::GetSprite("bg_item");
    auto back = std::make_shared<ImageBuilder>(sprite, false);
    back->SetName("Background");
    back->SetParent(parent);
    back->SetSizeByParent();
    back->NonRaycastTarget(true);
    // The colour is set only without a sprite, as it would otherwise tint the art.
    if (!sprite) back->SetColor(kPaper);
    // The first sibling is drawn first, which keeps the background behind the rest of the canvas.
    if (engine::GameObject* made = back->Show()) made->transform()->SetAsFirstSibling();
}

engine::RectTransform* BuildWindow(engine::Transform* parent) {
    ImageBuilder frame("shop_waku", false);
    frame.SetName("Window");
    // Slicing stretches the middle of the frame and keeps its corners unscaled at the window's
    // size.
    frame.SetSlicedType();
    frame.SetSize(kWindowSize);
    frame.SetPosition(0.0f, kWindowY);
    frame.SetParent(parent);
    engine::GameObject* made = frame.Show();
    return made ? dynamic_cast<engine::RectTransform*>(made->transform()) : nullptr;
}

void BuildTabs(ItemScene* scene, engine::RectTransform* window) {
    auto row = std::make_shared<TogglemenuBuilder>();
    row->SetName("Tabs");
    row->SetParent(window);
    row->SetSizeByParent();
    // The scene plays its own sound on a switch.
    row->NoSound();
    const engine::Ref<ItemScene> self(scene);
    for (int i = 0; i < ItemScene::TabCount; ++i) {
        // Only tab 0 starts with its on sprite; this has to agree with the tab passed to Show
        // below.
        auto image = std::make_shared<ImageBuilder>(ResourceManager::GetSprite(ItemScene::TabSprite(i, i == 0)), false);
        image->SetName(ItemScene::TabSprite(i, true));
        image->SetSizeBySprite();
        image->SetAnchor(0.0f, 1.0f);
        // A bottom-left pivot on the window's top-left anchor makes the tabs stand on the top
        // edge, sunk 6 units into it.
        image->SetPivot(0.0f, 0.0f);
        // The tabs start 208 units apart, at x = 20, 228 and 436.
        image->SetPosition(kMargin + (kTabWidth + kTabGap) * static_cast<float>(i), -6.0f);
        row->AppendToggle(image, [self, i](bool) {
            if (ItemScene* items = self.get()) items->ChangeToggle(i);
        });
    }
    engine::GameObject* made = row->Show(ItemScene::TabFlower);
    if (!made) return;
    // The children are taken in the order the toggles were appended, so a toggle's index is its
    // tab number. A child without a Toggle still adds an empty entry, which keeps the later
    // indices right. While the list is empty, ChangeToggle returns at its range check.
    for (int i = 0; i < made->transform()->childCount(); ++i) {
        scene->toggles.emplace_back(made->transform()->GetChild(i)->gameObject()->GetComponent<engine::Toggle>());
    }
}

}  // namespace

void ItemSceneBuilder::Build() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<ItemScene>("ItemScene");
    scene->cellTemplate = PrefabId::ItemContent;
    SceneObjects::CreateEventSystem();
    // Without a canvas the controller and event system remain, but nothing is drawn.
    if (!canvas) return;
    engine::Transform* ui = UIBuilder::defaultParent();
    BuildBackground(canvas->transform());

    engine::RectTransform* window = BuildWindow(ui);
    // The tabs, sort controls and grid all live in the window, so building stops here without it.
    // The controller's window then stays empty, and its Start makes no grid.
    if (!window) return;
    scene->window = window;
    BuildTabs(scene, window);

    const engine::Ref<ItemScene> self(scene);
    const SortButton::Parts sort = SortButton::Build(window, [self] {
        if (ItemScene* items = self.get()) items->OpenSortWindow().Forget();
    });
    if (auto* rt = sort.button ? dynamic_cast<engine::RectTransform*>(sort.button->transform()) : nullptr) {
        // Inside the window's upper right: the tabs stand on its top edge.
        rt->SetPivot({1.0f, 1.0f});
        // Both insets come to 30 units, leftwards and down.
        rt->SetAnchoredPosition({-kMargin - 10.0f, -kMargin - 10.0f});
    }
    scene->sortButton = sort.button;
    scene->sortText = sort.orderText;
    // The filter text sits at the other side, 35 units in and 45 down.
    scene->filterText = SortButton::BuildFilterText(window, kMargin + 15.0f, -kMargin - 25.0f);

    auto back = std::make_shared<ButtonBuilder>();
    back->SetName("BackButton");
    back->SetImage("back_button");
    back->SetSizeBySprite();
    // The back button belongs to the general UI parent and not to the window, so it sits 20 units
    // in from that parent's top-left corner.
    back->SetParent(ui);
    back->SetAnchor(0.0f, 1.0f);
    back->SetPivot(0.0f, 1.0f);
    back->SetPosition(kMargin, -kMargin);
    // Back plays its own cancel sound.
    back->NoSound();
    back->SetAction([self] {
        if (ItemScene* items = self.get()) items->Back();
    });
    back->Show();
}

// Registers the cell template together with the scene, because ItemScene looks the template up by
// name when it creates its grid. Must run before the scene is loaded.
void ItemSceneBuilder::Register() {
    engine::SceneManager::Register(StagioScene::Item, &ItemSceneBuilder::Build);
    ItemContentPrefab::Register();
}

}  // namespace LocalApplication
