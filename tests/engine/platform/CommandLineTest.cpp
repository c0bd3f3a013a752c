/*
 * Checks how argument lists become AppOptions or an error. Parse returns a result whose options
 * are set on success and whose error is filled on failure, so tests assert on options before they
 * dereference it. The accepted cases cover the value formats, the defaults and the way screenshot
 * frames turn into file names. The rejected ones cover malformed values and rules between options,
 * such as a frame past the end of the run or a clock that would leave the calendar.
 */
#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Taking the vector by value lets the tests write the arguments as a braced list.
CommandLine::Result Parse(std::vector<std::string> arguments) { return CommandLine::Parse(arguments); }

TEST(CommandLine, ReadsEveryOption) {
    const auto result = Parse({"--headless", "--frames", "3", "--screenshot", "out.png", "--screenshot-at", "2",
                               "--data-dir", "/tmp/d", "--now", "2024-03-01T04:59:00.250", "--language", "ko-KR",
                               "--offline", "--app-server", "http://127.0.0.1:8088/app/", "--log", "--pause-at", "10:1800", "--pause-at", "20:0.5", "--tap",
                               "100,200@5", "--drag", "10,20:30,40@6+4", "--key", "Escape@7", "--key", "Return@2",
                               "--screenshot-at", "1", "--random-seed", "42", "--load-scene", "Mix@40",
                               "--type", "me@example.jp@12", "--gift", "https://example.jp/d/pomelin/AbC-_"});
    ASSERT_TRUE(result.options) << result.error;
    const AppOptions& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.screenshot, "out.png");
    // The option keeps the order of the command line, while ScreenshotFrames gives the frames in
    // ascending order.
    EXPECT_EQ(o.screenshotAt, (std::vector<int>{2, 1}));
    EXPECT_EQ(o.ScreenshotFrames(), (std::vector<int>{1, 2}));
    EXPECT_EQ(o.dataDir, "/tmp/d");
    ASSERT_TRUE(o.now);
    EXPECT_EQ(*o.now, DateTime(2024, 3, 1, 4, 59, 0, 250));
    // A time without a zone suffix is read as UTC, not as local time.
    EXPECT_EQ(o.now->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(o.language, "ko-KR");
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.appServer, "http://127.0.0.1:8088/app/");
    EXPECT_TRUE(o.log);
    // Written as frame:seconds, and the seconds may have a fraction.
    EXPECT_EQ(o.pauses, (std::vector<ScriptedPause>{{10, 1800}, {20, 0.5}}));
    EXPECT_EQ(o.taps, (std::vector<ScriptedTap>{{100, 200, 5}}));
    // "10,20:30,40@6+4" is the start point, the end point, the first frame and the number of
    // frames the drag lasts.
    EXPECT_EQ(o.drags, (std::vector<ScriptedDrag>{{10, 20, 30, 40, 6, 4}}));
    EXPECT_EQ(o.keys, (std::vector<ScriptedKey>{{RawInput::Key::Escape, 7}, {RawInput::Key::Return, 2}}));
    EXPECT_EQ(o.randomSeed, 42);
    EXPECT_EQ(o.sceneLoads, (std::vector<ScriptedSceneLoad>{{"Mix", 40}}));
    // The text itself holds an @, so the frame number is what follows the last one.
    EXPECT_EQ(o.texts, (std::vector<ScriptedText>{{"me@example.jp", 12}}));
    EXPECT_EQ(o.gift, "https://example.jp/d/pomelin/AbC-_");
}

TEST(CommandLine, ScreenshotFilesTakeTheFrameNumberOnlyWhenThereAreSeveral) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> files;  // in frame order
    };
    // The number goes before the extension, or at the end when there is none. Naming frame 2 twice
    // counts as one frame, so only distinct frames decide whether names are numbered. With
    // --frames alone the one picture keeps the plain name.
    const std::vector<Case> cases = {
        {{"--frames", "9", "--screenshot", "out/shot.png"}, {"out/shot.png"}},
        {{"--screenshot", "out/shot.png", "--screenshot-at", "40"}, {"out/shot.png"}},
        {{"--screenshot", "out/shot.png", "--screenshot-at", "90", "--screenshot-at", "40"},
         {"out/shot-40.png", "out/shot-90.png"}},
        {{"--screenshot", "shot", "--screenshot-at", "2", "--screenshot-at", "2", "--screenshot-at", "3"},
         {"shot-2", "shot-3"}},
    };
    for (const Case& c : cases) {
        const auto result = Parse(c.arguments);
        // The loop below dereferences the options, so a failed parse has to stop the test here.
        ASSERT_TRUE(result.options) << result.error;
        std::vector<std::string> files;
        for (int frame : result.options->ScreenshotFrames()) files.push_back(result.options->ScreenshotFile(frame));
        EXPECT_EQ(files, c.files) << c.arguments.back();
    }
}

