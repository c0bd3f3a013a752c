// The background screens as a player reaches them from a garden not
// expanded yet: the menu's layout button, the garden picture of the layout
// popup, the screen's lesson, the expansion offer on the default
// background's cell, yes; the garden comes back wider with layout mode
// ended. Then, from the menu again, a background bought for silver and
// applied, a fence set bought for gold in the parts tab, and in the first
// room (its menu, layout) a wall of another family. Runs on the manual
// clock; the save is read at the end.
#include "e2e/BackgroundSaves.h"
#include "e2e/EndToEnd.h"
#include "e2e/SaveQueries.h"

namespace e2e {
namespace {

namespace bg = BackgroundSaves;
using nlohmann::json;

// Window points of the garden's menu, the layout popup and the screen.
constexpr Point kMenuButton{392, 742};
constexpr Point kLayoutButton{224, 415};
constexpr Point kBackgroundScreen{176, 398};
constexpr Point kLessonCheck{225, 475};
constexpr Point kExpandCell{60, 610};
constexpr Point kYes{295, 460};
// Where the layout window stands.
constexpr EndToEnd::Box kWindowArea{0, 490, 450, 800};

constexpr int kGardenShot = 320, kMenuTap = 330, kLayoutTap = 400, kScreenTap = 450, kScreenShot = 530;
// The screen's lesson has five pages, each taken with its check.
constexpr int kLessonTaps[] = {540, 575, 610, 645, 680};
constexpr int kCellTap = 720, kOfferShot = 745, kYesTap = 750, kLastFrame = 880;

TEST_F(EndToEnd, BackgroundLayoutPaysForTheExpansionAndTheGardenComesBackWider) {
    Install(bg::UnexpandedGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kMenuButton, kMenuTap);
    AddTap(arguments, kLayoutButton, kLayoutTap);
    AddTap(arguments, kBackgroundScreen, kScreenTap);
    for (const int frame : kLessonTaps) AddTap(arguments, kLessonCheck, frame);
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

// The rest of the decorating, after the expansion above.
constexpr Point kSecondCell{170, 610};
constexpr Point kFourthCell{385, 610};
constexpr Point kPartsTab{85, 510};
constexpr Point kSilverBuy{339, 481};  // the purchase window's buy buttons
constexpr Point kGoldBuy{204, 481};
constexpr Point kBoughtCheck{225, 470};
constexpr Point kLayoutDone{405, 755};
constexpr Point kDoor{45, 750};
constexpr Point kFirstRoom{142, 350};
// The room menu's layout button.
constexpr Point kRoomLayoutButton{225, 425};

TEST_F(EndToEnd, BackgroundLayoutBuysAndAppliesSceneryInTheGardenAndARoom) {
    Install(bg::UnexpandedGarden(NewGame()));
    constexpr int kEnd = 2030;
    auto arguments = Offline(kEnd);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    const std::pair<Point, int> taps[] = {
        {kTitle, kTitleTapFrame}, {kMenuButton, kMenuTap}, {kLayoutButton, kLayoutTap},
        {kBackgroundScreen, kScreenTap}, {kLessonCheck, kLessonTaps[0]}, {kLessonCheck, kLessonTaps[1]},
        {kLessonCheck, kLessonTaps[2]}, {kLessonCheck, kLessonTaps[3]}, {kLessonCheck, kLessonTaps[4]},
        {kExpandCell, kCellTap}, {kYes, kYesTap},
        // The background screen of the wider garden: maple garden for silver, applied.
        {kMenuButton, 860}, {kLayoutButton, 930}, {kBackgroundScreen, 980}, {kSecondCell, 1070},
        {kSilverBuy, 1110}, {kBoughtCheck, 1200}, {kSecondCell, 1230},
        // Its fences: the seaside set for gold.
        {kPartsTab, 1300}, {kExpandCell, 1360}, {kFourthCell, 1410}, {kGoldBuy, 1450}, {kYes, 1490},
        {kBoughtCheck, 1530},
        // The first room (its first lesson already seen, as the fixture says):
        // its layout screen, the brick wall.
        {kLayoutDone, 1580}, {kDoor, 1620}, {kFirstRoom, 1700}, {kMenuButton, 1800}, {kRoomLayoutButton, 1870},
        {kSecondCell, 1950}};
    for (const auto& [point, frame] : taps) AddTap(arguments, point, frame);
    constexpr int kPurchaseShot = 1100, kAppliedShot = 1295, kSetShot = 1440, kSetBoughtShot = 1575,
                  kRoomScreenShot = 1940;
    const auto shots = AddScreenshots(arguments, "decorating",
                                      {kPurchaseShot, kAppliedShot, kSetShot, kSetBoughtShot, kRoomScreenShot, kEnd});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    const json save = DecodeSave(Main());
    EXPECT_EQ(save.value("Gold", -1), bg::kGold - bg::kExpandPrice - bg::kSeasideSetPrice);
    EXPECT_EQ(save.value("Silver", -1), bg::kSilver - bg::kMaplePrice);
    EXPECT_EQ(save.value("CurrentBackground", -1), bg::kMaple);
    for (const int member : bg::kSetMembers) {
        EXPECT_EQ(SaveQueries::ItemCount(save, bg::kGardenPartsItem + member), 1) << member;
    }
    EXPECT_EQ(SaveQueries::ItemCount(save, bg::kGardenPartsItem + bg::kSeasideSet), 0) << "a set is never held";
    // The brick wall's family has two part slots; its parts start from
    // their defaults.
    const json& slots = save["RoomsCore"][0]["BackgroundDataCore"];
    ASSERT_TRUE(slots.is_array()) << slots.dump();
    ASSERT_EQ(slots.size(), 4u) << slots.dump();
    EXPECT_EQ(slots[1], bg::kBrickWall);
    EXPECT_EQ(slots[2], 0);
    EXPECT_EQ(slots[3], 0);

    const auto purchase = Shot(shots, kPurchaseShot), applied = Shot(shots, kAppliedShot),
               roomScreen = Shot(shots, kRoomScreenShot), end = Shot(shots, kEnd);
    ASSERT_TRUE(purchase && applied && roomScreen && end);
    EXPECT_GT(Changed(*purchase, *applied, EndToEnd::Box{100, 240, 350, 460}), 0.3) << "the window gone, the maple garden";
    EXPECT_GT(Changed(*roomScreen, *end, EndToEnd::Box{90, 0, 360, 470}), 0.3) << "the brick wall and stone floor";
}

}  // namespace
}  // namespace e2e
