// The main menu as a player reaches it from the garden after the opening
// lesson: the corner button slides the menu up from below, its options
// button opens the options window, the back key closes it again, and the
// help button opens the help list, whose first title shows its page.
// One run on the manual clock; the pictures are kept under pictures/.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"

namespace e2e {
namespace {

namespace saves = GardenSaves;
using nlohmann::json;

// Window points of the garden's menu button and of what the menu opens.
constexpr Point kMenuButton{392, 742};
constexpr Point kOptionsButton{305, 497};  // row 3, right
constexpr Point kHelpButton{143, 578};     // row 4, left
constexpr Point kFirstHelpTitle{222, 301};
// The menu's frame once it is up, and the middle where the windows open.
constexpr EndToEnd::Box kMenuArea{90, 310, 360, 620};
constexpr EndToEnd::Box kWindowArea{80, 200, 370, 520};

// Frames of the run.
constexpr int kGardenShot = 250, kMenuTap = 260, kMenuShot = 290, kOptionsTap = 300, kOptionsShot = 330;
constexpr int kBack = 340, kClosedShot = 355, kHelpTap = 360, kHelpShot = 400, kTitleTap = 410, kPageShot = 450;
constexpr int kLastFrame = 460;

// After the lesson, with today's daily cards and the apologies already taken,
// so that nothing opens over the garden by itself.
json MenuGarden(json save) {
    saves::FinishTutorial(save, 0);
    saves::ReceiveCompensations(save, (1u << 1) | (1u << 2));
    save["DailyDataCore"]["DateCore"] = 20231220;  // the game day of kNow (days start at 05:00)
    save["DailyDataCore"]["CheckedLogin"] = true;
    save["DailyDataCore"]["CheckedWither"] = true;
    return save;
}

TEST_F(EndToEnd, MenuSlidesUpOpensTheOptionsAndTheHelpPages) {
    Install(MenuGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kMenuButton, kMenuTap);
    AddTap(arguments, kOptionsButton, kOptionsTap);
    AddKey(arguments, "Escape", kBack);
    AddTap(arguments, kHelpButton, kHelpTap);
    AddTap(arguments, kFirstHelpTitle, kTitleTap);
    const auto shots = AddScreenshots(arguments, "menu",
                                      {kGardenShot, kMenuShot, kOptionsShot, kClosedShot, kHelpShot, kPageShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.SceneLines().back(), "switched to \"Garden\"") << "the menu's windows load no scene";
    EXPECT_TRUE(Plays(run, "se01_sentaku")) << "the menu opens with the choice sound";
    EXPECT_TRUE(Plays(run, "se04_cancel")) << "the back key closes the options";

    const auto garden = Shot(shots, kGardenShot), menu = Shot(shots, kMenuShot), options = Shot(shots, kOptionsShot),
               closed = Shot(shots, kClosedShot), help = Shot(shots, kHelpShot), page = Shot(shots, kPageShot);
    ASSERT_TRUE(garden && menu && options && closed && help && page);
    EXPECT_GT(Changed(*garden, *menu, kMenuArea), 0.4) << "the menu's frame and buttons over the garden";
    EXPECT_GT(Changed(*menu, *options, kWindowArea), 0.3) << "the options window over the menu";
    EXPECT_LT(Changed(*menu, *closed, kMenuArea), 0.05) << "the menu again, as it was";
    EXPECT_GT(Changed(*menu, *help, kWindowArea), 0.3) << "the help list over the menu";
    EXPECT_GT(Changed(*help, *page, kWindowArea), 0.2) << "the first title's page in place of the list";
}

}  // namespace
}  // namespace e2e
