// The daily login card as a player meets it: the first garden opening of a
// new game day, once the time service has answered, shows the card with the
// days already stamped, stamps today's, grants its reward and offers to
// close the card. The card's last day starts the card again.
// One run against a loopback time service; the pictures are kept under
// pictures/.
#include <fstream>
#include <string>

#include "e2e/EndToEnd.h"
#include "e2e/LoginSaves.h"
#include "e2e/ScopedEnv.h"
#include "tools/timeserver/TimeServer.h"

namespace e2e {
namespace {

namespace saves = LoginSaves;

// The reward dialog's "カードをとじる", right of its two buttons.
constexpr Point kCloseCard{296, 469};
// The card over the middle of the screen.
constexpr EndToEnd::Box kCardArea{40, 120, 410, 640};
// Frames: the card is up with today's stamp, the reward dialog over it,
// the garden again.
constexpr int kCardShot = 200, kDialogShot = 290, kCloseTap = 300, kGardenShot = 340, kLastFrame = 360;
// Day 7 of the content's card: 10 gold.
constexpr int kDaySevenGold = 10;

TEST_F(EndToEnd, LoginCardOfTheCardsLastDayStampsDaySevenPaysAndStartsAgain) {
    const ScopedEnv zone("TZ", "Asia/Tokyo");
    // The service answers the run's own instant.
    tools::TimeServer server("/app/", [] { return tools::TimeServer::Answer{200, "2023-12-21T03:00:00.000"}; });
    ASSERT_GT(server.Start(), 0);
    const nlohmann::json before = saves::YesterdaysGarden(NewGame(), 6);
    Install(before);
    std::ofstream(data / "settings.json") << nlohmann::json{{"appServer", server.BaseUrl()}}.dump();

    std::vector<std::string> arguments = {"--headless", "--log", "--now", kNow, "--frames", std::to_string(kLastFrame),
                                          "--data-dir", data.string(), "--random-seed", "7"};
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kCloseCard, kCloseTap);
    const auto shots = AddScreenshots(arguments, "login", {kCardShot, kDialogShot, kGardenShot});
    const Result run = Run(arguments);
    server.Stop();
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_GE(server.requestCount(), 1);

    EXPECT_NE(run.log.find("LoginBonusPanel: card -1 stamps day 7 beside 6 earlier stamps"), std::string::npos)
        << run.log;
    EXPECT_TRUE(Plays(run, "se03_kettei")) << "the card opens";
    EXPECT_TRUE(Plays(run, "se12_kaika")) << "today's stamp";
    EXPECT_TRUE(Plays(run, "se01_sentaku")) << "カードをとじる";

    const nlohmann::json after = DecodeSave(Main());
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(saves::LoginDay(after), 0) << "the card starts again tomorrow";
    EXPECT_TRUE(saves::CheckedLogin(after));
    EXPECT_EQ(saves::Gold(after), saves::Gold(before) + kDaySevenGold);

    const auto card = Shot(shots, kCardShot), dialog = Shot(shots, kDialogShot), garden = Shot(shots, kGardenShot);
    ASSERT_TRUE(card && dialog && garden);
    EXPECT_GT(Changed(*card, *garden, kCardArea), 0.3) << "the card stands over the garden";
    EXPECT_GT(Changed(*card, *dialog, kCardArea), 0.1) << "the reward dialog over the card";
    EXPECT_GT(Changed(*dialog, *garden, kCardArea), 0.3) << "both closed";
}

// The garden's lucky-flower button, on the left edge under the money frames.
constexpr Point kLuckyButton{46, 180};
// The lucky kind of the run: 3 gold.
constexpr int kLuckyKind = 1001;
constexpr int kLuckyGold = 3;
constexpr int kLuckyTap = 260, kStampShot = 290, kPaidShot = 345, kLuckyLastFrame = 360;

TEST_F(EndToEnd, LuckyFlowerButtonOpensTheWindowWhichStampsAGrownKindAndPaysItsGold) {
    // 12:00 in Tokyo: the game day of 21 December.
    const ScopedEnv zone("TZ", "Asia/Tokyo");
    const nlohmann::json before = saves::ClearedLuckyFlower(NewGame(), kLuckyKind, 20231223);
    Install(before);
    auto arguments = Offline(kLuckyLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kLuckyButton, kLuckyTap);
    const auto shots = AddScreenshots(arguments, "lucky", {kLuckyTap - 5, kStampShot, kPaidShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Plays(run, "se12_kaika")) << "the stamp";

    const nlohmann::json after = DecodeSave(Main());
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(saves::Gold(after), saves::Gold(before) + kLuckyGold);
    EXPECT_EQ(saves::LuckyFlowerState(after), 3) << "received";
    EXPECT_EQ(saves::LuckyFlowerLimit(after), 20231222) << "the kind ends with the game day";

    const auto garden = Shot(shots, kLuckyTap - 5), window = Shot(shots, kStampShot), paid = Shot(shots, kPaidShot);
    ASSERT_TRUE(garden && window && paid);
    EXPECT_GT(Changed(*garden, *window, kCardArea), 0.3) << "the window over the garden";
    EXPECT_GT(Changed(*window, *paid, kCardArea), 0.05) << "the reward dialog over the window";
}

}  // namespace
}  // namespace e2e