TEST(CommandLine, DefaultsAndShortForms) {
    const auto empty = Parse({});
    ASSERT_TRUE(empty.options);
    EXPECT_FALSE(empty.options->headless);
    // No frame count is different from zero: it leaves the run without a set end.
    EXPECT_FALSE(empty.options->frames);
    EXPECT_TRUE(empty.options->ScreenshotFrames().empty());

    const auto shot = Parse({"--frames", "7", "--screenshot", "a.png"});
    ASSERT_TRUE(shot.options);
    EXPECT_EQ(shot.options->ScreenshotFrames(), std::vector<int>{7});  // the last frame

    const auto now = Parse({"--now", "2024-03-01T04:59:00Z"});
    ASSERT_TRUE(now.options);
    // A trailing Z is accepted, and the fraction of a second may be left out.
    EXPECT_EQ(*now.options->now, DateTime(2024, 3, 1, 4, 59, 0));

    // Help wins over everything else, even over rules that would fail.
    const auto help = Parse({"--screenshot-at", "3", "--help"});
    ASSERT_TRUE(help.options);
    EXPECT_TRUE(help.options->help);
}

TEST(CommandLine, AcceptsARunThatEndsOnTheLastDay) {
    // Thirty frames at a thirtieth of a second are one second and the pause adds 20, so the clock
    // ends near 23:59:21, still inside the last day.
    EXPECT_TRUE(Parse({"--headless", "--now", "9999-12-31T23:59:00", "--frames", "30", "--pause-at", "2:20"}).options);
}

TEST(CommandLine, RejectsBadCommandLines) {
    // Each row breaks one rule. In the calendar rows, 60 frames are two seconds from 23:59:59,
    // 90000 seconds are 25 hours when only 24 are left, and 999999999 seconds are over 31 years
    // when only one is left. The frame count 99999999999 does not fit in a 32-bit int.
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"},
        {"headless"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-1"},
        {"--frames", "3x"},
        {"--frames", "99999999999"},
        {"--screenshot", ""},
        {"--screenshot-at", "2"},                                      // without --screenshot
        {"--frames", "2", "--screenshot", "a.png", "--screenshot-at", "3"},  // after the last frame
        {"--frames", "5", "--screenshot", "a.png", "--screenshot-at", "3", "--screenshot-at", "6"},
        {"--key", "Escape"},
        {"--key", "Escape@0"},
        {"--key", "Esc@3"},  // not a key's name
        {"--key", "@3"},
        {"--now", "2024-02-30T00:00:00.000"},
        {"--now", "2024-03-01 04:59:00"},
        {"--now", "yesterday"},
        {"--language", ""},
        {"--app-server", "127.0.0.1:8088"},  // not a web address
        {"--app-server", "file:///tmp/time"},
        {"--app-server", "http://"},
        {"--pause-at", "10:5"},  // needs --headless
        {"--headless", "--pause-at", "10"},
        {"--headless", "--pause-at", "0:5"},
        {"--headless", "--pause-at", "10:-5"},
        {"--headless", "--pause-at", "10:nan"},
        {"--tap", "100,200"},
        {"--tap", "100@5"},
        {"--tap", "-1,5@5"},
        {"--tap", "1,2@0"},
        {"--drag", "10,20:30,40@6"},
        {"--drag", "10,20:30,40@6+0"},
        {"--drag", "10,20@6+4"},
        {"--random-seed", "-1"},
        {"--random-seed", "x"},
        {"--load-scene", "Mix"},
        {"--load-scene", "@5"},
        {"--load-scene", "Mix@0"},
        // runs that would take the clock past the end of the calendar
        {"--headless", "--now", "9999-12-31T23:59:59", "--frames", "60"},
        {"--headless", "--now", "9999-12-31T00:00:00", "--pause-at", "2:90000"},
        {"--headless", "--now", "9999-01-01T00:00:00", "--pause-at", "2:999999999"},
    };
    for (const auto& arguments : bad) {
        // The arguments are joined so that a failure names the row it came from.
        std::string joined;
        for (const auto& a : arguments) joined += a + " ";
        const auto result = Parse(arguments);
        EXPECT_FALSE(result.options) << joined;
        // A rejection has to explain itself, so an empty message fails as well.
        EXPECT_FALSE(result.error.empty()) << joined;
    }
}

}  // namespace
}  // namespace engine
