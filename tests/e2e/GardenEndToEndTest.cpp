// The garden and the rooms as a player meets them, from the program's
// start: a new game's first garden, a day in the small garden after the
// lesson (a withered flower, a gift of gold, a present, the camera, the door
// to rooms 1 and 2 and back, the quit question), and an expanded garden on
// another background with both guests.
// Runs are offline on the manual clock; saves are made from a new game and
// read back with savetool; the pictures are kept under pictures/.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"

namespace e2e {
namespace {

namespace saves = GardenSaves;

// Window points of the garden's UI and of the windows it opens.
constexpr Point kDialogOk{225, 462};       // OK of a 600 x 400 dialog
constexpr Point kPictureWindowOk{225, 568};  // OK of a lesson window with a picture
constexpr Point kQuitNo{153, 462};
constexpr Point kQuitYes{296, 462};
constexpr Point kZoom{405, 123};
constexpr Point kDoor{47, 751};
constexpr Point kRoomOne{143, 358};  // the chooser's first tile
constexpr Point kNextRoom{420, 395};
constexpr Point kGardenButton{47, 751};  // the room's, where the garden keeps its door
// The stage between the top and bottom corner buttons.
constexpr EndToEnd::Box kStage{0, 160, 450, 690};
// The room's selector tile with its number.
constexpr EndToEnd::Box kRoomTile{185, 70, 270, 155};

TEST_F(EndToEnd, GardenOfANewGameIsTheSmallSpringGardenOfTheLesson) {
    auto arguments = FirstRun(360);
    // The small garden is one view wide: a drag moves nothing.
    AddDrag(arguments, {400, 560}, {40, 560}, 320, 15);
    const auto shots = AddScreenshots(arguments, "garden-new", {310, 360});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_FALSE(run.SceneLines().empty());
    EXPECT_EQ(run.SceneLines().back(), "switched to \"Garden\"");
    for (const std::string& sound : Sounds(run))
        if (sound.starts_with("bgm_")) EXPECT_EQ(sound, "bgm_main (loop)") << "the lesson has no guests' music";

    const auto garden = Shot(shots, 310), dragged = Shot(shots, 360);
    ASSERT_TRUE(garden && dragged);
    // Spring: blossoms in the trees above the fence.
    const int blossom = Count(*garden, {0, 60, 450, 330}, [](engine::Color32 c) {
        return c.r > 220 && c.g > 120 && c.g < 200 && c.b > 160 && c.b < 220;
    });
    EXPECT_GT(blossom, 800) << "pink blossoms of spring";
    // The lesson's pattern choice holds the plots back (its run shows
    // them at the first sowing).
    EXPECT_LT(Changed(*garden, *dragged, {0, 340, 450, 690}), 0.02) << "nothing to pan in the small garden";

    const auto save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("Gold", -1), 0) << "the lesson pays no gifts";
}

// The day after: the garden warns of the withered flower and teaches
// watering once, pays the gift of gold and shows the present button; the
// camera zooms and pans; the door leads to room 1, whose lesson sets its
// flag, the arrow to room 2 and the garden button back to the garden as it
// was left; the back key asks to quit, NO stays, YES quits with the day
// written to the save.
TEST_F(EndToEnd, GardenDayWarnsPaysZoomsPansVisitsTwoRoomsAndQuitsOnYes) {
    Install(saves::SmallGardenDay(NewGame()));
    auto arguments = Offline(1100);
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kDialogOk, 210);         // the withered warning
    AddTap(arguments, kPictureWindowOk, 250);  // watering, three lesson windows
    AddTap(arguments, kDialogOk, 290);
    AddTap(arguments, kDialogOk, 340);
    AddTap(arguments, kDialogOk, 390);  // the gift of gold
    AddTap(arguments, kZoom, 430);
    AddDrag(arguments, {350, 500}, {100, 400}, 455, 10);
    AddTap(arguments, kDoor, 490);
    AddTap(arguments, kRoomOne, 540);
    AddTap(arguments, kPictureWindowOk, 600);  // the room's three lesson windows
    AddTap(arguments, kDialogOk, 640);
    AddTap(arguments, kDialogOk, 680);
    AddTap(arguments, kNextRoom, 710);
    AddTap(arguments, kGardenButton, 790);
    AddKey(arguments, "Escape", 870);
    AddTap(arguments, kQuitNo, 900);
    AddKey(arguments, "Escape", 930);
    AddTap(arguments, kQuitYes, 960);
    const auto shots = AddScreenshots(arguments, "garden-day",
                                      {200, 240, 370, 420, 450, 480, 530, 580, 700, 770, 850, 890, 920});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("app quit at frame 961"), std::string::npos) << "YES quits right away\n" << run.log;
    const std::vector<std::string> lines = run.SceneLines();
    const std::vector<std::string> visit(lines.end() - std::min<std::size_t>(lines.size(), 6), lines.end());
    EXPECT_EQ(visit, (std::vector<std::string>{"request \"Room\" from \"Garden\" (history, fade 0.2 s / 0.2 s)",
                                               "switched to \"Room\"",
                                               "request \"Room\" from \"Room\" (no history, fade 0.2 s / 0.2 s)",
                                               "switched to \"Room\"",
                                               "request \"Garden\" from \"Room\" (history, fade 0.2 s / 0.2 s)",
                                               "switched to \"Garden\""}));

    const auto warning = Shot(shots, 200), lesson = Shot(shots, 240), gift = Shot(shots, 370),
               garden = Shot(shots, 420), zoomed = Shot(shots, 450), panned = Shot(shots, 480),
               chooser = Shot(shots, 530), roomOne = Shot(shots, 700), roomTwo = Shot(shots, 770),
               back = Shot(shots, 850), question = Shot(shots, 890), stayed = Shot(shots, 920);
    ASSERT_TRUE(warning && lesson && gift && garden && zoomed && panned && chooser && roomOne && roomTwo && back &&
                question && stayed);
    const auto dark = [](engine::Color32 c) { return Brightness(c) < 300; };
    const Box message{80, 330, 370, 400};
    // Each dialog dims the garden and carries its text.
    for (const auto* shot : {warning.get(), gift.get(), question.get()}) {
        EXPECT_LT(Brightness(Pixel(*shot, {225, 560})), Brightness(Pixel(*garden, {225, 560})));
        EXPECT_GT(Count(*shot, message, dark), 150) << "the dialog's text";
    }
    EXPECT_GT(Count(*lesson, {70, 220, 380, 420}, [](engine::Color32 c) { return c.r > 200 && c.g < 120 && c.b > 100; }),
              100)
        << "the lesson's picture (its pink arrow and flower)";
    // The present waits: its picture bobs over the button in the corner.
    EXPECT_GT(Count(*garden, {0, 0, 90, 90}, [](engine::Color32 c) { return c.r > 220 && c.g < 170 && c.b > 150; }), 40);
    EXPECT_GT(Changed(*garden, *zoomed, kStage), 0.2) << "the zoom step";
    EXPECT_GT(Changed(*zoomed, *panned, kStage), 0.2) << "the pan";
    const auto wood = [](engine::Color32 c) { return c.r > 200 && c.g > 160 && c.g < 210 && c.b > 100 && c.b < 160; };
    EXPECT_GT(Count(*chooser, {100, 320, 350, 480}, wood), 3000) << "the five wooden room tiles";
    EXPECT_GT(Count(*roomOne, kStage, wood), 40000) << "the room's wooden wall";
    EXPECT_GT(Changed(*roomOne, *roomTwo, kRoomTile), 0.05) << "the tile shows the other room's number";
    EXPECT_LT(Changed(*roomOne, *roomTwo, kStage), 0.02) << "both rooms have the default wall and floor";
    // The creature on its plot keeps moving (idles, blinks, turns); a pan or
    // zoom would change far more.
    EXPECT_LT(Changed(*panned, *back, kStage), 0.05) << "the garden's camera as it was left";
    EXPECT_LT(Changed(*panned, *stayed, kStage), 0.05) << "NO leaves the garden as it was";

    const auto sounds = Sounds(run);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se04_cancel"), 3) << "the back key, NO, the back key";
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "se03_kettei") << "YES is the last sound";
    const auto save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("Gold", -1), 100) << "compensation 2";
    EXPECT_EQ(save["Progress"].value(saves::kCompensationWord, 0), (1 << 1) | (1 << 2));
    EXPECT_TRUE(save["DailyDataCore"].value("CheckedWither", false));
    const auto flags = static_cast<std::uint32_t>(save["Progress"].value("0", 0));
    EXPECT_NE(flags & (1u << 23), 0u) << "the watering lesson seen";
    EXPECT_NE(flags & saves::kRoomTutorial, 0u) << "the room lesson seen";
}

