/*
 * Runs the tutorial windows through the tasks that show them and checks layout, paging, input
 * blocking and the progress flag set at the end. A test starts a task, lets a frame pass, finds
 * the open window in the scene by its "check" button and presses that button to move on. The task
 * stays pending until the last page is read, and the flag is written only then. Expected texts and
 * picture sizes are worked out from the same master rows the windows use, so the tests hold when
 * the content's wording changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundId.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/TutorialOds.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

using Flag = SaveDataManager::ProgressId;

// The parts of the open tutorial window, found from its "check" button.
struct Shown {
    engine::GameObject* panel = nullptr;
    engine::RectTransform* window = nullptr;
    engine::RectTransform* text = nullptr;
    // Null when the window has no "help_" image. A hidden picture is still found, since Find does
    // not look at the active state.
    engine::Image* picture = nullptr;
    // Null means that no tutorial window is open; the other members are then null as well.
    PressButton* check = nullptr;
};

class TutorialWindowsTest : public DialogScene {
protected:
    // Works outwards from the button: its parent is the window, and the panel root is looked up
    // from the window's parent. The result holds plain pointers into the scene, so it must be
    // fetched again once a press may have closed the window.
    static Shown Find() {
        Shown shown;
        for (PressButton* b : engine::Object::FindObjectsOfType<PressButton>()) {
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == "check") shown.check = b;
        }
        if (!shown.check) return shown;
        shown.window = Rect(shown.check->transform()->parent()->gameObject());
        shown.panel = PanelBuilder::PanelRoot(shown.window->parent()->gameObject());
        if (auto* text = shown.window->gameObject()->GetComponentInChildren<engine::Text>()) shown.text = Rect(text);
        for (int i = 0; i < shown.window->childCount(); ++i) {
            auto* image = shown.window->GetChild(i)->gameObject()->GetComponent<engine::Image>();
            // rfind with position 0 is a prefix test: "help_a" gives 0 and passes, "a_help_" gives
            // npos and does not. The check button's own image is left out.
            if (image && image != shown.check->image() && image->sprite() &&
                image->sprite()->name().rfind("help_", 0) == 0) {
                shown.picture = image;
            }
        }
        return shown;
    }
    // The picture's height in its own pixels, which the window adds to the text's top margin. A
    // row without a picture is recorded as a failure and counts as 0, so the caller can carry on.
    static float PictureHeight(int row) {
        const std::optional<SpriteName> name = TutorialOds::GetData(row)->HelpSprite();
        EXPECT_TRUE(name.has_value()) << "row " << row << " has no help picture in its atlas";
        if (!name) return 0.0f;
        return BuilderSprite::PixelSize(*ResourceManager::GetSprite(name->atlas, name->name)).y;
    }
    // The raw text goes through TextBuilder, as what the window displays is the built text and not
    // the table's string.
    static std::string RowText(int row) { return TextBuilder::MakeText(TutorialOds::GetData(row)->Text())->text(); }
    // The frame after the tap gives the waiting task its chance to go on before the caller looks
    // at the result.
    void Press(const Shown& shown) {
        Tap(shown.check->gameObject());
        Frame();
    }
};

TEST_F(TutorialWindowsTest, AWindowTakesItsRowsSizeTextAndPictureAndTheLayoutOfItsKind) {
    struct Case {
        const char* name;
        // Chooses the entry point: a list of rows or a single row. Cases two and three use the
        // same row 110, so their differences come from the entry point alone.
        bool sequence;
        int row;
        Vector2 size;
        bool picture;
        // Space added to the picture's height to place the text: 10 for a single message, 30 in a
        // sequence. Unused without a picture.
        float gap;
        float buttonY;
    };
    const Case cases[] = {
        // A size of (0, 0) falls back to 600 x 400 on both axes.
        {"one message without a picture", false, 111, {600, 400}, false, 0, 60},
        {"one message with a picture", false, 110, {600, 760}, true, 10, 60},
        // A sequence of one row keeps the sequence's layout.
        {"a sequence of one", true, 110, {600, 760}, true, 30, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With -1 the lesson has no progress flag to set.
        engine::Task<void> task = c.sequence ? AppUtil::ShowTutorialDialogsAsync({c.row}, -1)
                                             : AppUtil::ShowTutorialDialogAsync(c.row, -1);
        Frame();
        const Shown shown = Find();
        ASSERT_NE(shown.check, nullptr);
        EXPECT_VEC2_EQ(shown.window->sizeDelta(), c.size);
        EXPECT_EQ(shown.window->GetComponentInChildren<engine::Text>()->text(), RowText(c.row));
        // For a picture 300 high and a gap of 10 the text's top offset is -(300 + 10) - 40 = -350;
        // without a picture it is -40.
        const float top = c.picture ? -(PictureHeight(c.row) + c.gap) - 40 : -40;
        EXPECT_VEC2_EQ(shown.text->offsetMin(), Vector2(30, 160));
        EXPECT_VEC2_EQ(shown.text->offsetMax(), Vector2(-30, top));
        // Compares presence in both directions: a picture that should not be there fails just like
        // a missing one.
        ASSERT_EQ(shown.picture != nullptr, c.picture);
        if (shown.picture) {
            EXPECT_VEC2_EQ(Rect(shown.picture)->anchorMin(), Vector2(0.5f, 1));
            EXPECT_VEC2_EQ(Rect(shown.picture)->pivot(), Vector2(0.5f, 1));
            EXPECT_VEC2_EQ(Rect(shown.picture)->anchoredPosition(), Vector2(0, -60));
        }
        EXPECT_VEC2_EQ(Rect(shown.check)->anchorMin(), Vector2(0.5f, 0));
        EXPECT_VEC2_EQ(Rect(shown.check)->pivot(), Vector2(0.5f, 0));
        EXPECT_VEC2_EQ(Rect(shown.check)->anchoredPosition(), Vector2(0, c.buttonY));
        // Taken before the press, because the plain pointer in shown cannot tell whether the panel
        // was destroyed; the Ref turns false.
        const engine::Ref<engine::GameObject> panel = shown.panel;
        Press(shown);
        EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
        EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
        EXPECT_FALSE(panel);
        // Stops this pass's sound so that it cannot satisfy the next pass's check.
        Silence();
    }
}

TEST_F(TutorialWindowsTest, TheLessonHoldsOffTheBackKeyAndTapsUntilReadThenSetsItsFlag) {
    struct Case {
        int flag;
        bool roomFlagAfter;
    };
    // The second pass has no flag to set, so the room flag must stay false.
    for (const Case c : {Case{Flag::RoomTutorial, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.flag);
        engine::Task<void> task = AppUtil::ShowTutorialDialogAsync(112, c.flag);
        Frame();
        const Shown shown = Find();
        ASSERT_NE(shown.panel, nullptr);
        const engine::Ref<engine::GameObject> panel = shown.panel;
        EXPECT_TRUE(AppUtil::IsShowingTutorialDialog());
        // Not a "UiPanel": the back key finds nothing to close.
        EXPECT_NE(panel->tag(), PanelBuilder::kPanelTag);
        EXPECT_FALSE(PanelBuilder::CloseNewestPanel());
        // A tap outside the window must not close it; the panel is still there and the task still
        // pending a frame later.
        TapBeside();
        Frame();
        ASSERT_TRUE(panel);
        EXPECT_EQ(task.Status(), engine::TaskStatus::Pending);
        Press(shown);
        EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
        EXPECT_FALSE(AppUtil::IsShowingTutorialDialog());
        EXPECT_EQ(Save()->IsProgressFlag(Flag::RoomTutorial), c.roomFlagAfter);
        // The first pass set this flag. It is cleared so that the second pass shows its own
        // effect.
        Save()->SetProgressFlag(Flag::RoomTutorial, false, false);
        Silence();
    }
}

TEST_F(TutorialWindowsTest, ASequencePagesInOneWindowAndAPageWithoutPictureHidesTheLastOne) {
    engine::Task<void> task = AppUtil::ShowTutorialDialogsAsync(TutorialIds::RoomTutorial1(), Flag::RoomTutorial);
    Frame();
    const Shown first = Find();
    ASSERT_NE(first.picture, nullptr);
    // Keeps hold of the first page's picture object, since the next page hides that object instead
    // of destroying it.
    const engine::Ref<engine::GameObject> picture = first.picture->gameObject();

    Press(first);
    // Row 111: no picture, no size of its own.
    const Shown second = Find();
    // The same window object is reused, so paging changes its size and contents in place.
    EXPECT_EQ(second.window, first.window);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_VEC2_EQ(second.window->sizeDelta(), Vector2(600, 400));
    EXPECT_VEC2_EQ(second.text->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(second.window->GetComponentInChildren<engine::Text>()->text(), RowText(111));
    EXPECT_EQ(task.Status(), engine::TaskStatus::Pending);
    // Two pages read out of three: the flag has to wait for the last one.
    EXPECT_FALSE(Save()->IsProgressFlag(Flag::RoomTutorial));

    Press(second);
    EXPECT_EQ(Find().window->GetComponentInChildren<engine::Text>()->text(), RowText(112));
    // The third press ends the sequence: the task succeeds, the window goes and the flag is set.
    Press(Find());
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(Find().check, nullptr);
    EXPECT_TRUE(Save()->IsProgressFlag(Flag::RoomTutorial));
}

TEST_F(TutorialWindowsTest, APanelDestroyedFromOutsideEndsTheTaskCancelledWithoutItsFlag) {
    engine::Task<void> task = AppUtil::ShowTutorialDialogsAsync(TutorialIds::RoomTutorial2(), Flag::RoomTutorial2);
    Frame();
    Press(Find());
    // One page has been read and another is open when the panel goes. The task must neither hang
    // nor count the lesson as read.
    engine::Object::Destroy(Find().panel);
    Frame();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    EXPECT_FALSE(AppUtil::IsShowingTutorialDialog());
    EXPECT_FALSE(Save()->IsProgressFlag(Flag::RoomTutorial2));
}

TEST_F(TutorialWindowsTest, TheTutorialTestsReadTheMixTicketAndTheExpansionFlags) {
    // The ticket is found by its type, so the test does not depend on its id.
    const ItemOds* ticket = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; });
    ASSERT_NE(ticket, nullptr);
    EXPECT_FALSE(AppUtil::IsFinishedTutorial());
    Save()->AddItem(ticket->ItemId(), 1, false);
    EXPECT_TRUE(AppUtil::IsFinishedTutorial());
    // Obtained once is enough: none left still counts.
    Save()->SetItem(ticket->ItemId(), 0, false);
    EXPECT_TRUE(AppUtil::IsFinishedTutorial());

    struct Case {
        bool expanded;
        bool roomSeen;
        bool expected;
    };
    // All four combinations: the answer is true only with the garden expanded and the room lesson
    // not yet seen.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false},
                         Case{false, true, false}}) {
        Save()->SetProgressFlag(Flag::ExpandGarden, c.expanded, false);
        Save()->SetProgressFlag(Flag::RoomTutorial, c.roomSeen, false);
        EXPECT_EQ(AppUtil::IsExpandTutorial(), c.expected) << c.expanded << c.roomSeen;
    }
}

}  // namespace
}  // namespace LocalApplication::dialog_test
