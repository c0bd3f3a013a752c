/*
 * Runs the background screen: two strips of cells, one for items and one for lists, under a row of
 * tabs. Enter builds the strips before the tabs, because opening a tab fills them. ChangeTab with
 * one list shows the item strip, with several the strip of lists, and SetList opens one of those
 * several under the third tab. currentList records which strip is up: -1 for the lists, otherwise
 * the index in lists of the open one. Back and Reload both decide by it.
 */
#include "game/garden/layout/BackgroundState.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/layout/BackgroundList.h"
#include "game/garden/layout/BackgroundListContent.h"
#include "game/garden/scenery/BackgroundContent.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"

namespace LocalApplication {
namespace {

constexpr float kButtonMargin = 10.0f;
// The tabs stand 90 units apart. The first starts at the raised height of an open tab and the
// second at that of a closed one.
constexpr engine::Vector2 kBackgroundTab{10.0f, BackgroundState::kTabOnY};
constexpr engine::Vector2 kPartsTab{100.0f, BackgroundState::kTabOffY};
constexpr engine::Vector2 kThirdTab{190.0f, BackgroundState::kTabOnY};
constexpr float kTabIconY = -40.0f;
constexpr float kListHeight = 200.0f;
constexpr float kListY = 20.0f;
constexpr engine::Vector2 kCellSize{166.0f, 180.0f};
constexpr float kCellSpacing = 15.0f;
constexpr int kListPadding = 20;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

// Gives null for a tab that was not built, so callers can ask for any index and simply skip the
// step.
engine::Toggle* ToggleAt(engine::Transform* tabs, int index) {
    if (!tabs || index < 0 || index >= tabs->childCount()) return nullptr;
    return tabs->GetChild(index)->gameObject()->GetComponent<engine::Toggle>();
}

}  // namespace

template <>
void HeavyListBuilder<BackgroundContent, const IBackgroundOds*>::ChangeContent(engine::Transform* target, int index,
                                                                              bool forceRefresh) {
    // An empty list has no key to read.
    if (dataCount() == 0) return;
    if (BackgroundContent* cell = CellOf(target)) {
        static_cast<ContentChanger<const IBackgroundOds*>*>(cell)->Change(KeyAt(index), forceRefresh);
    }
}

// The buttons stand on the default UI root, with the window, so that the
// dialogs opened over the screen stay on top of them.
void BackgroundState::Enter() {
    engine::RectTransform* content = CreateWindow();
    HedgehogScene* stage = scene();
    // Items are bought on this screen.
    if (stage && stage->moneyFrames) stage->moneyFrames->SetActive(true);

    auto confirm = std::make_shared<ButtonBuilder>();
    confirm->SetName("ConfirmButton");
    confirm->SetImage("icon_kettei");
    confirm->SetOrigin(engine::TextAnchor::LowerRight);
    confirm->SetPosition(-kButtonMargin, kButtonMargin);
    confirm->SetSizeBySprite();
    confirm->SetAction([this] {
        // A tap that arrives when another state has become current is ignored.
        if (IsCurrent(this)) Finish();
    });
    releasePool().Add(confirm->Show());

    auto back = std::make_shared<ButtonBuilder>();
    back->SetName("BackButton");
    back->SetImage("back_button");
    back->SetOrigin(engine::TextAnchor::LowerLeft);
    back->SetPosition(kButtonMargin, kButtonMargin);
    back->SetSizeBySprite();
    back->SetSound(std::string(SoundId::se04_cancel));
    // Hidden at first, since there is no list of lists to return to until SetList opens an item
    // list.
    back->SetActive(false);
    back->SetAction([this] {
        if (IsCurrent(this)) Back();
    });
    backButton = back->Show();
    releasePool().Add(backButton.get());

    // Both strips share the content area and only one is active at a time. ChangeTab and SetList
    // switch between them through go and go2.
    lb = CreateList<BackgroundContent, const IBackgroundOds*>(content, go);
    lb2 = CreateList<BackgroundListContent, ListPtr>(content, go2);

    auto row = std::make_shared<TogglemenuBuilder>();
    row->SetName("Tabs");
    row->SetParent(content);
    row->SetSizeByParent();
    row->SetSound(std::string(SoundId::se01_sentaku));
    // Without the garden expansion the row has a single tab. OnTab, OpenPartsTab and the third
    // tab's helpers check the child count and then do nothing.
    const bool expanded = SaveDataManager::Instance()->IsProgressFlag(SaveDataManager::ProgressId::ExpandGarden);
    row->AppendToggle(CreateTabBuilder(kTabOnSprite, kBackgroundTab, tabImages().at(true)),
                      [this](bool on, engine::Toggle* toggle) { OnTab(true, on, toggle); });
    if (expanded) {
        row->AppendToggle(CreateTabBuilder(kTabOffSprite, kPartsTab, tabImages().at(false)),
                          [this](bool on, engine::Toggle* toggle) { OnTab(false, on, toggle); });
        // Shows the small icon of an item list opened from the list of lists.
        row->AppendToggle(CreateTabBuilder(kTabOnSprite, kThirdTab, std::string()), [](bool) {});
    }
    // On the first entry tabs is still unset while Show runs, so a handler called from inside it
    // returns early in OnTab. The OpenTab call at the end of Enter fills the screen instead.
    engine::GameObject* shown = row->Show(0);
    tabs = shown ? shown->transform() : nullptr;
    releasePool().Add(shown);
    // The third tab's icon shows only once a list gives it a sprite.
    if (engine::Image* icon = ThirdTabIcon()) icon->SetEnabled(false);
    ShowThirdTab(false);

    OpenTab(true);
}

void BackgroundState::Exit() {
    LayoutStateBase::Exit();
    // The comparer is static and shared by all cells, so it would outlive this screen if it were
    // not cleared.
    BackgroundContent::comparer = nullptr;
    HedgehogScene* stage = scene();
    if (stage && stage->moneyFrames) stage->moneyFrames->SetActive(false);
}

void BackgroundState::Back() {
    // Leaves the screen when the list of lists is showing or when the open list was the only one.
    // With three lists and currentList 1, it goes on to return to the lists.
    if (currentList < 0 || lists.size() < 2) {
        Finish();
        return;
    }
    // Back from an item list to the list of lists it was opened from.
    ChangeTab(lists, false, nullptr);
    ShowBackButton(false);
    // The kind of the first list tells which tab the lists came from: BackgroundList belongs to
    // tab 0, anything else to tab 1. This selects the right tab again after the third one was on.
    const bool backgroundTab = !lists.empty() && dynamic_cast<const BackgroundList*>(lists.front().get()) != nullptr;
    if (engine::Toggle* toggle = ToggleAt(tabs.get(), backgroundTab ? 0 : 1)) toggle->SetIsOn(true);
}

// Holds a single list as index 0, so Back finishes the screen and Reload refreshes the item strip.
// A null list shows an empty strip.
void BackgroundState::ChangeTab(ListPtr list, bool doFade, BackgroundComparer comparer) {
    lists = {list};
    BackgroundContent::doFade = doFade;
    BackgroundContent::comparer = std::move(comparer);
    currentList = 0;
    ShowBackButton(false);
    if (lb) lb->SetData(list ? list->list() : std::vector<const IBackgroundOds*>());
    SetActive(go, true);
    SetActive(go2, false);
}

// Sets currentList to -1 because no item list is open yet. The lists are kept for SetList to
// search and for Back to show again.
void BackgroundState::ChangeTab(std::vector<ListPtr> newLists, bool doFade, BackgroundComparer comparer) {
    currentList = -1;
    lists = std::move(newLists);
    BackgroundContent::doFade = doFade;
    BackgroundContent::comparer = std::move(comparer);
    if (lb2) lb2->SetData(lists);
    SetActive(go, false);
    SetActive(go2, true);
    ShowBackButton(false);
}

// Leaves lists as it is, so that Back can return to it. The match is by equality rather than by
// address, because the caller passes a reference and not the shared pointer held here.
void BackgroundState::SetList(const IBackgroundList& list, BackgroundComparer comparer) {
    const auto found = std::find_if(lists.begin(), lists.end(), [&list](const ListPtr& l) { return l && *l == list; });
    currentList = found == lists.end() ? -1 : static_cast<int>(found - lists.begin());

    ShowThirdTab(true);
    if (engine::Image* icon = ThirdTabIcon()) {
        const auto subIcon = list.subIcon();
        auto sprite = subIcon ? MasterSprite(*subIcon) : nullptr;
        // Without a sprite the icon keeps its size and shows nothing.
        icon->SetSprite(sprite);
        icon->SetEnabled(sprite != nullptr);
        if (sprite) {
            // Scales the icon to fit the tab's icon square with its proportions kept.
            icon->rectTransform()->SetSizeDelta(
                Util::CalcInscribedSize(sprite->rect().size(), {kTabIconSide, kTabIconSide}));
        }
    }
    // The other tabs' handlers turn them off.
    if (engine::Toggle* third = ToggleAt(tabs.get(), 2)) third->SetIsOn(true);

    ShowBackButton(true);
    if (lb) lb->SetData(list.list());
    BackgroundContent::comparer = std::move(comparer);
    SetActive(go, true);
    SetActive(go2, false);
}

// Refreshes only the strip in use. For an item list the rows are asked for again, so changes in
// what is offered show up.
void BackgroundState::Reload() {
    if (currentList < 0) {
        if (lb2) lb2->SetData(lists, true);
        return;
    }
    if (currentList < static_cast<int>(lists.size()) && lists[static_cast<std::size_t>(currentList)] && lb) {
        lb->SetData(lists[static_cast<std::size_t>(currentList)]->list(), true);
    }
}

// Does nothing when the row has only the background tab. Otherwise the toggle's handler opens the
// parts list.
void BackgroundState::OpenPartsTab() {
    if (!tabs || tabs->childCount() < 2) return;
    if (engine::Toggle* toggle = ToggleAt(tabs.get(), 1)) toggle->SetIsOn(true);
}

// Both strips use the same cell prefab and differ only in the component and key type. The made
// object goes to the caller's reference for switching it on and off, and to the release pool for
// its removal.
template <class T, class TKey>
std::shared_ptr<HeavyListBuilder<T, TKey>> BackgroundState::CreateList(engine::RectTransform* parent,
                                                                       engine::Ref<engine::GameObject>& made) {
    auto list = std::make_shared<HeavyListBuilder<T, TKey>>(ResourceManager::GetPrefab(PrefabId::BackgroundContent),
                                                            std::vector<TKey>());
    list->DisableBg(true);
    // A bar would lie over the cells' lower edge: the strip scrolls by swiping.
    list->ScrollBarHide(true);
    list->SetHorizontal(true);
    list->SetParent(parent);
    list->SetPadding(kListPadding, kListPadding, 0, 0);
    list->SetSize(Util::GetMainCanvasSize().x, kListHeight);
    list->SetPosition(0.0f, kListY);
    list->SetUiSize(kCellSize);
    list->SetUiSpacing(kCellSpacing, kCellSpacing);
    made = list->Show();
    releasePool().Add(made.get());
    return list;
}

std::shared_ptr<ImageBuilder> BackgroundState::CreateTabBuilder(const std::string& tabImage, engine::Vector2 position,
                                                                const std::string& tabIcon) {
    auto tab = std::make_shared<ImageBuilder>(tabImage, false);
    tab->SetOrigin(engine::TextAnchor::UpperLeft);
    tab->SetPosition(position);
    tab->SetSizeBySprite();
    // Must stay the tab's first child: ThirdTabIcon finds it by that position. The third tab
    // passes an empty id and gets its sprite later from SetList.
    auto icon = std::make_shared<ImageBuilder>(tabIcon, false);
    icon->SetName("Icon");
    icon->SetSizeBySprite(kTabIconSide, kTabIconSide);
    icon->SetAnchor(0.5f, 1.0f);
    icon->NonRaycastTarget(true);
    icon->SetPosition(0.0f, kTabIconY);
    tab->AddChild(icon);
    return tab;
}

// Runs for the tab going off as well as the one going on. Only the one going on opens its list and
// hides the third tab, and both then take the picture and height of their new state.
void BackgroundState::OnTab(bool isBackground, bool on, engine::Toggle* toggle) {
    if (!toggle || !tabs || tabs->childCount() <= 1) return;
    auto* image = toggle->gameObject()->GetComponent<engine::Image>();
    float y = kTabOffY;
    if (on) {
        OpenTab(isBackground);
        if (image) image->SetSprite(ResourceManager::GetSprite(kTabOnSprite));
        ShowThirdTab(false);
        y = kTabOnY;
    } else if (image) {
        image->SetSprite(ResourceManager::GetSprite(kTabOffSprite));
    }
    if (!image) return;
    // Takes the size of the sprite just set. Only the height of the position changes afterwards,
    // so the tab keeps its place in the row.
    image->SetNativeSize();
    engine::RectTransform* rt = image->rectTransform();
    rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

engine::Image* BackgroundState::ThirdTabIcon() const {
    engine::Transform* row = tabs.get();
    if (!row || row->childCount() <= 2) return nullptr;
    engine::Transform* tab = row->GetChild(2);
    return tab->childCount() > 0 ? tab->GetChild(0)->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void BackgroundState::ShowThirdTab(bool shown) {
    if (tabs && tabs->childCount() > 2) tabs->GetChild(2)->gameObject()->SetActive(shown);
}

// The two buttons are shown in turn: the field button is hidden exactly while the back button is
// up. A missing button is skipped by SetActive.
void BackgroundState::ShowBackButton(bool shown) {
    SetActive(backButton, shown);
    SetActive(fieldButton, !shown);
}

}  // namespace LocalApplication
