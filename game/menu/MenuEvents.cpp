// The menu's event information: a button while an event is open, and a
// dialog that pages through the open events with their dates.
#include <algorithm>
#include <memory>
#include <vector>

#include "game/core/LocalizableHash.h"
#include "game/core/NonLocalizable.h"
#include "game/core/UtilNumber.h"
#include "game/data/master/EventDateOds.h"
#include "game/menu/MenuButton.h"
#include "game/menu/MenuParts.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

// The dialog keeps this width on each page; only its height changes with the event shown.
constexpr float kDialogWidth = 600.0f;
constexpr float kDialogBaseHeight = 400.0f;
constexpr float kLineHeight = 45.0f;
// The base height already has room for three lines, so only lines beyond the third make the dialog
// taller.
constexpr int kLinesInBase = 3;
constexpr engine::Vector2 kInfoPosition{-90.0f, 48.0f};
constexpr float kArrowInset = 20.0f;

// An event of five lines gives (5 - 3) * 45 + 400 = 490; with three lines or fewer the max keeps
// the height at 400.
float DialogHeight(const EventDateOds& event) {
    return static_cast<float>(std::max(event.LineCount() - kLinesInBase, 0)) * kLineHeight + kDialogBaseHeight;
}

// The order is part of the contract: start date first, end date second, for the message's
// arguments. The opening dialog and the later pages both take their dates from here, so they stay
// alike.
std::vector<std::shared_ptr<ILocalizable>> DateArgs(const EventDateOds& event) {
    return {std::make_shared<NonLocalizable>(event.StartDateString()),
            std::make_shared<NonLocalizable>(event.EndDateString())};
}

// Paging state shared by the two arrow buttons. Their actions hold it through a shared_ptr, so it
// outlives ShowEventDialog, which only fills it.
struct EventPages {
    std::vector<const EventDateOds*> events;
    int page = 0;
    engine::Ref<engine::RectTransform> window;
    engine::Ref<LocalizationText> text;

    // The index must lie within events, as it is not checked here. Window and text are tested
    // separately, so a missing text still lets the window resize.
    void Show(int index) {
        page = index;
        const EventDateOds& event = *events[static_cast<std::size_t>(page)];
        if (window) window->SetSizeDelta({kDialogWidth, DialogHeight(event)});
        if (text) text->SetText(std::make_shared<LocalizableHash>(event.Message()), DateArgs(event));
    }
};

void PageButton(const char* sprite, engine::Vector2 anchor, float x, engine::RectTransform* window,
                std::function<void()> action) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName(sprite);
    button->SetImage(sprite);
    button->SetSizeBySprite();
    button->SetParent(window);
    button->SetAnchor(anchor);
    button->SetPosition(x, 0.0f);
    button->SetAction(std::move(action));
    button->Show();
}

}  // namespace

engine::GameObject* MenuButton::CreateEventButton(engine::Transform* parent) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName("menu_info");
    button->SetImage("menu_info");
    button->SetSizeBySprite();
    button->SetParent(parent);
    button->SetOrigin(engine::TextAnchor::UpperCenter);
    button->SetPosition(kInfoPosition);
    button->SetAction([] { ShowEventDialog(); });
    return button->Show();
}

engine::RectTransform* MenuButton::ShowEventDialog() {
    auto pages = std::make_shared<EventPages>();
    // Null rows are dropped here because Show and the code below dereference the entries without a
    // test.
    for (const EventDateOds* event : EventDateOds::GetEnableEvents()) {
        if (event) pages->events.push_back(event);
    }
    if (pages->events.empty()) return nullptr;
    const EventDateOds& first = *pages->events.front();

    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    // The first event goes in through the builder rather than through Show, which matches page
    // starting at 0.
    dialog->SetSize(kDialogWidth, DialogHeight(first));
    dialog->SetText(first.Message());
    for (const auto& arg : DateArgs(first)) dialog->AddTextArg(arg);
    dialog->SetTextOffset(60.0f, -40.0f, -60.0f, 160.0f);
    // The window and text objects are read only after Show has succeeded.
    if (!dialog->Show() || !dialog->ib->go) return nullptr;
    auto* window = dynamic_cast<engine::RectTransform*>(dialog->ib->go->transform());
    pages->window = window;
    pages->text = dialog->tb->go ? dialog->tb->go->GetComponent<LocalizationText>() : nullptr;

    // A single event gets no arrows. The bound handed to the page helpers is the last index, not
    // the count: three events give 2.
    if (pages->events.size() > 1 && window) {
        const int last = static_cast<int>(pages->events.size()) - 1;
        PageButton("left", {0.0f, 0.5f}, kArrowInset, window, [pages, last] { pages->Show(Util::Decr(pages->page, last)); });
        PageButton("right", {1.0f, 0.5f}, -kArrowInset, window,
                   [pages, last] { pages->Show(Util::Incr(pages->page, last)); });
    }
    return window;
}

}  // namespace LocalApplication
