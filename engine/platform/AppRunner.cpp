#include "engine/platform/AppRunner.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/PendingWork.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Log.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/RawInput.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;

// Ticks from the start of the run to the start of frame n, without the
// rounding drift of adding 1/30 s again and again.
std::int64_t HeadlessTicksBefore(int frame) {
    return static_cast<std::int64_t>(frame) * TicksPerSecond / AppRunner::FramesPerSecond;
}

// Pacing of the window follows the host's steady clock, whatever clock the
// device services were given.
std::int64_t SteadyTicks() {
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The system clipboard of a window run; SDL needs its video part running.
class WindowClipboard final : public IClipboard {
public:
    std::string GetText() const override {
        char* text = SDL_GetClipboardText();
        if (text == nullptr) return {};
        std::string copy = text;
        SDL_free(text);
        return copy;
    }
    bool SetText(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }
};

}  // namespace

AppRunner::AppRunner(AppOptions options, std::shared_ptr<ManualClock> headlessClock)
    : options_(std::move(options)),
      headlessClock_(std::move(headlessClock)),
      script_(std::make_unique<ScriptedInput>(options_.taps, options_.drags, options_.keys, options_.texts)) {}

AppRunner::~AppRunner() {
    if (display_ != nullptr) RenderDevice::Detach();
    if (clipboardInstalled_) Clipboard::SetBackend(nullptr);
    Time::SetRealtimeClock(nullptr);
    pump_.reset();
    display_.reset();
    if (sdlStarted_) SDL_Quit();
}

bool AppRunner::Open(std::string* error) {
    if (options_.headless) {
        // No display at all, whatever the environment says; sound may still
        // choose its own driver through SDL_AUDIODRIVER.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    display_ = options_.headless ? Display::OpenHeadless(WindowWidth, WindowHeight, error)
                                 : Display::OpenWindow(WindowWidth, WindowHeight, AppInfo::Title().c_str(), error);
    if (display_ == nullptr) return false;
    pump_ = std::make_unique<EventPump>(*display_);
    // Headless runs keep the clipboard in memory, away from the desktop's.
    if (!options_.headless) {
        Clipboard::SetBackend(std::make_shared<WindowClipboard>());
        clipboardInstalled_ = true;
    }
    RenderDevice::Attach(display_->Renderer(), display_->Width(), display_->Height());
    // Real time is the device's monotonic clock, so a headless pause of N
    // seconds shows in realtimeSinceStartup as it would on a device.
    Time::SetRealtimeClock([] { return static_cast<double>(DeviceClock::MonotonicTicks()) / TicksPerSecond; });
    return true;
}

void AppRunner::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Log::Info("app ", paused ? "paused" : "resumed", " at frame ", frame_);
    World::SetPaused(paused);
    // Preferences reach the disk whenever the app may be killed in the background.
    if (paused) PlayerPrefs::Save();
}

bool AppRunner::Run() {
    const std::vector<int> shotFrames = options_.ScreenshotFrames();
    std::size_t nextShot = 0;  // the first of shotFrames not reached yet
    lastFrameTicks_ = SteadyTicks() - TicksPerSecond / FramesPerSecond;
    while (!options_.frames || frame_ < *options_.frames) {
        const int next = frame_ + 1;
        for (const ScriptedPause& pause : options_.pauses) {
            if (pause.frame != next || headlessClock_ == nullptr) continue;
            SetPaused(true);
            headlessClock_->Advance(TimeSpan::FromSeconds(pause.seconds));
            SetPaused(false);
        }
        script_->Inject(next, display_->WindowId());
        const EventPump::Signals signals = pump_->Pump();
        if (signals.quit) break;
        if (signals.paused) SetPaused(*signals.paused);
        if (signals.resized) RenderDevice::SetScreenSize(display_->Width(), display_->Height());
        if (paused_) {
            // In the background no frame runs; wait for the window to come back.
            SDL_WaitEventTimeout(nullptr, 100);
            lastFrameTicks_ = SteadyTicks();
            continue;
        }
        double delta = 1.0 / FramesPerSecond;
        if (!options_.headless) {
            const std::int64_t now = SteadyTicks();
            delta = static_cast<double>(now - lastFrameTicks_) / TicksPerSecond;
            lastFrameTicks_ = now;
        }
        RawInput::Set(pump_->TakeFrame());
        display_->Clear(0, 0, 0, 255);  // the clear colour, under whatever the scene draws
        PlayerLoop::RunFrame(delta);
        frame_ = next;
        // A quit asked for during the frame ends the run after it, so the
        // frame's writes and its picture are complete.
        const bool quitting = Application::isQuitRequested();

        if (!options_.screenshot.empty()) {
            const bool listed = nextShot < shotFrames.size() && shotFrames[nextShot] == frame_;
            // A quit is the last frame of a run that wants only its last picture.
            if (listed || (quitting && options_.screenshotAt.empty())) {
                if (listed) ++nextShot;
                WriteScreenshot(Screenshot::Capture(display_->Renderer()).get(), options_.ScreenshotFile(frame_));
            } else if (shotFrames.empty()) {
                lastPicture_ = Screenshot::Capture(display_->Renderer());
            }
        }
        display_->Present();
        if (options_.headless) {
            // Background loads finish between two frames, as if the machine
            // were infinitely fast; a stuck one gives up after a while.
            PendingWork::WaitIdle(30.0);
            AdvanceHeadlessClock();
        } else {
            WaitForNextFrame();
        }
        if (quitting) {
            Log::Info("app quit at frame ", frame_);
            Application::ClearQuitRequest();
            break;
        }
    }

    if (!options_.screenshot.empty()) {
        if (shotFrames.empty() && screenshotsWritten_ == 0) {
            if (lastPicture_ != nullptr)
                WriteScreenshot(lastPicture_.get(), options_.screenshot);
            else
                SetScreenshotError("no frame was drawn before the end");
        } else if (nextShot < shotFrames.size() && !(options_.screenshotAt.empty() && screenshotsWritten_ > 0)) {
            SetScreenshotError("the run ended at frame " + std::to_string(frame_) + ", before the picture of frame " +
                               std::to_string(shotFrames[nextShot]));
        }
    }
    PlayerPrefs::Save();
    return screenshotError_.empty();
}

void AppRunner::WriteScreenshot(SDL_Surface* picture, const std::string& file) {
    std::string error;
    if (Screenshot::WritePng(picture, file, &error))
        ++screenshotsWritten_;
    else
        SetScreenshotError(error);
}

// The first failure is the one worth telling.
void AppRunner::SetScreenshotError(std::string error) {
    if (screenshotError_.empty()) screenshotError_ = std::move(error);
}

void AppRunner::AdvanceHeadlessClock() {
    if (headlessClock_ == nullptr) return;
    headlessClock_->Advance(TimeSpan(HeadlessTicksBefore(frame_) - HeadlessTicksBefore(frame_ - 1)));
}

void AppRunner::WaitForNextFrame() {
    const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : FramesPerSecond;
    const std::int64_t due = lastFrameTicks_ + TicksPerSecond / rate;
    const std::int64_t wait = due - SteadyTicks();
    if (wait > 0) SDL_Delay(static_cast<std::uint32_t>(wait / TimeSpan::TicksPerMillisecond));
}

}  // namespace engine
