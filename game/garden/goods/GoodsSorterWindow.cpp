// The sort-and-filter window of the goods lists. It works on copies of the
// order, the direction and the seasons; only its check button writes them
// back, all three together.
#include <functional>
#include <memory>

#include "engine/async/CompletionSource.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Localizable.h"
#include "game/core/SeasonIcon.h"
#include "game/garden/goods/GoodsSorter.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilObject.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

namespace {

constexpr float kWindowWidth = 550.0f;
constexpr float kWindowHeight = 700.0f;
constexpr float kTitleWidth = 400.0f;
constexpr float kTitleY = -50.0f;
constexpr float kSeasonY = 170.0f;
constexpr float kDirectionY = -170.0f;
constexpr float kLabelToggleWidth = 180.0f;
constexpr float kLabelToggleHeight = 70.0f;
constexpr int kLabelFontSize = 25;
// The label keeps this far inside its button on every side.
constexpr float kLabelInset = 5.0f;

// What the window changes until it is confirmed.
struct WindowCopy {
    int orderType = 0;
    bool isDescending = false;
    std::unordered_set<Season> seasons;
    engine::Ref<engine::GameObject> panel;
};

engine::ToggleGroup* Group(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = UIUtil::CreateEmpty(name, parent);
    if (go == nullptr) return nullptr;
    auto* group = go->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(false);
    return group;
}

void Frame(const char* sprite, float y, engine::Transform* parent) {
    ImageBuilder frame;
    frame.SetSprite(sprite);
    frame.SetSizeBySprite();
    frame.SetPosition(0.0f, y);
    frame.NonRaycastTarget(true);
    frame.SetParent(parent);
    frame.Show();
}

// The toggle of a shown template without the template's own check mark:
// label toggles show their state by their sprite, season toggles bring a
// corner mark of their own.
engine::Toggle* ToggleOf(engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    auto* toggle = go->GetComponent<engine::Toggle>();
    engine::Transform* mark = go->transform()->Find("Checkmark");
    if (toggle != nullptr && mark != nullptr) {
        if (toggle->graphic() == mark->gameObject()->GetComponent<engine::Graphic>()) toggle->SetGraphic(nullptr);
        engine::Object::Destroy(mark->gameObject());
    }
    return toggle;
}

void ShowInGroup(ToggleBuilder& builder, bool isOn, engine::ToggleGroup* group) {
    engine::Toggle* toggle = ToggleOf(builder.Show(isOn));
    if (toggle != nullptr && group != nullptr) toggle->SetGroup(group);
}

}  // namespace

std::shared_ptr<ToggleBuilder> GoodsSorter::CreateToggleBuilder(float x, float y, std::shared_ptr<ILocalizable> text,
                                                                bool isOn) {
    auto builder = std::make_shared<ToggleBuilder>();
    builder->SetImage(GetToggleSprite(isOn));
    builder->SetSize(kLabelToggleWidth, kLabelToggleHeight);
    builder->SetPosition(x, y);
    auto label = std::make_shared<TextBuilder>(std::move(text));
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFontSize(kLabelFontSize);
    label->SetAnchorMin(0.0f, 0.0f);
    label->SetAnchorMax(1.0f, 1.0f);
    label->SetOffset(kLabelInset, -kLabelInset, -kLabelInset, kLabelInset);
    label->SetWordWrap(engine::HorizontalWrapMode::Wrap);
    label->SetColor(UiColors::textColor);
    label->SetOutline(OutlineType::RichOutline, engine::Color::white(), 2.0f);
    builder->AddChild(label);
    return builder;
}

std::shared_ptr<ToggleBuilder> GoodsSorter::CreateToggleBuilder(float x, float y, const std::string& text, bool isOn) {
    return CreateToggleBuilder(x, y, Localizable::SetLocalize(text), isOn);
}

