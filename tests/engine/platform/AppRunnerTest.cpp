/*
 * Runs the whole application headless under a real AppRunner and checks what the frames see. Each
 * test fills an AppOptions with scripted pauses, taps, keys, text or screenshot frames, hooks
 * callbacks into PlayerLoop phases, then opens and runs the runner. The callbacks copy clocks and
 * input while a frame is in progress, and the assertions compare those copies after Run returns.
 * Callbacks have to be added before Run, because Run plays every frame before it comes back.
 * Pictures and data go to a temporary folder owned by the fixture.
 */
#include "engine/platform/AppRunner.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/DeviceClock.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceSetup.h"
#include "engine/platform/RawInput.h"
#include "engine/render/RenderDevice.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// What one frame saw, recorded from inside the frame.
struct Seen {
    DateTime utc;
    float realtime = 0;
    float unscaledDelta = 0;
    std::size_t pointerEvents = 0;
    int screenWidth = 0;
};

class AppRunnerTest : public testsupport::HeadlessWorld {
protected:
    void TearDown() override {
        // The world is torn down first, then the clock source is dropped. The source is global, so
        // a scripted start time left behind would show up in the next test.
        HeadlessWorld::TearDown();
        DeviceClock::SetSource(nullptr);
    }

    // Runs the headless app with these options and records every frame.
    std::vector<Seen> RunHeadless(AppOptions options) {
        // These two fields are set here whatever the caller passed, so a test sets only the
        // options it is about.
        options.headless = true;
        options.dataDir = folder.Path().string();
        std::vector<Seen> seen;
        PlayerLoop::Add(FramePhase::Update, [&] {
            // Input and clocks belong to the frame in progress, so they are copied here and not
            // read after the run.
            seen.push_back({DeviceClock::UtcNow(), Time::realtimeSinceStartup(), Time::unscaledDeltaTime(),
                            RawInput::Current().events.size(), RawInput::Current().screenWidth});
        });
        // DeviceSetup::Apply runs before the runner is built, since its result is a constructor
        // argument.
        AppRunner runner(options, DeviceSetup::Apply(options));
        std::string error;
        EXPECT_TRUE(runner.Open(&error)) << error;
        EXPECT_TRUE(RenderDevice::IsAttached());
        EXPECT_TRUE(runner.Run()) << runner.Error();
        // A caller must set options.frames: without it the count is compared with 0.
        EXPECT_EQ(runner.FrameCount(), options.frames.value_or(0));
        return seen;
    }

    testsupport::TempFolder folder;
};

TEST_F(AppRunnerTest, HeadlessFramesAreExactlyAThirtiethOfASecond) {
    AppOptions options;
    options.frames = 4;
    options.now = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const std::vector<Seen> seen = RunHeadless(options);
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].unscaledDelta, 1.0f / 30);
        EXPECT_EQ(seen[i].screenWidth, AppRunner::WindowWidth);
    }
    // The first frame sees the start time itself, not the start plus one step.
    EXPECT_EQ(seen[0].utc, *options.now);
    // Four frames are three steps, and 3/30 is a tenth of a second. At ten million ticks a second,
    // adding up steps cut to 333,333 ticks would give 999,999, one tick short, so the clock may
    // not sum rounded steps.
    EXPECT_EQ(seen[3].utc - seen[0].utc, TimeSpan(TimeSpan::TicksPerSecond / 10));
    EXPECT_FALSE(RenderDevice::IsAttached());  // detached with the display
}

TEST_F(AppRunnerTest, ScriptedPauseMovesTheClocksAndReachesTheWorld) {
    std::vector<bool> pauses;
    World::applicationPause().Add([&](bool paused) { pauses.push_back(paused); });
    AppOptions options;
    options.frames = 3;
    options.now = DateTime(2024, 1, 1, 10, 0, 0, DateTimeKind::Utc);
    // A pause is the frame it comes before and its length in seconds; a tap is x, y and the frame
    // of the press.
    options.pauses = {{3, 1800}};
    options.taps = {{5, 5, 2}};
    const std::vector<Seen> seen = RunHeadless(options);
    ASSERT_EQ(seen.size(), 3u);
    // Both halves of the pause are delivered, and the pause uses up no frame: Update still ran
    // three times.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Half an hour away between frames 2 and 3, on the wall clock and in
    // real time since start-up.
    EXPECT_EQ(seen[2].utc - seen[1].utc, TimeSpan::FromMinutes(30).Add(TimeSpan(TimeSpan::TicksPerSecond / 30)));
    // The times are floats, whose neighbours near 1800 lie about 0.0001 apart, so this can only be
    // an approximate match.
    EXPECT_NEAR(seen[2].realtime - seen[1].realtime, 1800 + 1.0 / 30, 1e-2);
    // The tap reaches the frame's raw input: down on frame 2, up on frame 3.
    EXPECT_EQ(seen[0].pointerEvents, 0u);
    EXPECT_EQ(seen[1].pointerEvents, 1u);
    EXPECT_EQ(seen[2].pointerEvents, 1u);
}

