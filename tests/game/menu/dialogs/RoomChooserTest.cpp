/*
 * Opens the room chooser with AppUtil::OpenDoor and checks its layout, what a tap on a tile does
 * and how it treats a lesson's spotlight that is already showing. Without a filter, a tap sets
 * HedgehogScene::roomNumber and loads the "Room" scene; with one, the filter gets the room number
 * and its answer decides whether the chooser closes. Tiles are taken from the window's
 * "RoomButtons" child in order, so an index in Tiles is the room number, counted from 0. A new
 * save holds one room, so tests that need all five call AllRooms before opening.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unmask.h"
#include "game/core/SoundId.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/AppUtilDoor.h"
#include "game/menu/dialogs/RoomSelect.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/RichOutline.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

class RoomChooserTest : public DialogScene {
protected:
    // Opens the chooser and lets it grow to its full size.
    engine::RectTransform* Open(AppUtil::RoomFilter filter) {
        // An empty filter picks the overload without arguments, and with it the default choice
        // that opens the room.
        engine::RectTransform* window = filter ? AppUtil::OpenDoor(std::move(filter)) : AppUtil::OpenDoor();
        Frames(10);
        return window;
    }
    // Gives an empty list when the window has no "RoomButtons" child, so a test should check the
    // size before it relies on an index.
    static std::vector<RoomSelect*> Tiles(engine::RectTransform* window) {
        std::vector<RoomSelect*> tiles;
        engine::Transform* buttons = window->Find("RoomButtons");
        for (int i = 0; buttons && i < buttons->childCount(); ++i) {
            tiles.push_back(buttons->GetChild(i)->gameObject()->GetComponent<RoomSelect>());
        }
        return tiles;
    }
    // The window sits below the panel's root, and the root is what goes away when the chooser
    // closes.
    static engine::GameObject* PanelOf(engine::RectTransform* window) {
        return PanelBuilder::PanelRoot(window->parent()->gameObject());
    }
};

TEST_F(RoomChooserTest, FiveTilesInRowsOfThreeAndTwoUnderThePrompt) {
    // A save of one room reaches only the first row.
    engine::RectTransform* small = Open(nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_VEC2_EQ(small->sizeDelta(), Vector2(620, 400));
    // One room still fills the row of three tiles, at a height of 400.
    EXPECT_EQ(Tiles(small).size(), 3u);
    engine::Object::Destroy(PanelOf(small));
    Frame();

    AllRooms();
    engine::RectTransform* window = Open(nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(AppUtil::GetSelectRoomWindowHeight(), 540.0f);
    // The second row adds 140 to the height of 400, the same step as between the rows at -205 and
    // -345.
    EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(620, 540));

    auto* prompt = window->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), TextBuilder::MakeText("部屋を選択してください", true)->text());
    EXPECT_EQ(prompt->fontSize(), 30);
    EXPECT_EQ(prompt->color(), engine::Color::white());
    EXPECT_VEC2_EQ(Rect(prompt)->anchorMin(), Vector2(0.5f, 1));
    EXPECT_VEC2_EQ(Rect(prompt)->anchoredPosition(), Vector2(0, -50));
    auto* outline = prompt->GetComponent<RichOutline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->effectColor(), AppUtil::textColor);

    const std::vector<RoomSelect*> tiles = Tiles(window);
    // Measured from the middle of the window's top edge, with tiles 140 apart. The last two are
    // centred as a pair, at -70 and 70, not lined up with the columns above.
    const Vector2 places[] = {{-140, -205}, {0, -205}, {140, -205}, {-70, -345}, {70, -345}};
    ASSERT_EQ(tiles.size(), 5u);
    for (std::size_t room = 0; room < tiles.size(); ++room) {
        SCOPED_TRACE(room);
        EXPECT_EQ(tiles[room]->roomNumber(), static_cast<int>(room));
        EXPECT_VEC2_EQ(Rect(tiles[room])->anchorMin(), Vector2(0.5f, 1));
        EXPECT_VEC2_EQ(Rect(tiles[room])->anchorMax(), Vector2(0.5f, 1));
        EXPECT_VEC2_EQ(Rect(tiles[room])->anchoredPosition(), places[room]);
        // Rooms count from 0 but their pictures from 1: room 0 shows num_1.
        EXPECT_EQ(tiles[room]->numberImage->sprite()->name(), "num_" + std::to_string(room + 1));
    }
}

TEST_F(RoomChooserTest, TheDefaultChoiceOpensThatRoomAndClosesTheChooser) {
    AllRooms();
    engine::RectTransform* window = Open(nullptr);
    // The Ref turns false once its object is destroyed, so it can still be tested after the
    // chooser is gone.
    const engine::Ref<engine::GameObject> panel = PanelOf(window);
    Tap(Tiles(window)[2]->gameObject());
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
    EXPECT_EQ(HedgehogScene::roomNumber, 2);
    // Loading has already begun when the tap returns; the panel is gone a frame later, and the
    // scene switch is checked after 20 more frames.
    EXPECT_TRUE(SceneLoader::isLoading());
    Frame();
    EXPECT_FALSE(panel);
    Frames(20);
    EXPECT_EQ(switches, std::vector<std::string>{"Room"});
}

TEST_F(RoomChooserTest, AFilterThatRefusesKeepsTheChooserOpen) {
    AllRooms();
    std::vector<int> asked;
    engine::RectTransform* window = Open([&asked](int room) {
        asked.push_back(room);
        // Accepts room 4 alone, so the tap on room 1 is refused and the chooser must stay open for
        // the second tap.
        return room == 4;
    });
    const engine::Ref<engine::GameObject> panel = PanelOf(window);
    Tap(Tiles(window)[1]->gameObject());
    Frame();
    ASSERT_TRUE(panel);
    // -1 means no room was chosen; TearDown puts it back after each test.
    EXPECT_EQ(HedgehogScene::roomNumber, -1);
    Tap(Tiles(window)[4]->gameObject());
    Frame();
    EXPECT_FALSE(panel);
    EXPECT_EQ(asked, (std::vector<int>{1, 4}));
    // With a filter of its own the chooser loads nothing, even when the room is accepted.
    EXPECT_FALSE(SceneLoader::isLoading());
}

TEST_F(RoomChooserTest, ALessonsSpotlightMovesOntoTheFirstTileAndComesBackAfterwards) {
    auto lessonHole = std::make_shared<ImageBuilder>("circle", false);
    lessonHole->SetSize(100, 100);
    UnmaskBuilder lesson(lessonHole);
    const engine::Ref<engine::GameObject> lessonRoot = lesson.Show();
    const engine::Ref<engine::GameObject> lessonArrow = AppUtil::CreateTutorialArrow({0, 0}, nullptr);
    // The arrow gets the lesson tag before the chooser opens, because it has to be hidden at that
    // moment.
    lessonArrow->SetTag(AppUtil::kTutorialTag);
    AllRooms();

    // Called directly and not through Open, so that the lesson's hole and arrow are seen to be
    // hidden before a single frame has run.
    engine::RectTransform* window = AppUtil::OpenDoor([](int) { return true; });
    EXPECT_FALSE(lessonRoot->activeSelf());
    EXPECT_FALSE(lessonArrow->activeSelf());
    Frames(10);

    // The chooser's own spotlight: a hole over room 1, the tile grown by 20.
    engine::Unmask* hole = nullptr;
    for (engine::Unmask* u : engine::Object::FindObjectsOfType<engine::Unmask>()) {
        // Keeps only a hole under the window's parent, which rules out the lesson's own.
        if (u->transform()->IsChildOf(window->parent())) hole = u;
    }
    ASSERT_NE(hole, nullptr);
    RoomSelect* first = Tiles(window)[0];
    // The 20 is added to width and height, 10 on each side: a tile of 100 by 100 would get a hole
    // of 120 by 120.
    EXPECT_VEC2_EQ(Rect(hole)->sizeDelta(), Rect(first)->rect().size() + Vector2(20, 20));
    EXPECT_VEC2_EQ(ScreenCenter(hole->gameObject()), ScreenCenter(first->gameObject()));

    // The filter accepts every room, so this tap closes the chooser, and the lesson's hole and
    // arrow must be active again within three frames.
    Tap(first->gameObject());
    Frames(3);
    EXPECT_TRUE(lessonRoot->activeSelf());
    EXPECT_TRUE(lessonArrow->activeSelf());
}

}  // namespace
}  // namespace LocalApplication::dialog_test
