// The game from its start as a player meets it: the logos, the title, the
// terms of use, the loading scene and the way into the garden, with damaged
// saves, an expired clock, a return from the background and a time service
// on the loopback.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"
#include "tools/timeserver/TimeServer.h"

namespace e2e {
namespace {

TEST_F(EndToEnd, LogoShowsTheStudioMarkOnPaperBeforeTheTitle) {
    auto arguments = Offline(30);
    const auto shot = AddScreenshot(arguments, "logo", 30);
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.SceneLines().empty()) << "still the first scene";
    const auto picture = Picture(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(Near(Pixel(*picture, {10, 10}), kPaper)) << "faded in on the paper";
    EXPECT_FALSE(Near(Pixel(*picture, {225, 400}), kPaper)) << "the mark in the middle";
}

TEST_F(EndToEnd, LogoLeadsToTheTitleWithItsArtVersionAndSupportNumber) {
    auto arguments = Offline(105);
    const auto shot = AddScreenshot(arguments, "title", 105);
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.SceneLines(), (std::vector<std::string>{"request \"Title\" from \"Logo\" (history, fade 0.2 s / 0.2 s)",
                                                          "switched to \"Title\""}));
    const auto save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object()) << "the title's new game is written";
    EXPECT_NE(save.value("SupportNumber", 0ull), 0ull);
    EXPECT_FALSE(Agreed(save));
    const auto picture = Picture(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(Near(Pixel(*picture, {10, 10}), kPaper)) << "the art, not the logo's paper";
}

TEST_F(EndToEnd, TitleTapShowsTheTermsDialogOverADimmedTitle) {
    auto title = Offline(130);
    const auto titleShot = AddScreenshot(title, "title-before-terms", 105);
    ASSERT_EQ(Run(title).status, 0);
    fs::remove_all(data);
    auto arguments = Offline(130);
    AddTap(arguments, kTitle, kTitleTapFrame);
    const auto shot = AddScreenshot(arguments, "terms", 130);
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Has("request \"Loading\"")) << "a new player agrees first";
    const auto before = Picture(titleShot);
    const auto dialog = Picture(shot);
    ASSERT_TRUE(before && dialog);
    const engine::Color32 dim = Pixel(*dialog, {10, 790});
    const engine::Color32 bright = Pixel(*before, {10, 790});
    EXPECT_LT(dim.r + dim.g + dim.b, bright.r + bright.g + bright.b) << "the dialog's panel dims the title";
}

// Run 1: a new player agrees and goes on through "Loading", which asks for
// the garden once its bar is full.
TEST_F(EndToEnd, LoadingAfterTheTermsPreparesTheGameAndAsksForTheGarden) {
    auto arguments = FirstRun(220);
    const auto shot = AddScreenshot(arguments, "loading", 165);
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.SceneLines(),
              (std::vector<std::string>{"request \"Title\" from \"Logo\" (history, fade 0.2 s / 0.2 s)",
                                        "switched to \"Title\"",
                                        "request \"Loading\" from \"Title\" (history, fade 0.2 s / 0.2 s)",
                                        "switched to \"Loading\"",
                                        "request \"Garden\" from \"Loading\" (history, fade 0.2 s / 0.2 s)",
                                        "switched to \"Garden\""}));
    const auto save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    EXPECT_TRUE(Agreed(save));
    EXPECT_EQ(save["RoomsCore"].size(), 5u);
    EXPECT_NE(save.value("LastLotteryGoodsTime", ""), "0001-01-01T00:00:00.0000000");
    EXPECT_TRUE(save.value("LastLotteryGoodsTime", "").starts_with("2023-12-21T03:00:")) << save["LastLotteryGoodsTime"];

    const auto picture = Picture(shot);
    ASSERT_NE(picture, nullptr);
    const engine::Color32 filled = Pixel(*picture, {100, 424});
    EXPECT_GT(filled.g, filled.r + 40) << "the bar fills in leaf green from the left";
    const engine::Color32 empty = Pixel(*picture, {350, 424});
    EXPECT_FALSE(Near(filled, empty, 20)) << "and is not full yet";
}

// Run 2: the main file damaged, the backup good and agreed: the backup
// comes back as the main file, and a tap goes straight to "Loading".
TEST_F(EndToEnd, TitleWithADamagedSaveRestoresTheBackupAndSkipsTheTerms) {
    ASSERT_EQ(Run(Offline(100)).status, 0);
    auto agreed = DecodeSave(Main());
    ASSERT_TRUE(agreed.is_object());
    agreed["Progress"]["0"] = static_cast<std::int32_t>(0x80000000u);
    ASSERT_TRUE(EncodeSave(agreed, Backup()));
    Damage(Main());

    auto arguments = Offline(200);
    AddTap(arguments, kTitle, kTitleTapFrame);
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("switched to \"Loading\"")) << run.log;
    EXPECT_TRUE(Agreed(DecodeSave(Main()))) << "the main file is the backup again";
    EXPECT_EQ(DataFiles("savedata.dat.damaged-").size(), 1u) << "the damaged file is kept aside";
}