engine::Task<void> GoodsSorter::OpenSortWindow() {
    engine::CompletionSource<void> result;
    engine::RectTransform* window = UIUtil::OpenPopupWindow(kWindowWidth, kWindowHeight, true, false);
    if (window == nullptr) {
        result.TrySetCanceled();
        co_await result;
        co_return;
    }
    UIUtil::CreateWindowTitle(windowTitle, kTitleWidth, kTitleY, window);
    engine::Transform* content = window->parent();
    engine::GameObject* panelObject = content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr;

    auto copy = std::make_shared<WindowCopy>();
    copy->orderType = orderType;
    copy->isDescending = isDescending;
    copy->seasons = seasonFilter;
    copy->panel = panelObject != nullptr ? panelObject : window->gameObject();

    // Any way out but the check button cancels the result.
    auto cancelOnClose = [](engine::Ref<engine::GameObject> panel,
                            engine::CompletionSource<void> source) -> engine::Task<void> {
        engine::Task<void> gone = engine::WaitUntilDestroy(panel.get());
        co_await gone;
        source.TrySetCanceled();
    };
    cancelOnClose(copy->panel, result).Forget();

    // Seasons: any number of them, each with a corner tick.
    Frame("sort_waku_01", kSeasonY, window);
    const Season seasons[] = {Season::Spring, Season::Summer, Season::Autumn, Season::Winter, Season::AllYear};
    for (int i = 0; i < 5; ++i) {
        const Season season = seasons[i];
        const auto& icons = SeasonIcon::icons();
        const auto found = icons.find(season);
        ToggleBuilder builder;
        builder.SetName("Season" + std::to_string(i));
        builder.SetImage(found != icons.end() ? found->second.SortIconId() : std::string());
        builder.SetSizeBySprite();
        builder.SetPosition(80.0f * static_cast<float>(i) - 160.0f, kSeasonY);
        auto check = std::make_shared<ImageBuilder>();
        check->SetName("TickMark");
        check->SetSprite("toggle_check");
        check->SetSizeBySprite();
        check->SetAnchor(1.0f, 1.0f);
        check->NonRaycastTarget(true);
        builder.SetTarget(check);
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
    Frame("sort_waku_03", 0.0f, window);
    engine::ToggleGroup* orders = Group("Orders", window);
    for (int i = 0; i < orderCount; ++i) {
        const float x = i % 2 == 0 ? -100.0f : 100.0f;
        const float y = i < 2 ? 50.0f : -50.0f;
        auto order = CreateToggleBuilder(x, y, orderLabels()[static_cast<std::size_t>(i)], i == copy->orderType);
        order->SetName("Order" + std::to_string(i));
        order->SetParent(window);
        order->SetAction([copy, i](bool on, engine::Toggle* toggle) {
            if (on) copy->orderType = i;
            SetToggleSprite(on, toggle);
        });
        ShowInGroup(*order, i == copy->orderType, orders);
    }

    // The direction.
    Frame("sort_waku_01", kDirectionY, window);
    engine::ToggleGroup* directions = Group("Directions", window);
    auto ascending = CreateToggleBuilder(-100.0f, kDirectionY, std::string(ascendingLabel), !copy->isDescending);
    ascending->SetName("Ascending");
    ascending->SetParent(window);
    ascending->SetAction([](bool on, engine::Toggle* toggle) { SetToggleSprite(on, toggle); });
    ShowInGroup(*ascending, !copy->isDescending, directions);
    auto descending = CreateToggleBuilder(100.0f, kDirectionY, std::string(descendingLabel), copy->isDescending);
    descending->SetName("Descending");
    descending->SetParent(window);
    descending->SetAction([copy](bool on, engine::Toggle* toggle) {
        copy->isDescending = on;
        SetToggleSprite(on, toggle);
    });
    ShowInGroup(*descending, copy->isDescending, directions);

    // The two buttons at the window's foot, either side of its centre.
    const auto footButton = [window](const char* name, const char* sprite, float pivotX, float x, const char* sound,
                                     std::function<void()> action) {
        ButtonBuilder button;
        button.SetName(name);
        button.SetImage(sprite);
        button.SetSizeBySprite();
        button.SetAnchor(0.5f, 0.0f);
        button.SetPivot(pivotX, 0.0f);
        button.SetPosition(x, 30.0f);
        button.SetSound(sound);
        button.SetAction(std::move(action));
        button.SetParent(window);
        button.Show();
    };
    footButton("Check", "check", 0.0f, 15.0f, "se03_kettei", [this, copy, result] {
        orderType = copy->orderType;
        isDescending = copy->isDescending;
        seasonFilter = copy->seasons;
        engine::CompletionSource<void> source = result;
        source.TrySetResult();
        ChangeText();
        if (copy->panel) engine::Object::Destroy(copy->panel.get());
    });
    footButton("Close", "close_00", 1.0f, -15.0f, "se04_cancel", [copy] {
        if (copy->panel) engine::Object::Destroy(copy->panel.get());
    });

    co_await result;
}

}  // namespace LocalApplication
