#pragma once
// The game as the app starts it, headless: the bundles of the build, a
// 375 x 667 software screen, a fresh data folder, a device clock that moves
// 1/30 s a frame from 2023-12-21 03:00 UTC (inside a new game's offline
// allowance), no network, silent clips, scripted fingers and back key, and
// every scene switch recorded. After each frame the bundle workers are
// waited for, as a headless run does, unless a bundle is held back.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/PendingWork.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Network.h"
#include "engine/device/Paths.h"
#include "engine/input/Input.h"
#include "engine/platform/RawInput.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AssetBundleTestFiles.h"
#include "game/core/GameSettings.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/LoadingSceneServices.h"
#include "game/core/scenes/LogoSceneServices.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/core/startup/GameInit.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/Support.h"
#include "engine/render/SoftwareScreen.h"
#include "support/SilentWav.h"

namespace LocalApplication::scenetest {

class FirstScenesWorld : public testing_support::BundleFolderTest {
protected:
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 667;

    // The bundles taken over, the game clock read and the sound ready, as a
    // scene after the loading one finds them.
    static bool StartGameServices() {
        GameInit::BeforeSceneLoad();
        if (!FramesUntilLoaded()) return false;
        TimeUtil::Load();
        SoundManager::Instance()->Init();
        return true;
    }

    void SetUp() override {
        BundleFolderTest::SetUp();
        screen_.emplace(kWidth, kHeight);
        engine::Input::Reset();
        engine::RawInput::Set({});
        data = tempFolder_ / "data";
        std::filesystem::create_directories(data);
        engine::Paths::SetPersistentDataPath(data);
        GameSettings::Reload();
        clock = std::make_shared<engine::ManualClock>(engine::DateTime(2023, 12, 21, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock);
        engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        TimeUtil::SetServerTimeRequest(nullptr);
        Support::Reset();
        SoundManager::SetClipSource({[] { return true; }, [](std::string_view name) {
                                         return engine::AudioClip::FromWav(std::string(name),
                                                                           testsupport::SilentWav(800));
                                     }});
        GameInit::ResetServices();
        LogoSceneServices::Reset();
        TitleSceneServices::Reset();
        LoadingSceneServices::Reset();
        // Empty stand-ins for the scenes later parts of the game build.
        engine::SceneManager::Register("Garden", {});
        engine::SceneManager::sceneLoaded().Add([this](const engine::Scene& s) { switches.push_back(s.name); });
        UseBuiltBundles();
    }
    void TearDown() override {
        ReleaseHeldBundle();
        BundleFolderTest::TearDown();
        screen_.reset();
        SoundManager::ResetClipSource();
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
        GameSettings::Reload();
        engine::RawInput::Set({});
    }

    // The bundle folder: the build's bundles, one of them (when named) a
    // pipe whose reader waits until ReleaseHeldBundle, so that the bundles
    // are still loading for as long as the test likes.
    void UseBuiltBundles(const std::optional<std::string>& heldBack = std::nullopt) {
        const auto built = engine::AssetDelivery::DefaultFolder();
        for (const auto& name : testing_support::kBundleNames) {
            const auto file = BundleFile(name);
            std::filesystem::remove(file);
            if (name == heldBack) {
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                heldBack_ = file;
            } else {
                std::filesystem::create_symlink(built / (name + engine::AssetDelivery::kExtension), file);
            }
        }
    }
    // Lets the held-back bundle's load end (as a failed one).
    void ReleaseHeldBundle() {
        if (!heldBack_) return;
        for (int tries = 0; tries < 2000; ++tries) {
            const int fd = ::open(heldBack_->c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                break;
            }
            ::usleep(1000);  // the reader has not opened it yet
        }
        heldBack_.reset();
    }
    bool Holding() const { return heldBack_.has_value(); }

    // One frame with these pointer events and the back key.
    void Frame(std::vector<engine::RawInput::PointerEvent> events = {}, bool back = false) {
        engine::RawInput::Frame f;
        f.events = std::move(events);
        f.backPressed = back;
        f.screenWidth = kWidth;
        f.screenHeight = kHeight;
        engine::RawInput::Set(std::move(f));
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
        if (!Holding()) engine::PendingWork::WaitIdle(kWorkerSeconds);
        clock->Advance(engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond / 30));
        ++frame;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Steps frames until the predicate holds; false after limit frames.
    template <typename P>
    bool FramesUntil(P predicate, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (predicate()) return true;
            Frame();
        }
        return predicate();
    }
    // Down in one frame, up in the next, at a screen point (origin at the
    // lower left).
    void Tap(engine::Vector2 p) {
        using Type = engine::RawInput::PointerEventType;
        Frame({{Type::Down, 0, p.x, p.y}});
        Frame({{Type::Up, 0, p.x, p.y}});
    }
    void Tap(const engine::GameObject* go) { Tap(ScreenCenter(go)); }
    void Back() { Frame({}, true); }

    static engine::Vector2 ScreenCenter(const engine::GameObject* go) {
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform*>(go->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name; }

    // The game from its start, through the logo to the title.
    void RunToTitle() {
        GameInit::Run();
        ASSERT_TRUE(FramesUntil([] { return Active() == "Title"; })) << "the title never came";
        Frames(10);  // its fade-in
    }

    std::filesystem::path data;
    std::shared_ptr<engine::ManualClock> clock;
    std::vector<std::string> switches;
    int frame = 0;

private:
    std::optional<test::SoftwareScreen> screen_;
    std::optional<std::filesystem::path> heldBack_;
};

}  // namespace LocalApplication::scenetest
