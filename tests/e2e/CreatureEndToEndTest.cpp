// The creatures as a player meets them, from the program's start in the
// everyday small garden: a plot sown from the seed window brings a creature
// while the app is away, its flowers bloom while it is away again, the
// menu's cut takes every bloom into the items and the creature, left with
// nothing, leaves; then the feed box feeds the favourite space's creature
// the free seed, which grows on its back.
// One run on the manual clock with a fixed draw; the save is read back with
// savetool and the pictures are kept under pictures/.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"
#include "e2e/SaveQueries.h"

namespace e2e {
namespace {

namespace saves = GardenSaves;
using SaveQueries::CreatureRecord;
using SaveQueries::ItemCount;
using nlohmann::json;

// Window points of the small garden and of what it opens.
constexpr Point kPlot{100, 525};           // plot 0, left of the feed box
constexpr Point kFreeSeedCell{159, 318};   // the seed window's first cell: the everyday seed
constexpr Point kArrived{105, 480};        // the creature standing on plot 0
constexpr Point kCutButton{162, 228};      // the menu's third button
constexpr Point kFeedBox{225, 585};
constexpr Point kSeedTab{147, 442};        // the box's balloon: seeds
constexpr Point kFreeFeedCell{159, 195};   // the feed window's first seed
// Around plot 0 and the creature on it, and the favourite space's creature.
constexpr EndToEnd::Box kPlotArea{40, 400, 170, 540};
constexpr EndToEnd::Box kFavouriteBack{310, 500, 430, 600};
// The menu's balloon over the creature.
constexpr EndToEnd::Box kMenuArea{0, 200, 450, 420};

// Frames of the run.
constexpr int kSowTap = 270, kSeedTap = 300, kSownShot = 360;
constexpr int kFirstPause = 380;  // 40 minutes away: past the arrival time
constexpr int kArrivedShot = 640;
constexpr int kSecondPause = 700;  // 3 hours away: past every growth time
constexpr int kBloomShot = 940, kMenuTap = 960, kMenuShot = 990, kCutTap = 1000, kCreatureCutTap = 1030;
constexpr int kEndCutting = 1200;  // the back key ends the cutting mode
constexpr int kFeedBoxTap = 1400, kSeedTabTap = 1420, kFeedCellTap = 1480, kFeedShot = 1500, kCloseFeed = 1520;
constexpr int kFedShot = 1990, kLastFrame = 2000;

int PlotCreature(const json& save, int plot) {
    const auto& field = save["FieldDataCore"][std::to_string(plot)];
    if (!field.is_object() || !field["CharaHashCore"].is_object()) return -1;
    return field["CharaHashCore"].value("DataIdCore", -1);
}

TEST_F(EndToEnd, CreaturesArriveOnASownPlotBloomAreCutAndLeaveAndTheFeedBoxFeeds) {
    Install(saves::CreatureGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kPlot, kSowTap);
    AddTap(arguments, kFreeSeedCell, kSeedTap);
    arguments.insert(arguments.end(), {"--pause-at", std::to_string(kFirstPause) + ":2400"});
    arguments.insert(arguments.end(), {"--pause-at", std::to_string(kSecondPause) + ":10800"});
    AddTap(arguments, kArrived, kMenuTap);
    AddTap(arguments, kCutButton, kCutTap);
    AddTap(arguments, kArrived, kCreatureCutTap);
    AddKey(arguments, "Escape", kEndCutting);
    AddTap(arguments, kFeedBox, kFeedBoxTap);
    AddTap(arguments, kSeedTab, kSeedTabTap);
    AddTap(arguments, kFreeFeedCell, kFeedCellTap);
    AddKey(arguments, "Escape", kCloseFeed);
    const auto shots =
        AddScreenshots(arguments, "creatures", {kSownShot, kArrivedShot, kBloomShot, kMenuShot, kFeedShot, kFedShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    // Sowing, the blooms, the cut and the meal at the feed box (the creature
    // that came while the app was away stood there already grown).
    for (const char* sound : {"se09_tane", "se12_kaika", "se13_cut", "se_mogu"}) EXPECT_TRUE(Plays(run, sound)) << sound;

    const auto sown = Shot(shots, kSownShot), arrived = Shot(shots, kArrivedShot), bloomed = Shot(shots, kBloomShot),
               menu = Shot(shots, kMenuShot), feed = Shot(shots, kFeedShot), fed = Shot(shots, kFedShot);
    ASSERT_TRUE(sown && arrived && bloomed && menu && feed && fed);
    EXPECT_GT(Changed(*sown, *arrived, kPlotArea), 0.15) << "a creature stands on the sown plot";
    EXPECT_GT(Changed(*arrived, *bloomed, kPlotArea), 0.02) << "its sprouts have bloomed";
    EXPECT_GT(Changed(*bloomed, *menu, kMenuArea), 0.1) << "the creature's menu";
    EXPECT_GT(Changed(*fed, *feed, {0, 100, 450, 700}), 0.3) << "the feed window over the garden";

    const json save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    // Every bloom was cut into the items; with nothing left the creature went
    // and its plot is free again.
    EXPECT_EQ(PlotCreature(save, 0), -1);
    EXPECT_EQ(CreatureRecord(save, 1), nullptr) << "the creature that came has left";
    int cutBlooms = 0;
    for (const auto& item : save["ItemCore"]) {
        const int id = item.value("ItemIdCore", 0);
        if (id >= 10000) cutBlooms += item.value("Count", 0);
    }
    EXPECT_GE(cutBlooms, 1) << "cut blooms count up as items";
    EXPECT_EQ(ItemCount(save, saves::kSmallSeedItem), 5) << "the everyday seed costs nothing";

    // The favourite space's creature ate the free seed from the dish: a
    // growing plant fed from seed 0 (item 1000), the dish empty again.
    const json* favourite = CreatureRecord(save, 0);
    ASSERT_NE(favourite, nullptr);
    int fedPlants = 0;
    for (const auto& [hole, flower] : (*favourite)["Flowers"].items())
        if (flower.value("$type", "") == "GrowthDataCore" && flower.value("FeedIdCore", -1) == 1000) ++fedPlants;
    EXPECT_GE(fedPlants, 1);
    EXPECT_TRUE(save["FavoriteDataCore"]["Feeds"].empty());
    EXPECT_GT(Changed(*bloomed, *fed, kFavouriteBack), 0.01) << "the sprout on its back";
}

}  // namespace
}  // namespace e2e
