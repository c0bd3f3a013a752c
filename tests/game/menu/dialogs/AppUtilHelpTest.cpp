/*
 * Checks the help list and the paged window behind each title. The expected values come from the
 * help table itself: a title row and its page rows share a group, and the window should show one
 * dot per page and arrows only when there are several. The tests find titles by page count, so
 * they hold for any table that has a topic of the needed length. Dots and arrows are found by
 * their look, since the window gives no direct access to them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/SoundId.h"
#include "game/data/master/HelpOds.h"
#include "game/menu/dialogs/AppUtilHelp.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

// Dot colours for the shown page and for the rest, as channel values divided by 255.
const engine::Color kCurrent{1.0f, 62.0f / 255.0f, 61.0f / 255.0f, 1.0f};
const engine::Color kOther{177.0f / 255.0f, 159.0f / 255.0f, 150.0f / 255.0f, 1.0f};

class AppUtilHelpTest : public DialogScene {
protected:
    // The title row belongs to the same group as its pages, so it has to be left out of the count.
    static int PageCount(const HelpOds& title) {
        return HelpOds::GetDataCount([&title](const HelpOds& row) {
            return !row.IsTitle() && row.Group() == title.Group();
        });
    }
    // The first title with that many pages (or at least that many).
    static const HelpOds* TitleWith(int pages, bool orMore) {
        for (const HelpOds& row : HelpOds::Table()) {
            // Rows that are not titles count as 0 and are refused again below, so a search for 0
            // pages could not return a page row.
            const int n = row.IsTitle() ? PageCount(row) : 0;
            if (row.IsTitle() && (n == pages || (orMore && n > pages))) return &row;
        }
        return nullptr;
    }
    // The page dots: the window's plain square images.
    static std::vector<engine::Image*> Dots(engine::RectTransform* window) {
        std::vector<engine::Image*> dots;
        // Only direct children are searched, in child order, so a dot's place in the result is its
        // page index.
        for (int i = 0; i < window->childCount(); ++i) {
            auto* image = window->GetChild(i)->gameObject()->GetComponent<engine::Image>();
            if (image && !image->sprite() && Rect(image)->sizeDelta() == Vector2(20, 20)) dots.push_back(image);
        }
        return dots;
    }
    // The result follows the order in the hierarchy; the paging test relies on left coming before
    // right.
    static std::vector<PressButton*> Arrows(engine::RectTransform* window) {
        std::vector<PressButton*> arrows;
        for (PressButton* b : window->gameObject()->GetComponentsInChildren<PressButton>()) {
            // Buttons without an image or sprite get an empty name and drop out.
            const std::string name = b->image() && b->image()->sprite() ? b->image()->sprite()->name() : "";
            if (name == "left" || name == "right") arrows.push_back(b);
        }
        return arrows;
    }
};

TEST_F(AppUtilHelpTest, TheListHoldsOneButtonPerTitleThatOpensItsPages) {
    engine::RectTransform* list = AppUtil::OpenHelpWindow();
    ASSERT_NE(list, nullptr);
    Frames(2);
    std::vector<PressButton*> titles;
    for (PressButton* b : list->gameObject()->GetComponentsInChildren<PressButton>()) {
        if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == "window_white") titles.push_back(b);
    }
    const int expected = HelpOds::GetDataCount([](const HelpOds& row) { return row.IsTitle(); });
    ASSERT_GT(expected, 0);
    ASSERT_EQ(static_cast<int>(titles.size()), expected);
    const HelpOds* first = HelpOds::GetData([](const HelpOds& row) { return row.IsTitle(); });
    // The expected text goes through the same builder as the label, so both carry the same
    // conversions.
    EXPECT_EQ(titles[0]->GetComponentInChildren<engine::Text>()->text(), TextBuilder::MakeText(first->Text())->text());

    Tap(titles[0]->gameObject());
    Frames(10);
    engine::GameObject* pages = PanelBuilder::NewestPanel();
    ASSERT_NE(pages, nullptr);
    // A newest panel other than the list's own root shows that the tap opened a second window over
    // the list.
    EXPECT_NE(pages, PanelBuilder::PanelRoot(list->parent()->gameObject()));
}

// Up to six dots stand 50 apart around the centre, so six run from -125 to 125. From seven on the
// step is 25 and the height alternates, even indexes at -10 and odd ones at -50: index 7 of 8 lies
// 3.5 steps right of centre, at 87.5 and -50.
TEST(AppUtilHelpDots, SixPagesStandInOneRowAndSevenInTwoStaggeredRows) {
    struct Case {
        int index, count;
        Vector2 at;
    };
    const Case cases[] = {{0, 1, {0, -30}},   {0, 6, {-125, -30}}, {5, 6, {125, -30}}, {0, 7, {-75, -10}},
                          {1, 7, {-50, -50}}, {6, 7, {75, -10}},   {7, 8, {87.5f, -50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
        EXPECT_VEC2_EQ(AppUtil::HelpDotPosition(c.index, c.count), c.at);
    }
}

TEST_F(AppUtilHelpTest, APagedTopicShowsADotPerPageWithTheFirstCurrent) {
    // Seven pages or more bring in the two staggered rows.
    const HelpOds* title = TitleWith(7, true);
    ASSERT_NE(title, nullptr) << "the help table has no topic of seven pages or more";
    engine::RectTransform* window = AppUtil::OpenHelpPageWindow(*title);
    ASSERT_NE(window, nullptr);
    Frames(10);
    const std::vector<engine::Image*> dots = Dots(window);
    const int n = PageCount(*title);
    ASSERT_EQ(static_cast<int>(dots.size()), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_VEC2_EQ(Rect(dots[static_cast<std::size_t>(i)])->anchoredPosition(), AppUtil::HelpDotPosition(i, n));
        EXPECT_EQ(dots[static_cast<std::size_t>(i)]->color(), i == 0 ? kCurrent : kOther);
    }
}

TEST_F(AppUtilHelpTest, TheArrowsStepThePagesWithinTheirEnds) {
    const HelpOds* title = TitleWith(2, true);
    ASSERT_NE(title, nullptr);
    const int n = PageCount(*title);
    engine::RectTransform* window = AppUtil::OpenHelpPageWindow(*title);
    Frames(10);
    const std::vector<PressButton*> arrows = Arrows(window);
    ASSERT_EQ(arrows.size(), 2u);
    PressButton* left = arrows[0];
    PressButton* right = arrows[1];
    // The window opens on the first page, so there is nothing to the left.
    EXPECT_FALSE(left->interactable());
    EXPECT_TRUE(right->interactable());

    Tap(right->gameObject());
    EXPECT_NE(Playing(SoundId::se02_page), nullptr);
    // The dots are collected again after the page turn rather than kept from before it.
    std::vector<engine::Image*> dots = Dots(window);
    EXPECT_EQ(dots[1]->color(), kCurrent);
    EXPECT_EQ(dots[0]->color(), kOther);
    std::vector<const HelpOds*> pages = HelpOds::GetDataList([title](const HelpOds& row) {
        return !row.IsTitle() && row.Group() == title->Group();
    });
    auto* text = window->gameObject()->GetComponentInChildren<LocalizationText>();
    // The title bar's text comes first; the page's text is the window's own.
    for (LocalizationText* t : window->gameObject()->GetComponentsInChildren<LocalizationText>()) {
        // The page text is a direct child of the window with font size 25, which sets it apart
        // from the title and other labels.
        if (t->transform()->parent() == window && t->fontSize() == 25) text = t;
    }
    EXPECT_EQ(text->text(), TextBuilder::MakeText(pages[1]->Text())->text());
    EXPECT_TRUE(left->interactable());

    // The window is already on the second page, so n - 1 more taps are one more than needed. With
    // three pages, the first tap reaches the last page and the second must change nothing.
    for (int i = 1; i < n; ++i) Tap(right->gameObject());
    EXPECT_FALSE(right->interactable());
    EXPECT_EQ(Dots(window)[static_cast<std::size_t>(n - 1)]->color(), kCurrent);
}

TEST_F(AppUtilHelpTest, ASinglePageHasNoArrows) {
    // Exactly one page is needed here, so longer topics are not accepted.
    const HelpOds* title = TitleWith(1, false);
    ASSERT_NE(title, nullptr) << "the help table has no topic of one page";
    engine::RectTransform* window = AppUtil::OpenHelpPageWindow(*title);
    Frames(10);
    EXPECT_TRUE(Arrows(window).empty());
    ASSERT_EQ(Dots(window).size(), 1u);
    // A lone dot is still shown, centred in the single row.
    EXPECT_VEC2_EQ(Rect(Dots(window)[0])->anchoredPosition(), Vector2(0, -30));
}

}  // namespace
}  // namespace LocalApplication::dialog_test
