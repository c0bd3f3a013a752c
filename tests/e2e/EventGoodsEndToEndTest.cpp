// Event goods in the garden as a player meets them: a marshmallow on a floor
// place draws a visiting group that sits on it for its stay; once the stay
// is over the treat has become a present, and a tap on it collects the
// group's rewards, one message each, and uses the treat up. The saves are
// read back with savetool; the pictures are kept under pictures/.
#include "e2e/EndToEnd.h"
#include "e2e/EventGoodsSaves.h"
#include "e2e/SaveQueries.h"

namespace e2e {
namespace {

namespace visit = EventGoodsSaves;
using nlohmann::json;

// Window points: the present on the marshmallow's place, the message's OK.
constexpr Point kPresent{90, 590};
constexpr Point kMessageOk{225, 492};
// The marshmallow's place, and the message window.
constexpr EndToEnd::Box kPlaceArea{0, 530, 200, 640};
constexpr EndToEnd::Box kMessageArea{60, 270, 390, 530};
// The message's picture of the reward.
constexpr EndToEnd::Box kRewardPicture{190, 280, 260, 360};

// The present's pink wrapping.
bool Wrapping(engine::Color32 c) { return c.r > 200 && c.g < 130 && c.b > 120; }

int Times(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST_F(EndToEnd, EventGoodsPresentIsCollectedWithOneMessagePerReward) {
    constexpr int kDropShot = 300, kPresentTap = 320, kFirstShot = 350, kFirstOk = 360, kSecondShot = 390;
    constexpr int kSecondOk = 400, kEndShot = 450, kLastFrame = 460;
    Install(visit::FinishedVisit(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kPresent, kPresentTap);
    AddTap(arguments, kMessageOk, kFirstOk);
    AddTap(arguments, kMessageOk, kSecondOk);
    const auto shots = AddScreenshots(arguments, "eventgoods-present", {kDropShot, kFirstShot, kSecondShot, kEndShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("switched to \"Garden\"")) << run.log;
    EXPECT_EQ(Times(Sounds(run), "se16_present"), 2) << "one message per reward";

    const json save = DecodeSave(Main());
    const int silver = save.value("Silver", -1) - visit::kSilver;
    EXPECT_GE(silver, visit::kSilverMin);
    EXPECT_LE(silver, visit::kSilverMax);
    const int ampoules = SaveQueries::ItemCount(save, visit::kAmpouleItem);
    EXPECT_GE(ampoules, 1);
    EXPECT_LE(ampoules, 2);
    EXPECT_EQ(SaveQueries::ItemCount(save, visit::kMarshmallowItem), 0) << "the treat is used up";
    EXPECT_FALSE(save["BackgroundDataCore"]["0"]["Goods"].contains(std::to_string(visit::kPlace)));
    EXPECT_FALSE(save["PlayingDataCore"].contains(std::to_string(visit::kPlace)));
    EXPECT_EQ(SaveQueries::CreatureRecord(save, visit::kVisitorRecord), nullptr) << "the visit is over";

    const auto drop = Shot(shots, kDropShot), first = Shot(shots, kFirstShot), second = Shot(shots, kSecondShot),
               end = Shot(shots, kEndShot);
    ASSERT_TRUE(drop && first && second && end);
    EXPECT_GT(Count(*drop, kPlaceArea, Wrapping), 400) << "the present on the place";
    EXPECT_LT(Count(*end, kPlaceArea, Wrapping), 40) << "nothing left on the place";
    EXPECT_GT(Changed(*drop, *first, kMessageArea), 0.5) << "the first message over the garden";
    EXPECT_GT(Changed(*first, *second, kRewardPicture), 0.1) << "the second reward's own picture";
    EXPECT_LT(Changed(*second, *end, kMessageArea), 0.9);
    EXPECT_GT(Changed(*second, *end, kMessageArea), 0.3) << "the garden again";
}

TEST_F(EndToEnd, EventGoodsDrawAVisitThatLeavesItsPresentAfterTheStay) {
    constexpr int kShot = 290, kLastFrame = 300;
    Install(visit::PlacedMarshmallow(NewGame()));

    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    const fs::path seated = AddScreenshot(arguments, "eventgoods-visit", kShot);
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    const json during = DecodeSave(Main());
    const json& slot = during["PlayingDataCore"][std::to_string(visit::kPlace)][0];
    ASSERT_TRUE(slot["CharaCore"].is_object()) << during["PlayingDataCore"].dump();
    const int record = slot["CharaCore"].value("DataIdCore", -1);
    const json* visitor = SaveQueries::CreatureRecord(during, record);
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->value("CharaIdCore", -1), visit::kVisitorKind);
    EXPECT_GT(slot.value("EndTimeCore", std::string()), std::string("2023-12-21T04:"));

    // Three hours later the group has gone and its present waits.
    auto later = Offline(kLastFrame, "2023-12-21T06:00:00Z");
    later.insert(later.end(), {"--random-seed", "7"});
    AddTap(later, kTitle, kTitleTapFrame);
    const fs::path left = AddScreenshot(later, "eventgoods-left", kShot);
    const Result next = Run(later);
    ASSERT_EQ(next.status, 0) << next.log;
    const json after = DecodeSave(Main());
    EXPECT_NE(SaveQueries::CreatureRecord(after, record), nullptr) << "kept until the present is collected";
    EXPECT_EQ(SaveQueries::ItemCount(after, visit::kMarshmallowItem), 1);

    const auto sitting = Picture(seated), present = Picture(left);
    ASSERT_TRUE(sitting && present);
    EXPECT_GT(Changed(*sitting, *present, kPlaceArea), 0.2) << "the visitors gone, the present in their place";
    EXPECT_GT(Count(*present, kPlaceArea, Wrapping), 400);
}

}  // namespace
}  // namespace e2e
