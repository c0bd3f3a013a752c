// The sort-and-filter window of the flower list. It works on copies of the
// order and the filters; only its check button writes them back.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Localizable.h"
#include "game/core/SeasonIcon.h"
#include "game/creatures/flowers/FlowerList.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/SortWindowParts.h"
#include "game/ui/windows/UIUtilObject.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

using namespace SortWindowParts;

namespace {

constexpr float kWindowWidth = 600.0f;
constexpr float kWindowHeight = 750.0f;
constexpr float kTitleWidth = 400.0f;
constexpr float kTitleY = -50.0f;
constexpr float kLabelInset = 10.0f;
// Five columns at this pitch, starting at -160, end at 160 and so sit centred in the window.
constexpr float kFilterPitch = 80.0f;

// What the window changes until it is confirmed.
struct WindowCopy {
    int orderType = 0;
    bool isDescending = false;
    std::unordered_set<Season> seasons;
    std::unordered_set<int> holes;
    FlowerList::ColorSet colors;
    // Filter toggles only; the clear-all button goes through them, and the order and direction
    // toggles stay out.
    std::vector<engine::Toggle*> toggles;
    // Tested before each Destroy, as the panel may already be gone when a button's action runs.
    engine::Ref<engine::GameObject> panel;
};

// Creates an empty page stretched over its whole parent: the anchors span both corners and the
// size delta is zero, so positions on it count from the same centre as in the window. Returns null
// if the object has no RectTransform.
engine::RectTransform* Page(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = UIUtil::CreateEmpty(name, parent);
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (rect == nullptr) return nullptr;
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

}  // namespace

// The sprite chosen here is only the starting one; each toggle's action has to call
// SetToggleSprite to keep it in step.
std::shared_ptr<ToggleBuilder> FlowerList::CreateToggleBuilder(float x, float y, std::shared_ptr<ILocalizable> text,
                                                               bool isOn) {
    return LabelToggle(x, y, std::move(text), GetToggleSprite(isOn), kLabelInset, kLabelInset, kLabelInset, kLabelInset);
}

std::shared_ptr<ToggleBuilder> FlowerList::CreateToggleBuilder(float x, float y, const std::string& text, bool isOn) {
    return CreateToggleBuilder(x, y, Localizable::SetLocalize(text), isOn);
}

// Builds one tick box per value, and each writes straight into the given set. That set is captured
// by reference, so it must outlive the toggles; the sets passed in belong to the shared
// WindowCopy.
template <class T, class Set>
void FlowerList::ShowFilterToggles(const std::vector<T>& values, Set& filter, engine::Transform* parent,
                                   const std::function<engine::Vector2(int)>& position,
                                   const std::function<std::string(const T&)>& image,
                                   std::vector<engine::Toggle*>& toggles) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Copied so that the action does not refer to the values vector, which is local to the
        // caller.
        const T value = values[i];
        ToggleBuilder builder;
        builder.SetImage(image(value));
        builder.SetSizeBySprite();
        builder.SetPosition(position(static_cast<int>(i)));
        builder.SetTarget(SortWindowParts::TickMark());
        builder.SetAction([&filter, value](bool on) {
            if (on) {
                filter.insert(value);
            } else {
                filter.erase(value);
            }
        });
        builder.SetParent(parent);
        // The starting tick comes from the set itself, so reopening the window shows the filters
        // confirmed last.
        if (engine::Toggle* toggle = ToggleOf(builder.Show(filter.contains(value)))) toggles.push_back(toggle);
    }
}