// An expanded garden on the autumn background. On this day's rolls both
// guests come: the music changes to theirs, and a tap on each plays its
// cry; three minutes later nobody comes and the title's everyday music goes
// on.
TEST_F(EndToEnd, GardenExpandedOnAnotherBackgroundWithBothGuestsPlaysTheirMusicAndCries) {
    const auto expanded = saves::ExpandedGarden(NewGame(), 3);
    Install(expanded);
    auto arguments = Offline(380);
    // A draw that brings both guests today.
    arguments.insert(arguments.end(), {"--random-seed", "2"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddDrag(arguments, {400, 500}, {20, 500}, 270, 15);  // to the right end: Garuno
    AddTap(arguments, {335, 430}, 300);
    AddDrag(arguments, {20, 500}, {440, 500}, 310, 15);  // to the left end: Mivi
    AddDrag(arguments, {20, 500}, {440, 500}, 330, 15);
    AddTap(arguments, {125, 430}, 365);
    const auto shots = AddScreenshots(arguments, "garden-guests", {260, 295, 360});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Plays(run, "bgm_main_mivi_garuno (loop)")) << run.log;
    EXPECT_TRUE(Plays(run, "se_garuno"));
    EXPECT_TRUE(Plays(run, "se_nya"));

    const auto home = Shot(shots, 260), right = Shot(shots, 295), left = Shot(shots, 360);
    ASSERT_TRUE(home && right && left);
    EXPECT_GT(Changed(*home, *right, kStage), 0.2) << "the expanded garden pans";
    EXPECT_GT(Count(*right, {280, 370, 390, 480}, [](engine::Color32 c) {
                  return c.g > 170 && c.r < 170 && c.b < 140;
              }),
              500)
        << "Garuno, green, at its spot";
    EXPECT_GT(Count(*left, {70, 370, 180, 480}, [](engine::Color32 c) { return Brightness(c) > 700; }), 800)
        << "Mivi, mostly white, at its spot";
    const auto save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("CurrentBackground", -1), 3);

    // Three minutes later the rolls bring nobody.
    fs::remove_all(data);
    Install(saves::ExpandedGarden(NewGame(), 3));
    auto quiet = Offline(260, "2023-12-21T03:03:00Z");
    AddTap(quiet, kTitle, kTitleTapFrame);
    const Result alone = Run(quiet);
    ASSERT_EQ(alone.status, 0) << alone.log;
    ASSERT_TRUE(alone.Has("switched to \"Garden\""));
    for (const std::string& sound : Sounds(alone))
        if (sound.starts_with("bgm_")) EXPECT_EQ(sound, "bgm_main (loop)") << "the everyday music goes on";
}

}  // namespace
}  // namespace e2e
