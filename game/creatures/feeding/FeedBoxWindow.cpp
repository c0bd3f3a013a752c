// The feed window of a feed box: the paged list of feed cells on a seed and
// a flower tab, the tray with this place's dishes, the take-back band and
// the feeding lessons.
#include <algorithm>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/RenderDevice.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/core/UtilScene.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/creatures/feeding/FeedContent.h"
#include "game/creatures/feeding/FeedDish.h"
#include "game/creatures/feeding/FeedListLayout.h"
#include "game/creatures/flowers/FlowerList.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilObject.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {
namespace {

using Flags = SaveDataManager::ProgressId;

constexpr const char* kWindowSprite = "window_feed";
constexpr const char* kBackSprite = "back_button";
constexpr const char* kRecoverySprite = "kaisyuu";

SaveDataManager* Store() { return SaveDataManager::Instance(); }

// One dish gives sara3, two or three give sara2, and any other count, zero included, falls back to
// sara.
const char* TraySprite(int dishes) {
    if (dishes == 1) return "sara3";
    if (dishes == 2 || dishes == 3) return "sara2";
    return "sara";
}

// Keeps an item in the list while it lies in a dish, even when its last unit was used and the
// stored count is zero.
bool InDishes(int itemId) {
    const auto& ids = FeedBox::GetFeedIds();
    return std::find(ids.begin(), ids.end(), itemId) != ids.end();
}

engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

// The active state of the flower tab's group is the tab state itself; there is no separate flag.
// With no window built it reads as the seed tab.
bool FeedBox::isFlower() const { return sortButton && sortButton->activeSelf(); }

void FeedBox::SetIsFlower(bool flower) {
    if (sortButton) sortButton->SetActive(flower);
}

// Opens the window, or first a notice when the creature has no empty hole left. BuildWindow fills
// the panel once feedPanel and its clean-up are in place.
void FeedBox::CreateFeedWindow(bool flowerTab, bool checkEmpty) {
    feed.reset();
    SaveDataManager* store = Store();
    if (!store) return;
    const auto key = charaHash();
    // Skipped when there is no chara key. OK leads to the care screen instead of the feed window.
    if (checkEmpty && key && store->GetEmptyHoles(key).empty()) {
        auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
        dialog->SetText(FullText, true);
        dialog->SetButtonListener(DialogBuilder::OK, [key] { CareHooks::openCare(key); });
        const engine::Ref<FeedBox> self(this);
        // Cancel opens the window after all, passing false so the same notice does not come up
        // again.
        dialog->SetOnCancel([self, flowerTab] {
            if (self) self->CreateFeedWindow(flowerTab, false);
        });
        dialog->Show();
        return;
    }
    engine::RectTransform* window = UIUtil::CreatePopupWindow(kWindowSprite, {0.0f, 200.0f}, {450.0f, 500.0f}, false);
    if (!window || !window->parent()) return;
    engine::GameObject* panel = window->parent()->gameObject();
    feedPanel = panel;
    const engine::Ref<FeedBox> self(this);
    // Destroying the window's parent closes the whole modal panel.
    const engine::Ref<engine::GameObject> root(PanelBuilder::PanelRoot(panel));
    // Runs however the panel is destroyed, so code that closes the window needs to destroy just
    // feedPanel. Clearing the fields makes isFlower, ChangeFeedList and SetRecoveryArea harmless
    // on a closed window.
    RxUtil::DoOnDestroy(panel, [self, root] {
        if (self) {
            self->feedPanel = nullptr;
            self->sortButton = nullptr;
            self->cb.reset();
        }
        if (root) engine::Object::Destroy(root.get());
    });
    // Not awaited, so the window is built without waiting for the lessons to be read.
    CheckTutorialsAsync().Forget();
    BuildWindow(window, flowerTab);
}

// Builds the panel's contents in a fixed order, because SetRecoveryArea finds the back group and
// the band by child index. The window is child 0 and the tray child 1.
void FeedBox::BuildWindow(engine::Transform* windowTransform, bool flowerTab) {
    auto* window = dynamic_cast<engine::RectTransform*>(windowTransform);
    engine::GameObject* panel = feedPanel.get();
    if (!window || !panel) return;
    const engine::Ref<FeedBox> self(this);

    // The flower tab's group: filter label and sort button.
    engine::GameObject* group = Util::Instantiate(PrefabId::EmptyUi, window);
    if (!group) group = UIUtil::CreateEmpty("FlowerTab", window);
    // Set before the list is built, since isFlower reads this object's active state.
    sortButton = group;
    const FeedListLayout::Header header = FeedListLayout::BuildHeader(group->transform(), 220.0f, [self] {
        if (self) self->SortFlowerAsync().Forget();
    });
    // Lists flowers the player owns or has lying in a dish here.
    flowerList = &FlowerList::Open(header.orderText, header.filterText, [](const FlowerVariationOds& flower) {
        return Store()->IsHaveItem(flower.ItemId(), 1) || InDishes(flower.ItemId());
    });
    // Must come before GetFeedList below, which picks seeds or flowers by this state.
    SetIsFlower(flowerTab);

    cb = FeedListLayout::BuildList(window, PrefabId::FeedContent, GetFeedList(), 310.0f);
    cb->Show();

    // The tray with one dish a dish slot; the filled ones first, as saved.
    const int dishCount = Store()->GetDishCount();
    ImageBuilder tray(TraySprite(dishCount), false);
    tray.SetName("FeedTray");
    tray.SetSizeBySprite();
    tray.SetPivot(0.5f, 0.0f);
    tray.SetAnchor(0.5f, 0.0f);
    tray.SetPosition(0.0f, 180.0f);
    tray.SetEventTrigger(true);
    tray.SetParent(panel);
    engine::GameObject* trayObject = tray.Show();
    if (trayObject) {
        // Stays true until the tray is destroyed with the window and the closing check in
        // CheckFeedAsync has run.
        windowCheckPending_ = true;
        // The ref's type picks the overload: a GameObject waits for the window to close, while the
        // RectTransform passed at the end of this method draws the pair marks.
        CheckFeedAsync(engine::Ref<engine::GameObject>(trayObject)).Forget();
    }

    // If the tray could not be made, the row goes straight onto the panel and takes the tray's
    // place as child 1, so the back group and band keep their indices.
    engine::GameObject* row = UIUtil::CreateEmpty("DishRow", trayObject ? trayObject->transform() : panel->transform());
    if (engine::RectTransform* rowRect = Rect(row)) {
        rowRect->SetAnchorMin({0.0f, 0.0f});
        rowRect->SetAnchorMax({1.0f, 1.0f});
        rowRect->SetOffsetMin({70.0f, 100.0f});
        rowRect->SetOffsetMax({-70.0f, 0.0f});
    }
    const std::vector<int> ids = GetFeedIds();
    for (int i = 0; i < dishCount && row; ++i) {
        ImageBuilder dishImage(FeedDish::EmptySpriteName, false);
        dishImage.SetName("FeedDish");
        dishImage.SetSize(80.0f, 80.0f);
        dishImage.SetParent(row);
        engine::GameObject* dishObject = dishImage.Show();
        if (!dishObject) continue;
        auto* dish = dishObject->AddComponent<FeedDish>();
        // Saved ids fill the slots from the left and the rest stay empty: with three dishes and
        // two ids, slots 0 and 1 are set and slot 2 is not.
        if (i < static_cast<int>(ids.size())) dish->Set(ids[static_cast<std::size_t>(i)]);
    }

    // Child 2: the back group; child 3: the take-back band.
    engine::GameObject* back = UIUtil::CreateEmpty("BackGroup", panel->transform());
    if (engine::RectTransform* backRect = Rect(back)) {
        backRect->SetAnchorMin({0.0f, 0.0f});
        backRect->SetAnchorMax({1.0f, 1.0f});
        backRect->SetSizeDelta({0.0f, 0.0f});
    }
    ButtonBuilder backButton;
    backButton.SetImage(kBackSprite);
    backButton.SetSizeBySprite();
    backButton.SetPivot(0.0f, 0.0f);
    backButton.SetAnchor(0.0f, 0.0f);
    backButton.SetPosition(10.0f, 10.0f);
    backButton.SetParent(back);
    backButton.SetAction([self](PressButton*) {
        // Destroying the panel also triggers the clean-up registered in CreateFeedWindow, which
        // closes the modal root.
        if (self && self->feedPanel) engine::Object::Destroy(self->feedPanel.get());
    });
    backButton.Show();

    ButtonBuilder tab;
    // The button shows the tab it leads to, not the one that is open.
    tab.SetImage(flowerTab ? FeedBox::SeedTabSprite : FeedBox::FlowerTabSprite);
    tab.SetSizeBySprite();
    tab.SetAnchor(1.0f, 0.0f);
    tab.SetPivot(0.5f, 0.0f);
    tab.SetPosition(-10.0f, 10.0f);
    tab.SetParent(window);
    tab.SetAction([self](PressButton* pressed) {
        if (!self) return;
        // Flipped first, because both the new sprite and the new list are chosen from isFlower.
        self->SetIsFlower(!self->isFlower());
        if (pressed) {
            if (auto* image = pressed->gameObject()->GetComponent<engine::Image>()) {
                image->SetSprite(ResourceManager::GetSprite(self->isFlower() ? FeedBox::SeedTabSprite : FeedBox::FlowerTabSprite));
                image->SetNativeSize();
            }
        }
        self->ChangeFeedList();
    });
    tab.Show();

    ButtonBuilder book;
    book.SetImage(FeedBox::BookSprite);
    book.SetSize(70.0f, 70.0f);
    // The anchor lies one window width left of the window's left edge. At a width of 450, the
    // offset of 460 puts the button's centre 10 inside that edge, mirroring the tab button 10
    // inside the right one.
    book.SetAnchor(-1.0f, 0.0f);
    book.SetPivot(0.5f, 0.0f);
    book.SetPosition(460.0f, 10.0f);
    book.SetParent(window);
    book.SetAction([](PressButton*) { CareHooks::openIllustrationTab(FeedBox::PictureBookFlowerTab); });
    book.Show();

    SafeAreaResize* safe = Util::GetSafeArea();
    const engine::Vector3 scale = safe ? safe->transform()->lossyScale() : engine::Vector3::one();
    // A zero scale would make the divisions below fail, so it counts as 1.
    const float sx = scale.x != 0.0f ? scale.x : 1.0f;
    const float sy = scale.y != 0.0f ? scale.y : 1.0f;
    const float bottom = safe ? safe->safeArea.y : 0.0f;
    const float screenWidth = static_cast<float>(engine::RenderDevice::screenWidth());
    const float safeWidth = safe ? safe->safeArea.width : 0.0f;
    ImageBuilder band(kRecoverySprite, false);
    band.SetName("RecoveryArea");
    band.SetAnchorMin(0.0f, 0.0f);
    band.SetAnchorMax(1.0f, 0.0f);
    band.SetPivot(0.5f, 0.0f);
    // The anchors stretch across the panel, so this width is added to the panel's own. With a
    // screen of 1200, a safe width of 1100 and a scale of 2, the band is 50 wider than the panel.
    // A bottom inset of 60 adds 30 to its height.
    band.SetSize((screenWidth - safeWidth) / sx, bottom / sy + FeedDish::RecoveryBand);
    // Moved down by the same inset, so the band reaches past the safe area to the screen's bottom
    // edge.
    band.SetPosition(0.0f, -bottom / sy);
    band.SetColor(1.0f, 1.0f, 1.0f, 0.5f);
    band.NonRaycastTarget(true);
    band.SetParent(panel);
    if (engine::GameObject* bandObject = band.Show()) {
        TextBuilder label;
        label.SetText(RecoveryText, true);
        label.SetFontSize(30);
        label.SetColor(engine::Color::white());
        label.enableResizeFotPreffedSize = true;
        label.SetParent(bandObject);
        label.Show();
        // Hidden until SetRecoveryArea(true) swaps it with the back group.
        bandObject->SetActive(false);
    }

    // Started last, when the dishes are already in the row, because the pair marks look them up by
    // child index.
    if (row) CheckFeedAsync(engine::Ref<engine::RectTransform>(Rect(row))).Forget();
}

// Gathers the lessons still owed and shows them in one run. The flags are set after the dialogs
// finish, so a run that is cut short leaves them unset and the lessons come up again.
engine::Task<void> FeedBox::CheckTutorialsAsync() {
    SaveDataManager* store = Store();
    if (!store) co_return;
    std::vector<int> ids;
    std::vector<int> flags;
    if (!store->IsProgressFlag(Flags::FeedBoxTutorial)) {
        for (int id : TutorialIds::FeedBoxTutorial()) ids.push_back(id);
        flags.push_back(Flags::FeedBoxTutorial);
    }
    // Pairs need two dishes, so this lesson waits until the player has more than one.
    if (store->GetDishCount() > 1 && !store->IsProgressFlag(Flags::CrossBreedingTutorial)) {
        for (int id : TutorialIds::CrossBreedingTutorial()) ids.push_back(id);
        flags.push_back(Flags::CrossBreedingTutorial);
    }
    if (ids.empty()) co_return;
    auto shown = AppUtil::ShowTutorialDialogsAsync(ids, -1);
    co_await shown;
    // Fetched again because the save manager may have gone while the dialogs were open.
    if (SaveDataManager* after = Store()) {
        for (int flag : flags) after->SetProgressFlag(flag, true, true);
    }
}

// Rows for the current tab, as pointers to the master data. The flower tab is empty until
// BuildWindow has opened flowerList.
std::vector<const IFeedOds*> FeedBox::GetFeedList() {
    std::vector<const IFeedOds*> rows;
    if (isFlower()) {
        if (flowerList) {
            for (const FlowerVariationOds* flower : flowerList->GetSortedFlowerList()) rows.push_back(flower);
        }
        return rows;
    }
    SaveDataManager* store = Store();
    auto listed = [store](const SeedOds& seed) {
        // A seed is listed if it is a default one, has a price, is owned or lies in a dish. An
        // unpriced seed with a count of zero therefore drops out once it leaves the dishes, unless
        // it is a default one.
        return seed.IsDefault() || seed.Gold() > 0 || seed.Silver() > 0 ||
               (store && store->IsHaveItem(seed.ItemId(), 1)) || InDishes(seed.ItemId());
    };
    for (const SeedOds* seed : SeedOds::GetDataList(listed, &SeedOds::SeedComparer)) rows.push_back(seed);
    return rows;
}

// Refills the cells after a tab switch or a sort; does nothing once the window is closed and cb is
// reset.
void FeedBox::ChangeFeedList() {
    if (cb) cb->SetData(GetFeedList(), true);
}

engine::Task<void> FeedBox::SortFlowerAsync() {
    if (!flowerList) co_return;
    const engine::Ref<FeedBox> self(this);
    auto sorting = flowerList->OpenSortWindow();
    co_await sorting;
    // The box may be destroyed while the sort window is open. If just the feed window was closed,
    // ChangeFeedList finds no cb and returns.
    if (self) self->ChangeFeedList();
}

// Swaps the back group (child 2) and the take-back band (child 3). With three children or fewer
// the band is not there yet, so nothing changes.
void FeedBox::SetRecoveryArea(bool isrecoveryMode) {
    engine::GameObject* panel = feedPanel.get();
    if (!panel || panel->transform()->childCount() <= 3) return;
    panel->transform()->GetChild(2)->gameObject()->SetActive(!isrecoveryMode);
    panel->transform()->GetChild(3)->gameObject()->SetActive(isrecoveryMode);
}

// Waits for the tray to be destroyed, which happens when the window closes, then ends take-back
// mode and checks the feed. The pending mark is cleared last, after that check. An empty target
// skips the wait.
engine::Task<void> FeedBox::CheckFeedAsync(engine::Ref<engine::GameObject> target) {
    const engine::CancellationToken alive = engine::GetCancellationTokenOnDestroy(this);
    if (target) co_await engine::WaitUntilDestroy(target.get(), alive);
    if (Store()) {
        FeedDish::EndRecovery();
        CheckFeed(true);
    }
    windowCheckPending_ = false;
}

// Brings the open window in line after a feed was taken out at the given index, keeping the filled
// dishes together at the front without rebuilding the row.
void FeedBox::RefreshWindowAfterRemoval(int index, const IFeedOds* feedData) {
    if (!feedPanel) return;
    std::vector<FeedDish*> dishes = FeedDish::SortedDishes();
    std::vector<FeedDish*> run;
    for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < dishes.size(); ++i) {
        // The run covers the filled dishes from the index up to the first empty one. If the dish
        // at the index is already empty, no dish is touched.
        if (!dishes[i]->ExistsFeed()) break;
        run.push_back(dishes[i]);
    }
    if (!run.empty()) {
        FeedDish* emptied = run.front();
        emptied->Set(-1);
        if (run.size() > 1) {
            // The emptied dish moves behind the run and the others slide forward. With dishes 0 to
            // 3 filled and index 1, the run has three dishes: the emptied one goes to 1 + 3 - 1 =
            // 3, and the old 2 and 3 become 1 and 2.
            emptied->transform()->SetSiblingIndex(index + static_cast<int>(run.size()) - 1);
            for (FeedDish* dish : run) dish->SetPosition();
        }
    }
    for (FeedContent* cell : engine::Object::FindObjectsOfType<FeedContent>()) {
        // Cells point at shared master rows, so comparing pointers finds the cell whose count has
        // to be read again.
        if (cell->feed() == feedData) {
            cell->CheckCount();
            break;
        }
    }
}

}  // namespace LocalApplication