// Builds the window, then suspends until the result is set or cancelled. The toggles change only
// the copy, so leaving without the check button needs no undo.
engine::Task<FlowerList::Flowers> FlowerList::OpenSortWindow() {
    engine::CompletionSource<Flowers> result;
    engine::RectTransform* window = UIUtil::OpenPopupWindow(kWindowWidth, kWindowHeight, true, false);
    if (window == nullptr) {
        // A window that cannot be opened ends like one that was dismissed: the caller sees a
        // cancelled result.
        result.TrySetCanceled();
        Flowers none = co_await result;
        co_return none;
    }
    UIUtil::CreateWindowTitle(windowTitle, kTitleWidth, kTitleY, window);

    auto copy = std::make_shared<WindowCopy>();
    copy->orderType = orderType;
    copy->isDescending = isDescending;
    copy->seasons = CopyHashSet(seasonFilter);
    copy->holes = CopyHashSet(holeFilter);
    copy->colors = CopyHashSet(colorFilter);
    copy->panel = SortWindowParts::PanelOf(window);
    // Any way out but the check button cancels the result.
    SortWindowParts::CancelOnClose(copy->panel.get(), result);

    engine::RectTransform* sortMenu = Page("sortMenu", window);
    engine::RectTransform* filterMenu = Page("filterMenu", window);
    // Both pages cover the same area, so one must be hidden; this matches the starting on flags in
    // the tab table below.
    filterMenu->gameObject()->SetActive(false);

    // Tabs: each shows its page while it is on.
    engine::ToggleGroup* tabs = Group("Tabs", window);
    const struct {
        const char* name;
        const char* label;
        float x;
        engine::RectTransform* page;
        bool on;
    } tabRows[] = {{"SortTab", sortTab, -100.0f, sortMenu, true}, {"FilterTab", filterTab, 100.0f, filterMenu, false}};
    for (const auto& row : tabRows) {
        // The action keeps a checked reference rather than a raw pointer, since a toggle may still
        // report a change while the window is being torn down.
        const engine::Ref<engine::GameObject> page = row.page->gameObject();
        auto tab = CreateToggleBuilder(row.x, 250.0f, std::string(row.label), row.on);
        tab->SetName(row.name);
        tab->SetParent(window);
        tab->SetAction([page](bool on, engine::Toggle* toggle) {
            if (page) page->SetActive(on);
            SetToggleSprite(on, toggle);
        });
        ShowInGroup(*tab, row.on, tabs);
    }

    // Sort page: the four orders, then the direction.
    Frame("sort_waku_03", 0.0f, 55.0f, sortMenu);
    engine::ToggleGroup* orders = Group("Orders", sortMenu);
    for (int i = 0; i < orderCount; ++i) {
        // Two columns by two rows: orders 0 and 1 sit at x -100 and 100 with y 100, orders 2 and 3
        // below them at y 10.
        const float x = 200.0f * (static_cast<float>(i % 2) - 0.5f);
        const float y = 100.0f - 90.0f * static_cast<float>(i / 2);
        auto order = CreateToggleBuilder(x, y, orderLabels()[static_cast<std::size_t>(i)], i == copy->orderType);
        order->SetName("Order" + std::to_string(i));
        order->SetParent(sortMenu);
        order->SetAction([copy, i](bool on, engine::Toggle* toggle) {
            // Only the toggle going on writes, so it does not matter whether the group reports the
            // old one going off before or after.
            if (on) copy->orderType = i;
            SetToggleSprite(on, toggle);
        });
        ShowInGroup(*order, i == copy->orderType, orders);
    }
    Frame("sort_waku_01", 0.0f, -150.0f, sortMenu);
    engine::ToggleGroup* directions = Group("Directions", sortMenu);
    auto ascending = CreateToggleBuilder(-100.0f, -150.0f, std::string(ascendingLabel), !copy->isDescending);
    ascending->SetName("Ascending");
    ascending->SetParent(sortMenu);
    // Changes its sprite only. The direction is written by the descending toggle alone, which the
    // group switches off when this one is chosen.
    ascending->SetAction([](bool on, engine::Toggle* toggle) { SetToggleSprite(on, toggle); });
    ShowInGroup(*ascending, !copy->isDescending, directions);
    auto descending = CreateToggleBuilder(100.0f, -150.0f, std::string(descendingLabel), copy->isDescending);
    descending->SetName("Descending");
    descending->SetParent(sortMenu);
    descending->SetAction([copy](bool on, engine::Toggle* toggle) {
        copy->isDescending = on;
        SetToggleSprite(on, toggle);
    });
    ShowInGroup(*descending, copy->isDescending, directions);

    // Filter page.
    Frame("sort_waku_01", 0.0f, 140.0f, filterMenu);
    // The position in this list decides the column, from -160 for the first entry to 160 for the
    // fifth.
    const std::vector<Season> seasons{Season::Spring, Season::Summer, Season::Autumn, Season::Winter, Season::AllYear};
    ShowFilterToggles<Season>(
        seasons, copy->seasons, filterMenu,
        [](int i) { return engine::Vector2(kFilterPitch * static_cast<float>(i) - 160.0f, 140.0f); },
        [](const Season& season) {
            const auto& icons = SeasonIcon::icons();
            const auto found = icons.find(season);
            // A season without an icon gets an empty image name instead of failing.
            return found != icons.end() ? found->second.SortIconId() : std::string();
        },
        copy->toggles);
    Frame("sort_waku_02", 0.0f, 35.0f, filterMenu);
    // The values are what flower sizes are compared with, while the images are numbered
    // separately: size 10 uses size_mark_5.
    const std::vector<int> sizes{1, 2, 3, 4, 10};
    ShowFilterToggles<int>(
        sizes, copy->holes, filterMenu,
        [](int i) { return engine::Vector2(kFilterPitch * static_cast<float>(i) - 160.0f, 35.0f); },
        [](const int& size) { return "size_mark_" + std::to_string(size >= 1 && size <= 4 ? size : 5); },
        copy->toggles);
    Frame("sort_waku_00", 0.0f, -90.0f, filterMenu);
    // One special entry is enough for all special colours, because ColorSet compares through
    // ColorFilterComparer, which treats them as equal.
    const std::vector<FlowerColor> colors{FlowerColor::Red(),    FlowerColor::Pink(),   FlowerColor::Blue(),
                                          FlowerColor::Purple(), FlowerColor::Yellow(), FlowerColor::Orange(),
                                          FlowerColor::White(),  FlowerColor::Black(),  FlowerColor::Green(),
                                          FlowerColor(0, true)};
    ShowFilterToggles<FlowerColor>(
        colors, copy->colors, filterMenu,
        [](int i) {
            // Five to a row: entry 0 lands at (-160, -55), entry 5 starts the second row at (-160,
            // -125), and entry 9 ends it at (160, -125).
            return engine::Vector2(static_cast<float>(i % 5) * kFilterPitch - 160.0f,
                                   -55.0f - 70.0f * static_cast<float>(i / 5));
        },
        [](const FlowerColor& color) { return color.ColorIconId().value_or(std::string()); }, copy->toggles);

    ButtonBuilder clearAll;
    clearAll.SetImage("sort_icon_off");
    clearAll.SetSize(350.0f, 65.0f);
    clearAll.SetOrigin(engine::TextAnchor::LowerCenter);
    clearAll.SetPosition(0.0f, 130.0f);
    clearAll.SetLabel(clearAllLabel, true);
    clearAll.SetLabelColor(AppUtil::textColor);
    clearAll.SetLabelOffset(kLabelInset, kLabelInset, kLabelInset, kLabelInset);
    clearAll.LabelResizeForBestFit();
    clearAll.SetAction([copy] {
        // Goes through the toggles instead of emptying the sets, so the tick marks and the copied
        // filters change together. The shared list keeps its filters until the check button is
        // pressed.
        for (engine::Toggle* toggle : copy->toggles) toggle->SetIsOn(false);
    });
    clearAll.SetName("ClearAll");
    clearAll.SetParent(filterMenu);
    clearAll.Show();

    // The two buttons at the window's foot, either side of its centre.
    FootButton(window, "Check", "check", 0.0f, 15.0f, "se03_kettei", [this, copy, result] {
        // The copy has to be written back first, because GetSortedFlowerList and ChangeText both
        // read the members.
        orderType = copy->orderType;
        isDescending = copy->isDescending;
        seasonFilter = copy->seasons;
        holeFilter = copy->holes;
        colorFilter = copy->colors;
        // Captures are const in this lambda, so completing the result takes a copy; that copy
        // completes the same result the coroutine is waiting for.
        engine::CompletionSource<Flowers> source = result;
        source.TrySetResult(GetSortedFlowerList());
        ChangeText();
        // Destroyed only after the result is set, as closing the panel would otherwise cancel it.
        if (copy->panel) engine::Object::Destroy(copy->panel.get());
    });
    // Leaves the result alone; destroying the panel triggers the cancellation registered above.
    FootButton(window, "Close", "close_00", 1.0f, -15.0f, "se04_cancel", [copy] {
        if (copy->panel) engine::Object::Destroy(copy->panel.get());
    });

    Flowers chosen = co_await result;
    co_return chosen;
}

}  // namespace LocalApplication
