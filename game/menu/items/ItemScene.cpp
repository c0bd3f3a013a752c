/*
 * Runs the inventory scene: it picks the rows of the current tab, shows them in one grid and
 * handles sorting, the back key and the way out. The field tab decides what GetList returns, so it
 * is set before labels or rows are refreshed. Start creates the grid; until then lb is null, and
 * the methods that feed it check for that.
 */
#include "game/menu/items/ItemScene.h"

#include <algorithm>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/flowers/FlowerList.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/menu/items/ItemContent.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {

namespace {

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

bool Held(const IItemOds& row) { return Store().IsHaveItem(row.ItemId(), 1); }

}  // namespace

std::string ItemScene::TabSprite(int tab, bool isOn) {
    static constexpr const char* kSprites[TabCount][2] = {
        {"mt_hana_off", "mt_hana_on"}, {"mt_aitem_off", "mt_aitem_on"}, {"mt_guzzu_off", "mt_guzzu_on"}};
    // An unknown tab gives an empty name; for example, (1, true) gives "mt_aitem_on".
    if (tab < 0 || tab >= TabCount) return {};
    return kSprites[tab][isOn ? 1 : 0];
}

ItemScene::Rows ItemScene::ItemRows() {
    Rows rows;
    // The comparer returns a difference: sort ids 3 and 7 give -4, which puts the first one ahead.
    // Ids must stay close enough for the subtraction to fit an int.
    const auto seeds = SeedOds::GetDataList([](const SeedOds& seed) { return !seed.IsDefault(); },
                                            [](const SeedOds* a, const SeedOds* b) { return a->SortId() - b->SortId(); });
    for (const SeedOds* seed : seeds)
        if (Held(*seed)) rows.push_back(seed);
    for (const ItemOds* item : ItemOds::GetItemList(true))
        if (Held(*item)) rows.push_back(item);
    return rows;
}

ItemScene::Rows ItemScene::GetList(int tab) {
    Rows rows;
    switch (tab) {
        case TabFlower:
            for (const FlowerVariationOds* flower : FlowerList::instance().GetFlowerList()) rows.push_back(flower);
            break;
        case TabItem:
            rows = ItemRows();
            break;
        case TabGoods: {
            // Goods are narrowed to those held before the sorter sees them, so sorting handles
            // only rows that can be shown.
            const auto held = GoodsLists::GetGoodsDataList([](const IGoodsOds& goods) { return Held(goods); }, false);
            for (const IGoodsOds* goods : MenuEnvironment::SortGoods(held)) rows.push_back(goods);
            break;
        }
        default:
            break;
    }
    return rows;
}

ItemScene::Rows ItemScene::GetList() const { return GetList(tab); }

// Points the shared sorters at this scene's labels. The item tab has no sorting, so its labels are
// left alone.
void ItemScene::RefreshLabels() {
    if (tab == TabFlower) {
        flowerList = &FlowerList::Open(sortText.get(), filterText.get(), true);
    } else if (tab == TabGoods) {
        MenuEnvironment::OpenGoodsSorter(sortText.get(), filterText.get());
    }
}

void ItemScene::ApplyToggleSprite(int index, bool isOn) {
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    engine::Toggle* toggle = toggles[static_cast<std::size_t>(index)].get();
    if (!toggle) return;
    std::shared_ptr<engine::Sprite> sprite = ResourceManager::GetSprite(TabSprite(index, isOn));
    // The localizer is preferred over the image when the toggle has one, so the new sprite goes
    // through it and not past it.
    if (auto* localizer = toggle->GetComponentInChildren<ImageLocalizer>()) {
        localizer->SetSprite(sprite);
    } else if (auto* image = toggle->GetComponentInChildren<engine::Image>()) {
        image->SetSprite(sprite);
    }
    if (auto* image = toggle->GetComponentInChildren<engine::Image>()) {
        // The on and off sprites may differ in size, so the image is resized after each swap;
        // without a sprite there is no size to take.
        if (image->sprite()) image->SetNativeSize();
    }
}

