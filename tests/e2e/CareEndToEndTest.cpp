// Care of the favourite space's creature, from the program's start in the
// everyday garden: the care kept with End, thrown away with Back, and left
// through the picture book. Each run starts from the same save; the file is
// read back with savetool and the pictures are kept under pictures/.
#include "e2e/CareSaves.h"
#include "e2e/EndToEnd.h"
#include "e2e/SaveQueries.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace care = CareSaves;
using SaveQueries::ItemCount;

// Window points of the garden's menu and of the care screen.
constexpr Point kFavourite{370, 540};     // the creature on the favourite space
constexpr Point kCareButton{352, 328};    // the menu's comb
constexpr Point kLongBloom{158, 557};     // hole 0 on the care board
constexpr Point kFreeHole{210, 560};      // hole 2
constexpr Point kFirstCell{155, 112};     // the planting window's first flower
constexpr Point kBookButton{235, 527};    // beside the name label of hole 0
constexpr Point kEnd{400, 750};
constexpr Point kBack{48, 750};
constexpr Point kYes{295, 460};
// The care screen's upper half, where the large creature stands.
constexpr EndToEnd::Box kCreatureView{0, 0, 450, 460};

// Frames shared by the runs: the garden is in by 250, care by 330.
constexpr int kMenuTap = 260, kCareTap = 300, kSelectTap = 340, kCutTap = 350, kSecondCutTap = 360;

// The creature's records and the held tulips are as the fixture had them.
void ExpectCareUntouched(const json& save, const json& before) {
    const json* creature = SaveQueries::CreatureRecord(save, 0);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ((*creature)["Flowers"], (*SaveQueries::CreatureRecord(before, 0))["Flowers"]);
    EXPECT_EQ(ItemCount(save, care::kTulipItem), care::kHeldTulips);
}

using TapFn = void (*)(std::vector<std::string>&, Point, int);

// From the title into care through the favourite space's menu.
void IntoCare(std::vector<std::string>& arguments, TapFn tap, Point title, int titleFrame) {
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    tap(arguments, title, titleFrame);
    tap(arguments, kFavourite, kMenuTap);
    tap(arguments, kCareButton, kCareTap);
}

bool Visited(const std::string& log, const std::string& scene) {
    return log.find("switched to \"" + scene + "\"") != std::string::npos;
}
// The scene was switched to at least twice.
bool Revisited(const std::string& log, const std::string& scene) {
    const std::string line = "switched to \"" + scene + "\"";
    return log.find(line) != log.rfind(line);
}

TEST_F(EndToEnd, CareKeptWithEndReachesTheGardenAndTheFile) {
    Install(care::CareGarden(NewGame()));
    auto arguments = Offline(560);
    IntoCare(arguments, &AddTap, kTitle, kTitleTapFrame);
    AddTap(arguments, kLongBloom, kSelectTap);
    AddTap(arguments, kLongBloom, kCutTap);
    AddTap(arguments, kLongBloom, kSecondCutTap);
    AddTap(arguments, kFreeHole, 380);
    AddTap(arguments, kFirstCell, 400);
    AddTap(arguments, kEnd, 420);
    AddTap(arguments, kYes, 440);
    const auto shots = AddScreenshots(arguments, "care-kept", {330, 435, 550});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Visited(run.log, "Preview"));
    EXPECT_TRUE(Revisited(run.log, "Garden")) << "back in the garden";
    for (const char* sound : {"se13_cut", "se03_kettei"}) EXPECT_TRUE(Plays(run, sound)) << sound;

    const json save = DecodeSave(Main());
    const json* creature = SaveQueries::CreatureRecord(save, 0);
    ASSERT_NE(creature, nullptr);
    const json& flowers = (*creature)["Flowers"];
    ASSERT_TRUE(flowers.contains("0"));
    EXPECT_EQ(flowers["0"].value("Length", 0), 1) << "long, cut twice: short";
    ASSERT_TRUE(flowers.contains("2")) << "the tulip planted in hole 2";
    EXPECT_EQ(flowers["2"].value("FlowerIdCore", -1), care::kTulip);
    EXPECT_EQ(flowers["2"].value("GrowthedType", -1), 2);
    EXPECT_EQ(ItemCount(save, care::kTulipItem), care::kHeldTulips - 1);

    const auto inCare = Shot(shots, 330), garden = Shot(shots, 550);
    ASSERT_TRUE(inCare && garden);
    EXPECT_GT(Changed(*inCare, *garden, kCreatureView), 0.3) << "the garden again";
}

TEST_F(EndToEnd, CareDiscardedWithBackLeavesTheFileAsItWas) {
    const json before = care::CareGarden(NewGame());
    Install(before);
    auto arguments = Offline(480);
    IntoCare(arguments, &AddTap, kTitle, kTitleTapFrame);
    AddTap(arguments, kLongBloom, kSelectTap);
    AddTap(arguments, kLongBloom, kCutTap);
    AddTap(arguments, kBack, 380);
    AddTap(arguments, kYes, 400);
    AddScreenshots(arguments, "care-discarded", {370, 470});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Plays(run, "se13_cut")) << "the cut was made";
    EXPECT_TRUE(Plays(run, "se04_cancel"));

    ExpectCareUntouched(DecodeSave(Main()), before);
}

TEST_F(EndToEnd, CareLeftThroughThePictureBookWritesNothing) {
    const json before = care::CareGarden(NewGame());
    Install(before);
    auto arguments = Offline(620);
    IntoCare(arguments, &AddTap, kTitle, kTitleTapFrame);
    AddTap(arguments, kLongBloom, kSelectTap);
    AddTap(arguments, kLongBloom, kCutTap);
    // Select it again for its label, then its book button.
    AddTap(arguments, kLongBloom, 370);
    AddTap(arguments, kBookButton, 390);
    AddKey(arguments, "Escape", 460);  // back from the card
    AddTap(arguments, kBack, 530);
    AddTap(arguments, kYes, 550);
    AddScreenshots(arguments, "care-left", {440, 520, 610});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Visited(run.log, "Illustration"));
    EXPECT_TRUE(Revisited(run.log, "Preview")) << "care again";
    EXPECT_TRUE(Revisited(run.log, "Garden")) << "out by Back";

    ExpectCareUntouched(DecodeSave(Main()), before);
}

}  // namespace
}  // namespace e2e
