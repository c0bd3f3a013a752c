// The shop as a player reaches it from the everyday garden: the menu's shop
// button opens the item tab, a seed's cell opens the buy dialog, silver buys
// one, the sell tab takes a clover dragged onto the keeper, back returns to
// the garden, and the menu's item button shows what is held. The save holds
// the purchase and the sale. One run on the manual clock; the pictures are
// kept under pictures/.
#include "e2e/EndToEnd.h"
#include "e2e/SaveQueries.h"
#include "e2e/ShopSaves.h"

namespace e2e {
namespace {

namespace shop = ShopSaves;
using nlohmann::json;

// Window points of the garden's menu, the shop and the item scene.
constexpr Point kMenuButton{392, 742};
constexpr Point kShopButton{284, 358};
constexpr Point kItemButton{143, 415};
constexpr Point kSmallSeedCell{135, 300};   // the item tab's first cell
constexpr Point kSilverBuy{348, 565};       // the buy dialog's silver button
constexpr Point kBoughtCheck{295, 462};     // the result's "check"
constexpr Point kSellTab{362, 765};
constexpr Point kCloverCell{55, 300};       // the sell tab's first cell
constexpr Point kKeeper{130, 150};
// The shop's window and the item scene's, where the lists stand.
constexpr EndToEnd::Box kWindowArea{40, 250, 410, 620};

// Frames of the run.
constexpr int kGardenShot = 320, kMenuTap = 330, kShopTap = 360, kShopShot = 400, kCellTap = 410;
constexpr int kDialogShot = 430, kSilverTap = 440, kCheckTap = 475, kSellTap = 500, kDrag = 540, kDragFrames = 20;
constexpr int kSoldShot = 580, kShopBack = 590, kMenuAgain = 650, kItemTap = 680, kItemShot = 740;
constexpr int kItemBack = 750, kLastFrame = 800;

TEST_F(EndToEnd, ShopBuysASeedForSilverTakesACloverOnTheKeeperAndTheItemSceneFollows) {
    Install(shop::ShopGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kMenuButton, kMenuTap);
    AddTap(arguments, kShopButton, kShopTap);
    AddTap(arguments, kSmallSeedCell, kCellTap);
    AddTap(arguments, kSilverBuy, kSilverTap);
    AddTap(arguments, kBoughtCheck, kCheckTap);
    AddTap(arguments, kSellTab, kSellTap);
    AddDrag(arguments, kCloverCell, kKeeper, kDrag, kDragFrames);
    AddKey(arguments, "Escape", kShopBack);
    AddTap(arguments, kMenuButton, kMenuAgain);
    AddTap(arguments, kItemButton, kItemTap);
    AddKey(arguments, "Escape", kItemBack);
    const auto shots =
        AddScreenshots(arguments, "shop", {kGardenShot, kShopShot, kDialogShot, kSoldShot, kItemShot, kLastFrame});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    std::vector<std::string> scenes;
    for (const auto& line : run.SceneLines()) {
        if (line.starts_with("switched to ")) scenes.push_back(line.substr(12));
    }
    const std::vector<std::string> expected = {"\"Title\"", "\"Loading\"", "\"Garden\"", "\"Shop\"",
                                               "\"Garden\"", "\"Item\"", "\"Garden\""};
    EXPECT_EQ(scenes, expected) << run.log;
    EXPECT_TRUE(Plays(run, "se05_buy")) << "the purchase and the sale";

    const json save = DecodeSave(Main());
    EXPECT_EQ(save.value("Silver", -1), shop::kSilver - shop::kSmallSeedPrice + shop::kCloverPrice);
    EXPECT_EQ(save.value("Gold", -1), shop::kGold);
    EXPECT_EQ(SaveQueries::ItemCount(save, GardenSaves::kSmallSeedItem), 5 + 1);
    EXPECT_EQ(SaveQueries::ItemCount(save, shop::kCloverItem), shop::kClovers - 1);

    const auto garden = Shot(shots, kGardenShot), shelves = Shot(shots, kShopShot), dialog = Shot(shots, kDialogShot),
               sold = Shot(shots, kSoldShot), items = Shot(shots, kItemShot), end = Shot(shots, kLastFrame);
    ASSERT_TRUE(garden && shelves && dialog && sold && items && end);
    EXPECT_GT(Changed(*garden, *shelves, kWindowArea), 0.3) << "the shop's shelves over the garden";
    EXPECT_GT(Changed(*shelves, *dialog, kWindowArea), 0.3) << "the buy dialog over the shelves";
    EXPECT_GT(Changed(*shelves, *sold, kWindowArea), 0.3) << "the sell tab in place of the shelves";
    EXPECT_GT(Changed(*garden, *items, kWindowArea), 0.3) << "the item window over the garden";
    EXPECT_LT(Changed(*garden, *end, kWindowArea), 0.1) << "the garden again";
}

}  // namespace
}  // namespace e2e
