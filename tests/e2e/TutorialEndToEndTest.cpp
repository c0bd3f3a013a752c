// The new player's lesson as a player plays it, by taps and drags alone:
// the pattern choice, the first sowing, the arrival and the bloom, the
// cutting, the menu into the shop (selling, buying two small seeds, going
// back), the second sowing and the end windows, then "Loading" and the
// everyday garden. Also a run stopped after the first sowing and started
// again, and the room guidance of an expanded garden.
// Runs are offline on the manual clock with a fixed random seed, so every
// draw repeats; saves are read back with savetool.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"
#include "e2e/SaveQueries.h"

namespace e2e {
namespace {

using nlohmann::json;

// The checks of lesson windows: one of 400 units high, one of 420, and one
// with a picture.
constexpr Point kCheck{225, 462}, kTallCheck{225, 471}, kPictureCheck{225, 574};
constexpr Point kMenuButton{392, 742};
// The title's tap and the terms' agreement, as the fixture's first run has
// them.
constexpr Point kTitleTap{225, 400}, kAgreeTap{291, 544};
// The two plots of the small garden and the seed list's first and second
// cells.
constexpr Point kPlot0{110, 530}, kPlot1{190, 530};
constexpr Point kFirstSeedCell{160, 320}, kSecondSeedCell{225, 320};

struct Step {
    Point at;
    int frame;
    Point to{-1, -1};  // a drag's end
    int frames = 0;    // a drag's length
};

// From the title to the first sowing's last seed.
const std::vector<Step> kToFirstSowing = {
    {kTitleTap, 110}, {kAgreeTap, 140},
    // Welcome windows, then the three samples walk in; the middle one.
    {kCheck, 250}, {kCheck, 275}, {kPictureCheck, 300}, {kCheck, 330}, {kCheck, 355},
    {kCheck, 700}, {kCheck, 730}, {{230, 480}, 770}, {{290, 490}, 800} /* yes */, {kCheck, 840},
    // Sowing: a plot opens the seed list, its two windows, a seed each.
    {kCheck, 870}, {kPlot0, 900}, {kCheck, 930}, {kPictureCheck, 960}, {kFirstSeedCell, 1000},
    {kPlot1, 1060}, {kFirstSeedCell, 1100}};

// From the arrival to the end windows.
const std::vector<Step> kToTheEnd = {
    // The arrival and the bloom, then the cutting: the own creature, the
    // scissors, one stroke over both backs, the back button.
    {kCheck, 1270}, {kCheck, 1380}, {kCheck, 1420}, {kPictureCheck, 1450}, {kCheck, 1480},
    {{105, 495}, 1540}, {{162, 232}, 1590}, {{70, 445}, 1690, {240, 445}, 30}, {{34, 766}, 1810},
    {kCheck, 1890}, {kCheck, 1920}, {kCheck, 1950}, {kCheck, 1980},
    // The menu's shop entry.
    {kMenuButton, 2020}, {{286, 360}, 2080},
    // Selling: the sell tab, a clover dragged onto the keeper, then the
    // rest through the clover's detail (sell, all, yes) and its close.
    {{364, 766}, 2310}, {kPictureCheck, 2350}, {{57, 390}, 2420, {140, 170}, 20}, {kTallCheck, 2570},
    {{57, 390}, 2610}, {{278, 474}, 2660}, {{350, 400}, 2720}, {{302, 468}, 2770}, {{230, 516}, 2880},
    // Buying: the item tab, the small seed, plus one, silver, its check.
    {kTallCheck, 2990}, {{88, 766}, 3060}, {{135, 320}, 3130}, {{296, 477}, 3190}, {{348, 570}, 3250},
    {{300, 466}, 3380},
    // Back to the garden.
    {kTallCheck, 3430}, {{40, 40}, 3480},
    // The second sowing: only the small seed's cell sows.
    {kCheck, 3560}, {kPlot0, 3600}, {kSecondSeedCell, 3670}, {kPlot1, 3720}, {kSecondSeedCell, 3770},
    // The end windows, the rewards, the last windows.
    {kCheck, 3800}, {kTallCheck, 3830}, {kTallCheck, 3860}, {kCheck, 3890}, {kTallCheck, 3920},
    {kTallCheck, 3950}, {kTallCheck, 4010}, {kCheck, 4040}, {kCheck, 4070}};

std::string PointText(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The steps as the program's scripted taps and drags.
void AddSteps(std::vector<std::string>& arguments, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        const std::string at = "@" + std::to_string(s.frame);
        if (s.frames > 0) {
            arguments.insert(arguments.end(),
                             {"--drag", PointText(s.at) + ":" + PointText(s.to) + at + "+" + std::to_string(s.frames)});
        } else {
            arguments.insert(arguments.end(), {"--tap", PointText(s.at) + at});
        }
    }
}

// The record of the creature the plot was sown for, or null.
const json* PlotCreature(const json& save, int field) {
    const json& plot = save["FieldDataCore"][std::to_string(field)];
    if (!plot.is_object() || !plot["CharaHashCore"].is_object()) return nullptr;
    return SaveQueries::CreatureRecord(save, plot["CharaHashCore"].value("DataIdCore", -1));
}

bool Bloomed(const json& save, int field) {
    const json* record = PlotCreature(save, field);
    return record && !(*record)["Flowers"].empty();
}

// Every flower of the plot's creature grew from that feed.
bool GrewFrom(const json& save, int field, int feedItem) {
    if (!Bloomed(save, field)) return false;
    for (const auto& [hole, flower] : (*PlotCreature(save, field))["Flowers"].items())
        if (flower.value("FeedIdCore", -1) != feedItem) return false;
    return true;
}

// The paper of the lesson windows.
constexpr engine::Color32 kWindowPaper{251, 241, 220, 255};

constexpr int kMixTicket = 30, kBasketGoods = 5071, kSmallSeedItem = 1001;
// 40 to start, ten clovers at 2, two small seeds at 20, 300 at the end.
constexpr int kSilverAfter = 40 + 10 * 2 - 2 * 20 + 300;

TEST_F(EndToEnd, TutorialPlaysThroughFromTheTitleToTheEverydayGarden) {
    constexpr int kEnd = 4190;
    auto arguments = Offline(kEnd);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddSteps(arguments, kToFirstSowing);
    AddSteps(arguments, kToTheEnd);
    // Every step, for the eye: samples, choice, sowing, the list, bloom,
    // cutting, the menu, selling, buying, back, the second sowing, the end.
    constexpr int kSowing = 880;
    const auto shots = AddScreenshots(arguments, "tutorial",
                                      {720, 780, kSowing, 1030, 1345, 1630, 1750, 1830, 2060, 2130, 2400, 2750,
                                       3170, 3230, 3460, 3640, 3845, 3990, kEnd - 10});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::vector<std::string> scenes = run.SceneLines();
    const std::vector<std::string> expected = {"switched to \"Title\"", "switched to \"Loading\"",
                                               "switched to \"Garden\"", "switched to \"Shop\"",
                                               "switched to \"Garden\"", "switched to \"Loading\"",
                                               "switched to \"Garden\""};
    std::vector<std::string> switched;
    for (const std::string& line : scenes)
        if (line.starts_with("switched")) switched.push_back(line);
    EXPECT_EQ(switched, expected) << run.log;

    const json save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("Silver", -1), kSilverAfter);
    EXPECT_EQ(SaveQueries::ItemCount(save, kMixTicket), 1) << "the makeover ticket";
    EXPECT_EQ(SaveQueries::ItemCount(save, kBasketGoods), 1) << "the garden basket";
    EXPECT_EQ(SaveQueries::ItemCount(save, kSmallSeedItem), 0) << "both small seeds sown";
    EXPECT_GE(save.value("MixHedgehogPattern", -1), 0) << "the own creature's pattern";
    for (int field : {0, 1}) EXPECT_TRUE(GrewFrom(save, field, kSmallSeedItem)) << "plot " << field;

