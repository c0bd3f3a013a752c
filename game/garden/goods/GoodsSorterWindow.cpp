// The sort-and-filter window of the goods lists. It works on copies of the
// order, the direction and the seasons; only its check button writes them
// back, all three together.
#include <functional>
#include <memory>

#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Localizable.h"
#include "game/core/SeasonIcon.h"
#include "game/garden/goods/GoodsSorter.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/SortWindowParts.h"
#include "game/ui/windows/UIUtilObject.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

using namespace SortWindowParts;

namespace {

constexpr float kWindowWidth = 550.0f;
constexpr float kWindowHeight = 700.0f;
constexpr float kTitleWidth = 400.0f;
constexpr float kTitleY = -50.0f;
constexpr float kSeasonY = 170.0f;
constexpr float kDirectionY = -170.0f;
// The label keeps this far inside its button on every side.
constexpr float kLabelInset = 5.0f;

// What the window changes until it is confirmed.
struct WindowCopy {
    // Starts as the sorter's current order. The toggles below write here, so closing the window
    // leaves the sorter as it was.
    int orderType = 0;
    bool isDescending = false;
    std::unordered_set<Season> seasons;
    // Kept with the settings so that both foot buttons can destroy the window from their
    // callbacks. It is tested before use there.
    engine::Ref<engine::GameObject> panel;
};

}  // namespace

// isOn picks only the first picture. Later changes come from the action each caller sets, which
// calls SetToggleSprite with the new state.
std::shared_ptr<ToggleBuilder> GoodsSorter::CreateToggleBuilder(float x, float y, std::shared_ptr<ILocalizable> text,
                                                                bool isOn) {
    return LabelToggle(x, y, std::move(text), GetToggleSprite(isOn), kLabelInset, -kLabelInset, -kLabelInset,
                       kLabelInset);
}

std::shared_ptr<ToggleBuilder> GoodsSorter::CreateToggleBuilder(float x, float y, const std::string& text, bool isOn) {
    return CreateToggleBuilder(x, y, Localizable::SetLocalize(text), isOn);
}

// The caller waits on one completion source for as long as the window is up. The check button
// completes it, while closing the panel any other way cancels it through the hook set by
// CancelOnClose.
engine::Task<void> GoodsSorter::OpenSortWindow() {
    engine::CompletionSource<void> result;
    engine::RectTransform* window = UIUtil::OpenPopupWindow(kWindowWidth, kWindowHeight, true, false);
    // With no window there is nothing to confirm, so the source is cancelled at once and the
    // caller sees the same outcome as after a closed window.
    if (window == nullptr) {
        result.TrySetCanceled();
        co_await result;
        co_return;
    }
    UIUtil::CreateWindowTitle(windowTitle, kTitleWidth, kTitleY, window);

    // Shared, because the toggle and button callbacks capture it and must all work on the same
    // values.
    auto copy = std::make_shared<WindowCopy>();
    copy->orderType = orderType;
    copy->isDescending = isDescending;
    copy->seasons = seasonFilter;
    copy->panel = SortWindowParts::PanelOf(window);
    // Any way out but the check button cancels the result.
    SortWindowParts::CancelOnClose(copy->panel.get(), result);

    // Seasons: any number of them, each with a corner tick.
    Frame("sort_waku_01", 0.0f, kSeasonY, window);
    // The position in this array sets the place in the row and the object name. The season itself
    // is what goes into the copy.
    const Season seasons[] = {Season::Spring, Season::Summer, Season::Autumn, Season::Winter, Season::AllYear};
    for (int i = 0; i < 5; ++i) {
        const Season season = seasons[i];
        const auto& icons = SeasonIcon::icons();
        const auto found = icons.find(season);
        ToggleBuilder builder;
        builder.SetName("Season" + std::to_string(i));
        // A season without an entry in the icon table still gets its toggle, with an empty image
        // id.
        builder.SetImage(found != icons.end() ? found->second.SortIconId() : std::string());
        builder.SetSizeBySprite();
        // Five toggles 80 apart around the centre: i = 0 gives -160, i = 2 gives 0 and i = 4 gives
        // 160.
        builder.SetPosition(80.0f * static_cast<float>(i) - 160.0f, kSeasonY);
        builder.SetTarget(SortWindowParts::TickMark());
        // Seasons are independent, so each toggle adds or removes only its own. With all of them
        // off the set is empty, which IsFiltering reads as no filter.
        builder.SetAction([copy, season](bool on) {
            if (on) {
                copy->seasons.insert(season);
            } else {
                copy->seasons.erase(season);
            }
        });
        builder.SetParent(window);
        ToggleOf(builder.Show(copy->seasons.contains(season)));
    }

    // The four orders, two by two.
    Frame("sort_waku_03", 0.0f, 0.0f, window);
    engine::ToggleGroup* orders = Group("Orders", window);
    for (int i = 0; i < orderCount; ++i) {
        // Index 0 stands at (-100, 50), 1 at (100, 50), 2 at (-100, -50) and 3 at (100, -50).
        const float x = i % 2 == 0 ? -100.0f : 100.0f;
        const float y = i < 2 ? 50.0f : -50.0f;
        // The index serves as both label position and order type, so orderLabels must follow the
        // values of OrderType.
        auto order = CreateToggleBuilder(x, y, orderLabels()[static_cast<std::size_t>(i)], i == copy->orderType);
        order->SetName("Order" + std::to_string(i));
        order->SetParent(window);
        order->SetAction([copy, i](bool on, engine::Toggle* toggle) {
            // Only the toggle going on writes the order. The one going off just changes its
            // picture, so it cannot overwrite the new choice, whichever handler runs first.
            if (on) copy->orderType = i;
            SetToggleSprite(on, toggle);
        });
        ShowInGroup(*order, i == copy->orderType, orders);
    }

    // The direction.
    Frame("sort_waku_01", 0.0f, kDirectionY, window);
    engine::ToggleGroup* directions = Group("Directions", window);
    auto ascending = CreateToggleBuilder(-100.0f, kDirectionY, std::string(ascendingLabel), !copy->isDescending);
    ascending->SetName("Ascending");
    ascending->SetParent(window);
    // Stores nothing: the descending toggle's handler records the direction for both.
    ascending->SetAction([](bool on, engine::Toggle* toggle) { SetToggleSprite(on, toggle); });
    ShowInGroup(*ascending, !copy->isDescending, directions);
    auto descending = CreateToggleBuilder(100.0f, kDirectionY, std::string(descendingLabel), copy->isDescending);
    descending->SetName("Descending");
    descending->SetParent(window);
    descending->SetAction([copy](bool on, engine::Toggle* toggle) {
        // Written on both changes: going off means ascending was chosen.
        copy->isDescending = on;
        SetToggleSprite(on, toggle);
    });
    ShowInGroup(*descending, copy->isDescending, directions);

    // The two buttons at the window's foot, either side of its centre.
    FootButton(window, "Check", "check", 0.0f, 15.0f, "se03_kettei", [this, copy, result] {
        orderType = copy->orderType;
        isDescending = copy->isDescending;
        seasonFilter = copy->seasons;
        engine::CompletionSource<void> source = result;
        source.TrySetResult();
        ChangeText();
        if (copy->panel) engine::Object::Destroy(copy->panel.get());
    });
    // Leaves the sorter's settings alone. Destroying the panel is enough to end the wait as
    // cancelled.
    FootButton(window, "Close", "close_00", 1.0f, -15.0f, "se04_cancel", [copy] {
        if (copy->panel) engine::Object::Destroy(copy->panel.get());
    });

    co_await result;
}

}  // namespace LocalApplication
