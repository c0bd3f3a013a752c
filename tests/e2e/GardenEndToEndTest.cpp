// The garden as a player meets it, from the program's start: a new game's
// first garden, a day in the small garden after the lesson (a withered
// flower, a gift of gold, a present, the camera, the door and the quit
// question), and an expanded garden on another background with both guests.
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
constexpr Point kChooserClose{225, 523};
// The stage between the top and bottom corner buttons.
constexpr EndToEnd::Box kStage{0, 160, 450, 690};


TEST_F(EndToEnd, GardenOfANewGameIsTheSmallSpringGardenOfTheLesson) {
    auto arguments = FirstRun(360);
    // The small garden is one view wide: a drag moves nothing.
    AddDrag(arguments, {400, 560}, {40, 560}, 320, 15);
    const auto shots = AddScreenshots(arguments, "garden-new", {310, 360});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_FALSE(run.SceneLines().empty());
    EXPECT_EQ(run.SceneLines().back(), "switched to \"Garden\"");
    EXPECT_TRUE(Plays(run, "bgm_main (loop)")) << "the lesson's music";

    const auto garden = Shot(shots, 310), dragged = Shot(shots, 360);
    ASSERT_TRUE(garden && dragged);
    // Spring: blossoms in the trees above the fence.
    const int blossom = Count(*garden, {0, 60, 450, 330}, [](engine::Color32 c) {
        return c.r > 220 && c.g > 120 && c.g < 200 && c.b > 160 && c.b < 220;
    });
    EXPECT_GT(blossom, 800) << "pink blossoms of spring";
    // Two plots of bare earth before the expansion.
    const int earth = Count(*garden, kStage, [](engine::Color32 c) {
        return c.r > 150 && c.r < 200 && c.g > 90 && c.g < 130 && c.b > 50 && c.b < 90;
    });
    EXPECT_GT(earth, 1500) << "the plots";
    EXPECT_LT(Changed(*garden, *dragged, {0, 340, 450, 690}), 0.02) << "nothing to pan in the small garden";

    const auto save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("Gold", -1), 0) << "the lesson pays no gifts";
}

// The day after: the garden warns of the withered flower and teaches
// watering once, pays the gift of gold, shows the present button; the
// camera zooms and pans; the door opens the room chooser; the back key asks
// to quit, NO stays, YES quits with the day written to the save.
TEST_F(EndToEnd, GardenDayWarnsPaysZoomsPansOpensTheDoorAndQuitsOnYes) {
    Install(saves::SmallGardenDay(NewGame()));
    auto arguments = Offline(700);
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kDialogOk, 210);          // the withered warning
    AddTap(arguments, kPictureWindowOk, 250);   // watering, three lesson windows
    AddTap(arguments, kDialogOk, 290);
    AddTap(arguments, kDialogOk, 340);
    AddTap(arguments, kDialogOk, 390);          // the gift of gold
    AddTap(arguments, kZoom, 430);
    AddDrag(arguments, {350, 500}, {100, 400}, 455, 10);
    AddTap(arguments, kDoor, 490);
    AddTap(arguments, kChooserClose, 540);
    AddKey(arguments, "Escape", 560);
    AddTap(arguments, kQuitNo, 590);
    AddKey(arguments, "Escape", 620);
    AddTap(arguments, kQuitYes, 650);
    const auto shots =
        AddScreenshots(arguments, "garden-day", {200, 240, 370, 420, 450, 480, 530, 580, 610});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("app quit at frame 65"), std::string::npos) << "YES quits right away\n" << run.log;

    const auto warning = Shot(shots, 200), lesson = Shot(shots, 240), gift = Shot(shots, 370),
               garden = Shot(shots, 420), zoomed = Shot(shots, 450), panned = Shot(shots, 480),
               chooser = Shot(shots, 530), question = Shot(shots, 580), stayed = Shot(shots, 610);
    ASSERT_TRUE(warning && lesson && gift && garden && zoomed && panned && chooser && question && stayed);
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
    EXPECT_GT(Count(*chooser, {100, 320, 350, 480}, [](engine::Color32 c) {
                  return c.r > 200 && c.g > 160 && c.g < 210 && c.b > 100 && c.b < 160;
              }),
              3000)
        << "the five wooden room tiles";
    EXPECT_LT(Changed(*panned, *stayed, kStage), 0.02) << "NO leaves the garden as it was";

    const auto sounds = Sounds(run);
    // The chooser's close, the back key, NO and the back key again cancel;
    // YES is the last sound of the run.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se04_cancel"), 4);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "se03_kettei");
    const auto save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("Gold", -1), 100) << "compensation 2";
    EXPECT_EQ(save["Progress"].value(saves::kCompensationWord, 0), (1 << 1) | (1 << 2));
    EXPECT_TRUE(save["DailyDataCore"].value("CheckedWither", false));
    EXPECT_NE(static_cast<std::uint32_t>(save["Progress"].value("0", 0)) & (1u << 23), 0u) << "the watering lesson seen";
}

// An expanded garden on the autumn background. On this day's rolls both
// guests come: the music changes to theirs, and a tap on each plays its
// cry; three minutes later nobody comes and the title's everyday music goes
// on.
TEST_F(EndToEnd, GardenExpandedOnAnotherBackgroundWithBothGuestsPlaysTheirMusicAndCries) {
    const auto expanded = saves::ExpandedGarden(NewGame(), 3);
    Install(expanded);
    auto arguments = Offline(380);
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
    EXPECT_GT(Count(*left, {70, 370, 180, 480}, [](engine::Color32 c) { return Brightness(c) > 700; }), 1200)
        << "Mivi's white coat";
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
