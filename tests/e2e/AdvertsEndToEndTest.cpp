// The adverts as a player meets them in the garden: the golden flower offers
// a video for two gold petals, the simulated network shows it with its
// countdown, and the cross closes it into the petals' dialog; a pause in
// the middle changes nothing but the clock; without a network nothing is
// spent. The bundled configuration's event windows open the menu's event
// button on server time.
// Runs on the fixed clock with --random-seed 7: with the seed and kNow the
// garden's 30 % draw places the flower, on the spot at kFlower. The
// pictures are kept under pictures/.
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"
#include "e2e/ScopedEnv.h"
#include "tools/timeserver/TimeServer.h"

namespace e2e {
namespace {

namespace saves = GardenSaves;
using nlohmann::json;

// The golden flower on its spot, the offer's yes, the advert's cross (upper
// right, once the countdown is over) and the petals dialog's OK.
constexpr Point kFlower{190, 415};
constexpr Point kYes{294, 464};
constexpr Point kCross{408, 42};
constexpr Point kOk{226, 466};
// Frames: the garden is in by 250; the advert loads for a second of
// foreground time after yes and counts down 15 s.
constexpr int kFlowerTap = 270, kYesTap = 300, kLoadingShot = 310, kCountdownShot = 500, kCrossTap = 810;
constexpr int kDialogShot = 840, kOkTap = 850, kLastFrame = 880;
// Where the advert's picture and its black border lie.
constexpr EndToEnd::Box kAdvertPicture{60, 200, 390, 600};
constexpr EndToEnd::Box kLeftBorder{0, 200, 8, 600};
// The middle of a dialog window over the garden.
constexpr EndToEnd::Box kDialogMiddle{120, 340, 330, 380};

int Tickets(const json& save) { return save["DailyDataCore"]["AdTicketDataCore"].value("CountCore", -1); }
int Gold(const json& save) { return save.value("Gold", -1); }

// A configuration cache that sends every advert to the advertising service.
void CacheAdvertServiceConfig(const fs::path& data) {
    fs::create_directories(data / "private");
    std::ofstream(data / "private" / "remoteconfig.json") << R"({"admob":1,"adVkGame":0,"adVkGoods":0})";
}

// Online, but no server answers: the configuration keeps its cache and the
// clock the device's time.
void NoServers(const fs::path& data) {
    std::ofstream(data / "settings.json")
        << json{{"remoteConfigUrl", "http://127.0.0.1:1/config"}, {"appServer", "http://127.0.0.1:1/app/"}}.dump();
}

std::vector<std::string> Online(const fs::path& data, const char* now, int frames) {
    return {"--headless",    "--log",         "--now", now, "--frames", std::to_string(frames), "--data-dir",
            data.string(), "--random-seed", "7"};
}

// How often the scene log switches to the loading scene.
int Loads(const std::vector<std::string>& sceneLines) {
    return static_cast<int>(std::count(sceneLines.begin(), sceneLines.end(), "switched to \"Loading\""));
}

bool IsBlack(engine::Color32 c) { return c.r + c.g + c.b < 30; }

TEST_F(EndToEnd, GoldenFlowerVideoPaysTwoGoldPetalsOnceWhateverPauseComes) {
    // A country outside the consent list: the advertising service's weight
    // counts.
    const ScopedEnv language("LANG", "en_US.UTF-8");
    const struct {
        const char* name;
        const char* pictures;
        std::optional<std::string> pause;  // --pause-at
    } cases[] = {
        {"watched", "golden-flower", std::nullopt},
        {"paused mid-countdown", "golden-flower-paused-countdown", std::to_string(kCountdownShot + 5) + ":5"},
        {"paused while loading", "golden-flower-paused-loading", std::to_string(kLoadingShot + 2) + ":5"},
    };
    const json newGame = NewGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A data folder of its own for each run.
        data = folder / c.pictures;
        CacheAdvertServiceConfig(data);
        const json before = saves::CreatureGarden(newGame);
        Install(before);
        NoServers(data);
        auto arguments = Online(data, kNow, kLastFrame);
        if (c.pause) arguments.insert(arguments.end(), {"--pause-at", *c.pause});
        AddTap(arguments, kTitle, kTitleTapFrame);
        AddTap(arguments, kFlower, kFlowerTap);
        AddTap(arguments, kYes, kYesTap);
        AddTap(arguments, kCross, kCrossTap);
        AddTap(arguments, kOk, kOkTap);
        const auto shots = AddScreenshots(arguments, c.pictures, {kLoadingShot, kCountdownShot, kDialogShot, kLastFrame});
        const Result run = Run(arguments);
        ASSERT_EQ(run.status, 0) << run.log;
        if (c.pause) EXPECT_NE(run.log.find("app resumed"), std::string::npos) << run.log;
        EXPECT_EQ(Loads(run.SceneLines()), 1) << "no reload through the loading scene:\n" << run.log;
        EXPECT_TRUE(Plays(run, "se01_sentaku")) << "the flower's tap";

        const json after = DecodeSave(Main());
        ASSERT_TRUE(after.is_object());
        EXPECT_EQ(Gold(after), Gold(before) + 2);
        EXPECT_EQ(Tickets(after), Tickets(before) - 1);

        const auto loading = Shot(shots, kLoadingShot), advert = Shot(shots, kCountdownShot);
        const auto dialog = Shot(shots, kDialogShot), garden = Shot(shots, kLastFrame);
        ASSERT_TRUE(loading && advert && dialog && garden);
        // The simulated video: black round its picture, colour inside.
        EXPECT_EQ(Count(*advert, kLeftBorder, IsBlack), 8 * 400);
        EXPECT_LT(Count(*advert, kAdvertPicture, IsBlack), 330 * 400 / 10);
        EXPECT_GT(Changed(*loading, *advert, kAdvertPicture), 0.5);
        // The petals' dialog over the garden, then the garden without it.
        EXPECT_GT(Changed(*dialog, *garden, kDialogMiddle), 0.5);
        EXPECT_GT(Changed(*loading, *dialog, kDialogMiddle), 0.5);
    }
}

TEST_F(EndToEnd, GoldenFlowerOfflineShowsTheNetworkMessageAndSpendsNothing) {
    const ScopedEnv language("LANG", "en_US.UTF-8");
    const json before = saves::CreatureGarden(NewGame());
    CacheAdvertServiceConfig(data);
    Install(before);
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kFlower, kFlowerTap);
    AddTap(arguments, kYes, kYesTap);
    // The message's OK, then the flower again: its offer opens once more.
    AddTap(arguments, kOk, kDialogShot - 20);
    AddTap(arguments, kFlower, kDialogShot);
    const auto shots = AddScreenshots(arguments, "golden-flower-offline", {kLoadingShot, kDialogShot - 25, kLastFrame});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    const json after = DecodeSave(Main());
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(Gold(after), Gold(before));
    EXPECT_EQ(Tickets(after), Tickets(before));

