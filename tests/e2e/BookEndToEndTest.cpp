// The picture book as a player reaches it from the everyday garden: the
// field creature's menu opens its own card, and back returns to the garden;
// the feed box's balloon opens the flower tab's grid, a known flower's cell
// opens its card among the detail pages, back shows the grid again and a
// second back returns to the garden.
// One run on the manual clock; the pictures are kept under pictures/.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"

namespace e2e {
namespace {

namespace saves = GardenSaves;
using nlohmann::json;

// Window points of the small garden and of what it opens.
constexpr Point kFieldCreature{105, 480};  // the creature standing on plot 0
constexpr Point kBookButton{356, 286};    // the menu's last button
constexpr Point kFeedBox{225, 585};
constexpr Point kBalloonBook{225, 506};    // the balloon's picture-book button
constexpr Point kFirstCell{143, 275};        // the flower grid's first cell: the tulip
// The middle of the screen, where the grid and the cards stand.
constexpr EndToEnd::Box kBookArea{60, 200, 390, 600};

// Frames of the run.
constexpr int kGardenShot = 260, kMenuTap = 270, kBookTap = 300, kCardShot = 360, kCardBack = 370;
constexpr int kBackShot = 430, kFeedBoxTap = 450, kBalloonTap = 480, kGridShot = 540, kCellTap = 550;
constexpr int kPagesShot = 600, kPagesBack = 610, kGridAgainShot = 650, kGridBack = 660, kLastFrame = 730;

// The creature's kind on plot 0, and the tulip kind its flowers are of.
constexpr int kFieldKind = 2;
constexpr int kTulipKind = 1000;

json BookGarden(json save) {
    save = saves::CreatureGarden(std::move(save));
    saves::PlantCreature(save, 1, kFieldKind, 0, 0, {{"0", saves::Flower(1, saves::kToday - 1, saves::kToday)}});
    // The player has met the creature's kind and seen the tulip bloom.
    save["CollectionDataCore"][std::to_string(kFieldKind)] = {{"$type", "CollectionDataCore"}, {"ComeCount", 1}};
    save["BlossomedDataCore"][std::to_string(kTulipKind)] = {{"$type", "BlossomedDataCore"}, {"IsNewCore", false}};
    return save;
}

TEST_F(EndToEnd, IllustrationOpensFromTheCreatureMenuAndTheFeedBoxAndBackReturnsToTheGarden) {
    Install(BookGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kFieldCreature, kMenuTap);
    AddTap(arguments, kBookButton, kBookTap);
    AddKey(arguments, "Escape", kCardBack);
    AddTap(arguments, kFeedBox, kFeedBoxTap);
    AddTap(arguments, kBalloonBook, kBalloonTap);
    AddTap(arguments, kFirstCell, kCellTap);
    AddKey(arguments, "Escape", kPagesBack);
    AddKey(arguments, "Escape", kGridBack);
    const auto shots = AddScreenshots(arguments, "book",
                                      {kGardenShot, kCardShot, kBackShot, kGridShot, kPagesShot, kGridAgainShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    const auto lines = run.SceneLines();
    int books = 0, gardens = 0;
    for (const auto& line : lines) {
        books += line == "switched to \"Illustration\"";
        gardens += line == "switched to \"Garden\"";
    }
    EXPECT_EQ(books, 2) << run.log;
    EXPECT_EQ(gardens, 3) << "the start and the two ways back";

    const auto garden = Shot(shots, kGardenShot), card = Shot(shots, kCardShot), back = Shot(shots, kBackShot),
               grid = Shot(shots, kGridShot), pages = Shot(shots, kPagesShot), gridAgain = Shot(shots, kGridAgainShot);
    ASSERT_TRUE(garden && card && back && grid && pages && gridAgain);
    EXPECT_GT(Changed(*garden, *card, kBookArea), 0.3) << "the creature's card over the book's page";
    EXPECT_LT(Changed(*garden, *back, kBookArea), 0.1) << "the garden again";
    EXPECT_GT(Changed(*grid, *pages, kBookArea), 0.2) << "the tulip's card in place of the grid";
    EXPECT_LT(Changed(*grid, *gridAgain, kBookArea), 0.05) << "the same grid again";
}

}  // namespace
}  // namespace e2e