    // The first sowing lights the two plots of bare earth of the small
    // garden.
    const auto sowing = Shot(shots, kSowing);
    ASSERT_TRUE(sowing);
    const int earth = Count(*sowing, {40, 480, 260, 580}, [](engine::Color32 c) {
        return c.r > 150 && c.r < 200 && c.g > 90 && c.g < 130 && c.b > 50 && c.b < 90;
    });
    EXPECT_GT(earth, 400) << "the plots under the light";
}

TEST_F(EndToEnd, TutorialStoppedAfterTheFirstSowingResumesWithTheArrival) {
    auto first = Offline(1130);
    AddSteps(first, kToFirstSowing);
    ASSERT_EQ(Run(first).status, 0);
    const json sown = DecodeSave(Main());
    ASSERT_TRUE(sown.is_object());
    EXPECT_GE(sown.value("MixHedgehogPattern", -1), 0);
    for (int field : {0, 1}) EXPECT_FALSE(Bloomed(sown, field)) << "the seeds not yet eaten on plot " << field;

    // Started again: the title, "Loading", the garden; the creatures come
    // to the sown plots, bloom, and the bloom's window waits.
    auto again = Offline(420);
    AddTap(again, kTitle, kTitleTapFrame);
    const auto shot = AddScreenshot(again, "tutorial-resumed", 410);
    const Result run = Run(again);
    ASSERT_EQ(run.status, 0) << run.log;
    const json resumed = DecodeSave(Main());
    ASSERT_TRUE(resumed.is_object());
    for (int field : {0, 1}) EXPECT_TRUE(Bloomed(resumed, field)) << "the bloom on plot " << field;
    const auto picture = Picture(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(Near(Pixel(*picture, {100, 420}), kWindowPaper)) << "the bloom's window";
}

// An expanded garden whose room guidance has not run (progress flag 2
// clear).
json ExpandedBeforeTheRooms(json save) {
    save = GardenSaves::ExpandedGarden(std::move(save), 3);
    GardenSaves::SetFlags(save, GardenSaves::kExpandGarden);
    return save;
}

TEST_F(EndToEnd, TutorialGuidesAnExpandedGardenThroughTheMenuIntoARoomOnce) {
    Install(ExpandedBeforeTheRooms(NewGame()));
    constexpr int kEnd = 1000;
    auto arguments = Offline(kEnd);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    const std::vector<Step> steps = {
        {kTitleTap, 110}, {kTallCheck, 250}, {kCheck, 280},
        // The menu button, the menu's room entry, the chooser's first room.
        {kMenuButton, 330}, {{224, 360}, 400}, {{144, 360}, 620},
        // The room's own lesson, then the garden button.
        {kPictureCheck, 700}, {kCheck, 730}, {kCheck, 760}, {{47, 751}, 820}};
    AddSteps(arguments, steps);
    constexpr int kMenuLit = 300, kRoomEntryLit = 360, kChooserLit = 560, kRoomLesson = 680, kGardenAgain = 990;
    const auto shots =
        AddScreenshots(arguments, "room-guidance", {kMenuLit, kRoomEntryLit, kChooserLit, kRoomLesson, kGardenAgain});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("switched to \"Room\"")) << run.log;
    ASSERT_FALSE(run.SceneLines().empty());
    EXPECT_EQ(run.SceneLines().back(), "switched to \"Garden\"");

    const json save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    const auto word = static_cast<std::uint32_t>(save["Progress"].value("0", 0));
    EXPECT_NE(word & GardenSaves::kRoomTutorial, 0u) << "the room's lesson seen";

    // Lit: the menu button at the bottom right, then the room's lesson
    // window; back in the garden nothing is dimmed.
    const auto menuLit = Shot(shots, kMenuLit), lesson = Shot(shots, kRoomLesson), garden = Shot(shots, kGardenAgain);
    ASSERT_TRUE(menuLit && lesson && garden);
    EXPECT_GT(Brightness(Pixel(*menuLit, {392, 742})), Brightness(Pixel(*menuLit, {225, 600})) + 60)
        << "the light on the menu button";
    EXPECT_TRUE(Near(Pixel(*lesson, {100, 520}), kWindowPaper)) << "the room's lesson window";
    EXPECT_FALSE(Near(Pixel(*garden, {100, 420}), kWindowPaper)) << "no lesson back in the garden";
    EXPECT_GT(Brightness(Pixel(*garden, {225, 600})), Brightness(Pixel(*menuLit, {225, 600})) + 60)
        << "no cover over the garden";
}

}  // namespace
}  // namespace e2e
