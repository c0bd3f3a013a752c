#pragma once
// The app's frame loop in a window or headless. Each frame: scripted input,
// SDL events, background changes, clear, PlayerLoop::RunFrame (whose Draw
// phase draws the scene), the screenshot when due, present; headless runs
// then wait for pending background loads (PendingWork). Windowed frames
// are paced to Time::targetFrameRate (30) and take their real length;
// headless frames are exactly 1/30 s long and run as fast as they can. The
// app going to the background (the window minimised or hidden, not merely
// unfocused; --pause-at when headless) reaches World::SetPaused; while it is
// there no frame runs. A window run puts the system clipboard behind
// engine::Clipboard.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/device/ManualClock.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screenshot.h"

namespace engine {

class EventPump;
class ScriptedInput;

class AppRunner {
public:
    static constexpr int WindowWidth = 450;
    static constexpr int WindowHeight = 800;
    static constexpr int FramesPerSecond = 30;

    // headlessClock: the clock DeviceSetup::Apply gave for a headless run.
    AppRunner(AppOptions options, std::shared_ptr<ManualClock> headlessClock);
    ~AppRunner();

    // Starts SDL and opens the display; false with error set on failure.
    bool Open(std::string* error);
    // Runs until the window closes, game code asks to quit
    // (Application::Quit, after that frame) or --frames is reached. False
    // when a screenshot could not be written or its frame was never reached
    // (see Error).
    bool Run();
    const std::string& Error() const { return screenshotError_; }

    int FrameCount() const { return frame_; }

private:
    void SetPaused(bool paused);
    void AdvanceHeadlessClock();
    void WaitForNextFrame();
    void WriteScreenshot(SDL_Surface* picture, const std::string& file);
    void SetScreenshotError(std::string error);

    AppOptions options_;
    std::shared_ptr<ManualClock> headlessClock_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<EventPump> pump_;
    std::unique_ptr<ScriptedInput> script_;
    bool sdlStarted_ = false;
    bool clipboardInstalled_ = false;
    bool paused_ = false;
    int frame_ = 0;  // frames run so far
    std::int64_t lastFrameTicks_ = 0;
    Screenshot::Surface lastPicture_;  // kept when the screenshot frame is only known at the end
    std::string screenshotError_;
    int screenshotsWritten_ = 0;
};

}  // namespace engine