// Runs for the toggle switched off as well as the one switched on. Going from flowers to goods,
// index 0 only changes its sprite, while index 2 sets the tab, labels and rows.
void ItemScene::ChangeToggle(int index) {
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    engine::Toggle* toggle = toggles[static_cast<std::size_t>(index)].get();
    const bool isOn = toggle && toggle->isOn();
    if (isOn) {
        tab = index;
        const bool sortable = tab != TabItem;
        if (engine::GameObject* button = sortButton.get()) {
            button->SetActive(sortable);
            // Goods sort only once a sorter is connected.
            if (auto* b = button->GetComponent<engine::Button>())
                b->SetInteractable(tab != TabGoods || MenuEnvironment::HasGoodsSorter());
        }
        if (LocalizationText* filter = filterText.get()) filter->gameObject()->SetActive(sortable);
        RefreshLabels();
        // During Start the grid does not exist yet, so a tab preselected there makes no sound and
        // the grid later reads its rows from the tab.
        if (lb) {
            lb->SetData(GetList());
            SoundManager::Instance()->PlaySe("se01_sentaku");
        }
    }
    ApplyToggleSprite(index, isOn);
}

engine::Task<void> ItemScene::OpenSortWindow() {
    SoundManager::Instance()->PlaySe("se01_sentaku");
    // The scene can be destroyed while the sort window is open, so after each await members are
    // touched only through this Ref.
    const engine::Ref<ItemScene> self(this);
    if (tab == TabFlower && flowerList) {
        engine::Task<FlowerList::Flowers> sorting = flowerList->OpenSortWindow();
        const FlowerList::Flowers flowers = co_await sorting;
        // The flower window returns the rows to show; the goods window returns nothing, so that
        // branch asks GetList again.
        if (self && self->lb) self->lb->SetData(Rows(flowers.begin(), flowers.end()));
    } else if (tab == TabGoods && MenuEnvironment::HasGoodsSorter()) {
        engine::Task<void> sorting = MenuEnvironment::openGoodsSortWindow();
        co_await sorting;
        if (self && self->lb) self->lb->SetData(self->GetList());
    }
}

// Fetching the rows anew also drops items and goods whose last piece was sold, since Held then
// fails for them.
void ItemScene::CheckList() {
    if (lb) lb->SetData(GetList(), true);
}

void ItemScene::Back() {
    // Ignored during a scene change so that a second press cannot start another load.
    if (SceneLoader::isLoading()) return;
    SoundManager::Instance()->PlaySe("se04_cancel");
    SceneLoader::LoadScene(HedgehogScene::baseScene(), FadeTime);
}

void ItemScene::Start() {
    flowerList = &FlowerList::Open(sortText.get(), filterText.get(), true);
    MenuEnvironment::OpenGoodsSorter(sortText.get(), filterText.get());
    SoundManager::Instance()->PlayBgm("bgm_shop", true);

    // Arriving from the Mix scene opens the item tab instead of the flower tab.
    const bool fromMix = SceneLoader::beforeSceneName() == std::string(StagioScene::Mix);
    if (fromMix && toggles.size() > TabItem && toggles[TabItem]) {
        // Its value-changed event runs ChangeToggle(TabItem).
        toggles[TabItem]->SetIsOn(true);
    } else {
        tab = TabFlower;
        RefreshLabels();
    }

    if (engine::RectTransform* area = window.get()) {
        const engine::Vector2 size = area->rect().size();
        // Each row takes 130 units, a 120 cell plus 10 spacing, after 165 are set aside. A window
        // 1040 high gives 875 / 130 = 6.73, so 6 rows; at least one row is kept in a small window.
        const int rows = std::max(1, static_cast<int>((size.y - 165.0f) / 130.0f));
        lb = std::make_shared<Grid>(ResourceManager::GetPrefab(cellTemplate), GetList());
        lb->SetUiSize(120.0f, 120.0f);
        lb->SetParent(area);
        lb->SetPosition(0.0f, 20.0f);
        lb->SetHorizontal(true);
        lb->DisableBg(true);
        lb->SetUiSpacing(10.0f);
        lb->SetConstraintCount(rows);
        // For a 710 x 1040 window and 6 rows the list is 640 x 780.
        lb->SetSize(size.x - 70.0f, static_cast<float>(rows) * 130.0f);
        lb->Show();
    }

    // The tutorial is started without waiting, so the scene stays live behind it. The same
    // progress id is tested here and passed on to the dialogs.
    if (!Store().IsProgressFlag(SaveDataManager::ProgressId::ItemSceneTutorial)) {
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::ItemSceneTutorial(), SaveDataManager::ProgressId::ItemSceneTutorial)
            .Forget();
    }
}

// One press has one effect: it closes the newest panel, or leaves the scene only when there was
// none to close.
void ItemScene::Update() {
    if (MenuEnvironment::IsWebShowing()) return;
    if (!GameInput::IsDown("Cancel", false)) return;
    if (PanelBuilder::CloseNewestPanel()) return;
    Back();
}

}  // namespace LocalApplication