    const auto message = Shot(shots, kLoadingShot), shown = Shot(shots, kDialogShot - 25),
               offer = Shot(shots, kLastFrame);
    ASSERT_TRUE(message && shown && offer);
    EXPECT_LT(Changed(*message, *shown, kDialogMiddle), 0.05) << "the message waits for its OK";
    EXPECT_GT(Changed(*message, *offer, kDialogMiddle), 0.2) << "the flower stayed and offers again";
}

// The events run: the day's login card, then the open event's own card
// (closed on its reward dialog), the event's start message, the menu and
// its event button, which sits above the first row.
constexpr Point kCloseCard{296, 470};
constexpr Point kStartMessageOk{226, 466};
constexpr Point kMenuButton{392, 742};
constexpr Point kEventButton{168, 314};
constexpr int kFirstCardClose = 280, kEventCardClose = 400, kMessageOk = 440, kMenuTap = 470, kMenuShot = 500;
constexpr int kEventTap = 510, kEventDialogShot = 540, kEventsLastFrame = 560;

TEST_F(EndToEnd, EventOfTheBundledConfigurationOpensOnServerTimeWithItsMenuButtonAndDates) {
    const ScopedEnv zone("TZ", "UTC");
    // 21 December on the server: inside the bundled event 2 (1220 to 0110).
    tools::TimeServer server("/app/", [] { return tools::TimeServer::Answer{200, "2023-12-21T03:00:00.000"}; });
    ASSERT_GT(server.Start(), 0);
    Install(saves::CreatureGarden(NewGame()));
    // No cache: the configuration starts from the bundled default.
    std::ofstream(data / "settings.json")
        << json{{"remoteConfigUrl", "http://127.0.0.1:1/config"}, {"appServer", server.BaseUrl()}}.dump();

    auto arguments = Online(data, kNow, kEventsLastFrame);
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kCloseCard, kFirstCardClose);
    AddTap(arguments, kCloseCard, kEventCardClose);
    AddTap(arguments, kStartMessageOk, kMessageOk);
    AddTap(arguments, kMenuButton, kMenuTap);
    AddTap(arguments, kEventButton, kEventTap);
    const auto shots = AddScreenshots(arguments, "event", {kMenuShot, kEventDialogShot});
    const Result run = Run(arguments);
    server.Stop();
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_GE(server.requestCount(), 1);
    EXPECT_NE(run.log.find("LoginBonusPanel: card 2 stamps day 1"), std::string::npos)
        << "the event's own login card:\n" << run.log;
    EXPECT_FALSE(fs::exists(data / "private" / "remoteconfig.json")) << "nothing was fetched";

    const auto menu = Shot(shots, kMenuShot), dialog = Shot(shots, kEventDialogShot);
    ASSERT_TRUE(menu && dialog);
    // The event button on the menu, then its dialog in the middle.
    const engine::Color32 paper{251, 241, 220, 255};
    const auto isPaper = [&](engine::Color32 c) { return Near(c, paper, 10); };
    EXPECT_GT(Count(*dialog, kDialogMiddle, isPaper), Count(*menu, kDialogMiddle, isPaper) + 1000);
    EXPECT_GT(Changed(*menu, *dialog, {150, 298, 186, 330}), 0.3) << "the dialog dims the event button";
}

}  // namespace
}  // namespace e2e
