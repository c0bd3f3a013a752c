// The background screen as a player reaches it from a garden not expanded
// yet: the menu's layout button, the garden picture of the layout popup,
// the screen's lesson, the expansion offer on the default background's
// cell, yes. The save holds the expansion and its price; the garden comes
// back wider with layout mode ended. One run on the manual clock.
#include "e2e/BackgroundSaves.h"
#include "e2e/EndToEnd.h"

namespace e2e {
namespace {

namespace bg = BackgroundSaves;
using nlohmann::json;

// Window points of the garden's menu, the layout popup and the screen.
constexpr Point kMenuButton{392, 742};
constexpr Point kLayoutButton{224, 415};
constexpr Point kBackgroundScreen{176, 398};
constexpr Point kLessonCheck{225, 470};
constexpr Point kExpandCell{60, 610};
constexpr Point kYes{295, 460};
// Where the layout window stands.
constexpr EndToEnd::Box kWindowArea{0, 490, 450, 800};

constexpr int kGardenShot = 320, kMenuTap = 330, kLayoutTap = 400, kScreenTap = 450, kScreenShot = 530;
constexpr int kLessonTap = 540, kCellTap = 570, kOfferShot = 595, kYesTap = 600, kLastFrame = 720;

TEST_F(EndToEnd, BackgroundLayoutPaysForTheExpansionAndTheGardenComesBackWider) {
    Install(bg::UnexpandedGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kMenuButton, kMenuTap);
    AddTap(arguments, kLayoutButton, kLayoutTap);
    AddTap(arguments, kBackgroundScreen, kScreenTap);
    AddTap(arguments, kLessonCheck, kLessonTap);
    AddTap(arguments, kExpandCell, kCellTap);
    AddTap(arguments, kYes, kYesTap);
    const auto shots = AddScreenshots(arguments, "background", {kGardenShot, kScreenShot, kOfferShot, kLastFrame});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Plays(run, "se05_buy")) << "the expansion's payment";

    const json save = DecodeSave(Main());
    EXPECT_EQ(save.value("Gold", -1), bg::kGold - bg::kExpandPrice);
    EXPECT_EQ(save.value("Silver", -1), bg::kSilver);
    EXPECT_NE(save["Progress"]["0"].get<std::int64_t>() & GardenSaves::kExpandGarden, 0) << "the garden expanded";

    const auto garden = Shot(shots, kGardenShot), screen = Shot(shots, kScreenShot), offer = Shot(shots, kOfferShot),
               end = Shot(shots, kLastFrame);
    ASSERT_TRUE(garden && screen && offer && end);
    EXPECT_GT(Changed(*garden, *screen, kWindowArea), 0.3) << "the layout window over the garden";
    EXPECT_GT(Changed(*screen, *offer, EndToEnd::Box{40, 280, 410, 480}), 0.3) << "the offer's question";
    EXPECT_GT(Changed(*screen, *end, kWindowArea), 0.3) << "layout mode ended";
}

}  // namespace
}  // namespace e2e