// Run 3: both files damaged: both kept aside, a new game written, and the
// terms asked again.
TEST_F(EndToEnd, TitleWithBothFilesDamagedKeepsThemAsideAndAsksTheTermsAgain) {
    std::filesystem::create_directories(data);
    Damage(Main());
    Damage(Backup());
    const Result run = Run(FirstRun(180));
    ASSERT_EQ(run.status, 0) << run.log;
    const auto kept = DataFiles("savedata.");
    int asideCount = 0;
    for (const auto& name : kept) asideCount += IsKeptAside(name, "savedata.dat") || IsKeptAside(name, "savedata.back");
    EXPECT_EQ(asideCount, 2) << ::testing::PrintToString(kept);
    const auto save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object()) << "a new game";
    EXPECT_TRUE(Agreed(save)) << "the terms were asked, and agreed to";
    EXPECT_TRUE(run.Has("switched to \"Loading\""));
}

// Run 4: in June the new game's offline week is long over: "Loading" says
// the connection failed, and its OK leads back to the title.
TEST_F(EndToEnd, LoadingWithAnExpiredClockShowsTheFailureAndGoesBackToTheTitle) {
    const char* june = "2024-06-01T00:00:00Z";
    auto shotRun = FirstRun(200, june);
    const auto shot = AddScreenshot(shotRun, "loading-expired", 200);
    ASSERT_EQ(Run(shotRun).status, 0);
    fs::remove_all(data);

    auto arguments = FirstRun(260, june);
    AddTap(arguments, {225, 467}, 200);  // the dialog's OK
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto lines = run.SceneLines();
    ASSERT_GE(lines.size(), 6u) << run.log;
    EXPECT_EQ(lines[3], "switched to \"Loading\"");
    EXPECT_FALSE(run.Has("request \"Garden\""));
    EXPECT_EQ(lines[4], "request \"Title\" from \"Loading\" (history, fade 0.2 s / 0.2 s)");
    EXPECT_EQ(lines[5], "switched to \"Title\"");
    EXPECT_NE(Picture(shot), nullptr);
}

// Run 5: back from the background in the garden, the game goes through
// "Loading" again; in the middle of the new player's lesson it stays where
// it is.
TEST_F(EndToEnd, LoadingAgainOnAReturnFromTheBackground) {
    // A garden whose day has no dialogs left: those hold the loader back.
    Install(GardenSaves::CreatureGarden(NewGame()));
    auto arguments = Offline(300);
    AddTap(arguments, kTitle, kTitleTapFrame);
    arguments.insert(arguments.end(), {"--pause-at", "220:60"});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto lines = run.SceneLines();
    const std::vector<std::string> tail(lines.begin() + std::min<std::size_t>(lines.size(), 6), lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"request \"Loading\" from \"Garden\" (history, fade 0 s / 0 s)",
                                              "switched to \"Loading\"",
                                              "request \"Garden\" from \"Loading\" (history, fade 0.2 s / 0.2 s)",
                                              "switched to \"Garden\""}))
        << run.log;
}

TEST_F(EndToEnd, NoLoadingAgainOnAReturnInTheMiddleOfTheLesson) {
    auto arguments = FirstRun(300);
    arguments.insert(arguments.end(), {"--pause-at", "220:60"});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_FALSE(run.SceneLines().empty());
    EXPECT_EQ(run.SceneLines().size(), 6u) << run.log;
    EXPECT_EQ(run.SceneLines().back(), "switched to \"Garden\"");
}

// With a time service on the loopback the clock is anchored to its answer,
// so even in June "Loading" goes on to the garden.
TEST_F(EndToEnd, LoadingGoesOnWhenTheTimeServiceAnswers) {
    tools::TimeServer server;
    const int port = server.Start();
    ASSERT_GT(port, 0);
    std::vector<std::string> arguments = {"--headless", "--log", "--now", "2024-06-01T00:00:00Z", "--frames", "420",
                                          "--data-dir", data.string(), "--app-server", server.BaseUrl()};
    // Late taps leave the answer time to arrive; headless runs never wait
    // for the network.
    AddTap(arguments, kTitle, 300);
    AddTap(arguments, kAgree, 330);
    const Result run = Run(arguments);
    server.Stop();
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_GE(server.requestCount(), 1);
    EXPECT_TRUE(run.Has("request \"Garden\" from \"Loading\"")) << run.log;
}

}  // namespace
}  // namespace e2e
