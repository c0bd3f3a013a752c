/*
 * Shows the help: a list of titles, and for a chosen title a window that pages through its
 * pictures and texts. OpenHelpWindow makes one button per title row, and each opens
 * OpenHelpPageWindow for its row. There a single reactive page number drives everything: the
 * arrows change it, while the picture, the text, the dots and the arrows themselves subscribe to
 * it. The parts never call each other. The subscribers use the number as an index unchecked, so
 * whatever writes it must keep it within the pages.
 */
#include "game/menu/dialogs/AppUtilHelp.h"

#include <memory>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/RxUtil.h"
#include "game/core/SoundId.h"
#include "game/data/master/HelpOds.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/lists/VerticalListBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

constexpr engine::Color kCurrentDot{1.0f, 62.0f / 255.0f, 61.0f / 255.0f, 1.0f};
constexpr engine::Color kOtherDot{177.0f / 255.0f, 159.0f / 255.0f, 150.0f / 255.0f, 1.0f};
// Up to this many pages the dots stand in one row; more take two staggered
// rows at half the pitch.
constexpr int kOneRowDots = 6;

using Page = engine::ReactiveProperty<int>;

// Titles and pages are rows of one table joined by their group. The order in which the rows come
// back is the page order.
std::vector<const HelpOds*> PagesOf(const HelpOds& title) {
    return HelpOds::GetDataList([group = title.Group()](const HelpOds& row) {
        return !row.IsTitle() && row.Group() == group;
    });
}

void ShowPicture(engine::RectTransform* window, const std::shared_ptr<Page>& page,
                 const std::vector<const HelpOds*>& pages) {
    ImageBuilder picture;
    picture.SetAnchor(0.5f, 0.7f);
    picture.SetParent(window);
    auto* image = picture.Show<engine::Image>();
    if (!image) return;
    const engine::Ref<engine::Image> target = image;
    // Nothing else sets the first picture, so this relies on Subscribe handing over the current
    // page at once. The subscription is tied to the image's object and ends with it.
    page->Subscribe([target, pages](const int& index) {
        engine::Image* shown = target.get();
        if (!shown) return;
        const std::optional<SpriteName> name = pages[static_cast<std::size_t>(index)]->Sprite();
        shown->SetSprite(name ? MasterSprite(*name) : nullptr);
        // A page with no sprite name, or a name that yields no sprite, switches the image off. It
        // is decided anew for each page, so the next page with a picture turns it on again.
        shown->SetEnabled(shown->sprite() != nullptr);
        shown->SetNativeSize();
    }).AddTo(image->gameObject());
}

void ShowText(engine::RectTransform* window, const std::shared_ptr<Page>& page,
              const std::vector<const HelpOds*>& pages) {
    // Needs at least one page; OpenHelpPageWindow returns before this when there are none.
    TextBuilder text(pages.front()->Text());
    text.SetAnchorMin(0.0f, 0.0f);
    text.SetAnchorMax(1.0f, 0.5f);
    // The anchors span the lower half of the window, so these are reductions: on the 550 by 720
    // window the text gets 550 - 60 = 490 by 360 - 165 = 195.
    text.SetSize(-60.0f, -165.0f);
    text.SetPosition(0.0f, 7.5f);
    text.SetFontSize(25);
    text.SetAlignment(engine::TextAnchor::UpperCenter);
    text.SetWordWrap(engine::HorizontalWrapMode::Wrap);
    text.SetColor(textColor);
    text.SetParent(window);
    auto* label = text.Show<LocalizationText>();
    if (!label) return;
    const engine::Ref<LocalizationText> target = label;
    page->Subscribe([target, pages](const int& index) {
        if (LocalizationText* shown = target.get()) {
            shown->SetText(TextBuilder::MakeText(pages[static_cast<std::size_t>(index)]->Text()));
        }
    }).AddTo(label->gameObject());
}

void ShowDots(engine::RectTransform* window, const std::shared_ptr<Page>& page, int count) {
    for (int i = 0; i < count; ++i) {
        ImageBuilder dot;
        dot.SetSize(20.0f, 20.0f);
        dot.SetPosition(HelpDotPosition(i, count));
        dot.SetParent(window);
        auto* image = dot.Show<engine::Image>();
        if (!image) continue;
        const engine::Ref<engine::Image> target = image;
        page->Subscribe([target, i](const int& index) {
            // Each dot compares the page with its own index, so one change recolours both the old
            // and the new dot.
            if (engine::Image* shown = target.get()) shown->SetColor(index == i ? kCurrentDot : kOtherDot);
        }).AddTo(image->gameObject());
    }
}