TEST_F(AppRunnerTest, ScriptedEscapeIsTheBackKeyForOneFrame) {
    std::vector<std::pair<bool, bool>> cancel;  // down, up
    PlayerLoop::Add(FramePhase::Update,
                    [&] { cancel.emplace_back(Input::GetButtonDown("Cancel"), Input::GetButtonUp("Cancel")); });
    AppOptions options;
    options.frames = 6;
    // Each press is released one frame later: Escape on 2 and 4 gives down on 2 and 4, up on 3 and
    // 5. Return on frame 5 must leave Cancel alone.
    options.keys = {{RawInput::Key::Escape, 2}, {RawInput::Key::Escape, 4}, {RawInput::Key::Return, 5}};
    RunHeadless(options);
    EXPECT_EQ(cancel, (std::vector<std::pair<bool, bool>>{
                          {false, false}, {true, false}, {false, true}, {true, false}, {false, true}, {false, false}}));
}

TEST_F(AppRunnerTest, ScriptedTextArrivesWholeOnItsFrame) {
    std::vector<std::string> typed;
    PlayerLoop::Add(FramePhase::Update, [&] { typed.push_back(Input::inputString()); });
    AppOptions options;
    options.frames = 3;
    // Longer than one text event holds, with multi-byte characters across the cut.
    const std::string text = "ABCDEFGHJKLMNPQRSTUVあいうえおかきくけこ";
    // The text is 20 letters and 10 kana of three bytes, 50 bytes in all. An SDL text event holds
    // 31 bytes and a terminator, so a plain cut would fall two bytes into the fourth kana.
    options.texts = {{text, 2}};
    RunHeadless(options);
    EXPECT_EQ(typed, (std::vector<std::string>{"", text, ""}));
}

TEST_F(AppRunnerTest, EachListedFrameWritesItsOwnNumberedPicture) {
    AppOptions options;
    options.frames = 4;
    options.screenshot = (folder.Path() / "shot.png").string();
    // Out of order and with a repeat on purpose: frames 1 and 3 get one file each, and frame 4
    // runs without one.
    options.screenshotAt = {3, 1, 3};
    RunHeadless(options);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shot-1.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shot-3.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot-4.png"));
}

TEST_F(AppRunnerTest, QuitEndsTheRunAfterTheFrameThatAskedWithItsWritesAndPicture) {
    // Without --frames only the quit ends a headless run.
    AppOptions options;
    options.headless = true;
    options.dataDir = folder.Path().string();
    options.screenshot = (folder.Path() / "last.png").string();
    std::vector<std::pair<int, FramePhase>> phases;
    int frame = 0;
    PlayerLoop::Add(FramePhase::Update, [&] {
        phases.emplace_back(++frame, FramePhase::Update);
        if (frame == 3) Application::Quit();
    });
    PlayerLoop::Add(FramePhase::EndOfFrame, [&] { phases.emplace_back(frame, FramePhase::EndOfFrame); });
    AppRunner runner(options, DeviceSetup::Apply(options));
    std::string error;
    ASSERT_TRUE(runner.Open(&error)) << error;
    EXPECT_TRUE(runner.Run()) << runner.Error();
    EXPECT_EQ(runner.FrameCount(), 3);
    // Three frames with two phases each: the frame that asked to quit still reaches EndOfFrame.
    ASSERT_EQ(phases.size(), 6u);
    EXPECT_EQ(phases.back(), std::make_pair(3, FramePhase::EndOfFrame));
    // With neither a frame count nor a listed frame, the picture is of whichever frame turns out
    // to be the last.
    EXPECT_TRUE(std::filesystem::exists(options.screenshot));
    EXPECT_FALSE(Application::isQuitRequested());  // taken by the loop

    // A quit before the frame the picture was asked for leaves no picture,
    // and says so.
    options.screenshot = (folder.Path() / "late.png").string();
    options.frames = 10;
    options.screenshotAt = {5};
    // The callbacks above are still registered, so starting the count again makes the second run
    // quit on its third frame too, before frame 5.
    frame = 0;
    AppRunner early(options, DeviceSetup::Apply(options));
    ASSERT_TRUE(early.Open(&error)) << error;
    EXPECT_FALSE(early.Run());
    EXPECT_EQ(early.FrameCount(), 3);
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}

}  // namespace
}  // namespace engine
