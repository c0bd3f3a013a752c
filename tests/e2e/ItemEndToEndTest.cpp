// The item scene as a player reaches it from the everyday garden: the menu's
// item button opens it on the flower tab with the flowers held, a flower's
// cell opens its detail, back closes the detail and a second back returns
// to the garden. One run on the manual clock; the pictures are kept under
// pictures/.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"

namespace e2e {
namespace {

namespace saves = GardenSaves;
using nlohmann::json;

// Window points (450 x 800) of the small garden, its menu and the item scene.
constexpr Point kMenuButton{392, 742};
constexpr Point kItemButton{143, 425};
constexpr Point kFirstCell{68, 222};
// The item scene's window, where the grid and the detail stand.
constexpr EndToEnd::Box kWindowArea{40, 150, 410, 600};

// Frames of the run.
constexpr int kGardenShot = 260, kMenuTap = 330, kMenuShot = 350, kItemTap = 360, kItemShot = 430, kCellTap = 440;
constexpr int kDetailShot = 470, kDetailBack = 480, kBackShot = 500, kSceneBack = 510, kLastFrame = 580;

// The flowers held: two tulips of two colours and three clovers.
json ItemGarden(json save) {
    save = saves::CreatureGarden(std::move(save));
    // The item scene's first-visit lesson is over.
    saves::SetFlags(save, saves::kCreatureLessons | (1u << 16));
    for (const auto& [item, count] : {std::pair{10001, 2}, std::pair{10002, 1}, std::pair{10052, 3}}) {
        save["ItemCore"].push_back(
            {{"$type", "ItemDataCore"}, {"ItemIdCore", item}, {"Count", count}, {"IsNewCore", false}});
    }
    return save;
}

TEST_F(EndToEnd, ItemOpensFromTheMenuShowsAFlowersDetailAndBackReturnsToTheGarden) {
    Install(ItemGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kMenuButton, kMenuTap);
    AddTap(arguments, kItemButton, kItemTap);
    AddTap(arguments, kFirstCell, kCellTap);
    AddKey(arguments, "Escape", kDetailBack);
    AddKey(arguments, "Escape", kSceneBack);
    const auto shots =
        AddScreenshots(arguments, "item", {kGardenShot, kMenuShot, kItemShot, kDetailShot, kBackShot, kLastFrame});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    const auto lines = run.SceneLines();
    int items = 0, gardens = 0;
    for (const auto& line : lines) {
        items += line == "switched to \"Item\"";
        gardens += line == "switched to \"Garden\"";
    }
    EXPECT_EQ(items, 1) << run.log;
    EXPECT_EQ(gardens, 2) << "the start and the way back";

    const auto garden = Shot(shots, kGardenShot), scene = Shot(shots, kItemShot), detail = Shot(shots, kDetailShot),
               back = Shot(shots, kBackShot), end = Shot(shots, kLastFrame);
    ASSERT_TRUE(garden && scene && detail && back && end);
    EXPECT_GT(Changed(*garden, *scene, kWindowArea), 0.3) << "the item window over the garden";
    EXPECT_GT(Changed(*scene, *detail, kWindowArea), 0.1) << "the flower's detail over the grid";
    EXPECT_LT(Changed(*scene, *back, kWindowArea), 0.05) << "the same grid again";
    EXPECT_LT(Changed(*garden, *end, kWindowArea), 0.1) << "the garden again";
}

}  // namespace
}  // namespace e2e