void ShowArrow(engine::RectTransform* window, const std::shared_ptr<Page>& page, int count, bool isLeft) {
    ButtonBuilder arrow;
    arrow.SetImage(isLeft ? "left" : "right");
    arrow.SetSizeBySprite();
    arrow.SetAnchor(isLeft ? 0.0f : 1.0f, 0.5f);
    arrow.SetPivot(isLeft ? 0.0f : 1.0f, 0.5f);
    arrow.SetPosition(isLeft ? 20.0f : -20.0f, -30.0f);
    arrow.SetSound(std::string(SoundId::se02_page));
    // The tap handler holds the page number weakly, so the button does not keep it alive; the
    // window's destroy callback does that.
    const std::weak_ptr<Page> weak = page;
    const int step = isLeft ? -1 : 1;
    arrow.SetAction([weak, step, count] {
        const std::shared_ptr<Page> current = weak.lock();
        if (!current) return;
        const int next = current->Value() + step;
        // This check keeps the page within 0 and count - 1, which the picture and the text rely
        // on. With 3 pages, a step right from page 2 would give 3 and is dropped.
        if (next >= 0 && next < count) current->Value(next);
    });
    arrow.SetParent(window);
    auto* button = arrow.Show<PressButton>();
    if (!button) return;
    const engine::Ref<PressButton> target = button;
    page->Subscribe([target, isLeft, count](const int& index) {
        // With 3 pages, page 0 allows only the right arrow, page 1 both, and page 2 only the left.
        if (PressButton* shown = target.get()) shown->SetInteractable(isLeft ? index > 0 : index < count - 1);
    }).AddTo(button->gameObject());
}

}  // namespace

engine::Vector2 HelpDotPosition(int index, int count) {
    // Slots are centred on zero. Five dots get slots -2 to 2 and stand at x -100 to 100 in one
    // row. With 8 dots the first has slot -3.5 and stands at x -87.5, y -10, and the second at x
    // -62.5, y -50. Neighbours within a staggered row are still 50 apart, so the 20 wide dots do
    // not touch.
    const float slot = static_cast<float>(index) - static_cast<float>(count) / 2.0f + 0.5f;
    if (count <= kOneRowDots) return {slot * 50.0f, -30.0f};
    return {slot * 25.0f, index % 2 == 0 ? -10.0f : -50.0f};
}

engine::RectTransform* OpenHelpPageWindow(const HelpOds& title) {
    const std::vector<const HelpOds*> pages = PagesOf(title);
    engine::RectTransform* window = UIUtil::OpenPopupWindow(550.0f, 720.0f, false, true);
    if (!window) return nullptr;
    UIUtil::CreateWindowTitle(title.Text(), 400.0f, -50.0f, window);
    // A title without pages still opens, with only its heading.
    if (pages.empty()) return window;

    // The page number lives as long as the window.
    auto page = std::make_shared<Page>(0);
    // The callback's copy is what keeps the page number alive after this function returns.
    // Disposing it when the window goes ends the remaining subscriptions.
    RxUtil::DoOnDestroy(window->gameObject(), [page] { page->Dispose(); }, false);
    const int count = static_cast<int>(pages.size());
    ShowPicture(window, page, pages);
    ShowText(window, page, pages);
    ShowDots(window, page, count);
    // A single page has nowhere to go, so it gets its dot but no arrows.
    if (count != 1) {
        ShowArrow(window, page, count, true);
        ShowArrow(window, page, count, false);
    }
    return window;
}

engine::RectTransform* OpenHelpWindow() {
    engine::RectTransform* window = UIUtil::CreatePopupWindow(550.0f, 600.0f, false, true);
    if (!window) return nullptr;
    UIUtil::CreateWindowTitle("ヘルプ", 300.0f, -50.0f, window);

    VerticalListBuilder list;
    list.SetSize(480.0f, 400.0f);
    // Five titles take 5 x 70 + 4 x 5 = 370 of the 400 high view; from the sixth on the list has
    // to scroll.
    list.SetUiSpacing(5.0f);
    list.DisableBg(true);
    list.SetScrollerRect(0.0f, 0.0f, 450.0f, 400.0f);
    for (const HelpOds* title : HelpOds::GetDataList([](const HelpOds& row) { return row.IsTitle(); })) {
        auto button = std::make_shared<ButtonBuilder>();
        button->SetImage(UIUtil::kTitleSprite);
        button->SetSize(440.0f, 70.0f);
        button->SetLabel(title->Text(), engine::HorizontalWrapMode::Wrap);
        button->LabelResizeForBestFit();
        button->SetLabelColor(textColor);
        button->SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
        // The button keeps the row's id rather than a pointer and looks the row up at the tap; if
        // it is not found, the tap does nothing.
        button->SetAction([id = title->Id()] {
            if (const HelpOds* row = HelpOds::GetData(id)) OpenHelpPageWindow(*row);
        });
        list.AppendBuilder(button);
    }
    list.SetParent(window);
    list.Show();
    return window;
}

}  // namespace LocalApplication::AppUtil
