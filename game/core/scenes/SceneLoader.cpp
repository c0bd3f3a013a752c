#include "game/core/scenes/SceneLoader.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "game/ui/windows/Transition.h"

namespace LocalApplication {
namespace {

// Clears the busy mark however the flow ends, its frame freed by a world
// reset included.
struct LoadingMark {
    bool* flag;
    ~LoadingMark() { *flag = false; }
};

// The overlay is still there to fade: only a world that is going away
// destroys it.
bool Alive(const engine::Ref<Transition>& overlay) { return overlay && !overlay->IsBeingDestroyed(); }

// A fade cut short ends with a cancellation; the load goes on from where it
// stands.
engine::Task<void> Fade(engine::Ref<Transition> overlay, float time, bool fadeIn) {
    if (time <= 0.0f || !Alive(overlay)) co_return;
    try {
        if (fadeIn) {
            co_await overlay->FadeinTask(time);
        } else {
            co_await overlay->FadeoutTask(time);
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

// One line for the switch of the frame, however many loads asked for it
// (a later one in the same frame replaces the engine's pending scene).
engine::EventHandlerId& SwitchLogger() {
    static engine::EventHandlerId id = 0;
    return id;
}

void LogSwitch() {
    if (!engine::Log::IsEnabled() || SwitchLogger() != 0) return;
    SwitchLogger() = engine::SceneManager::sceneLoaded().Add([](const engine::Scene& scene) {
        engine::Log::Info("SceneLoader: switched to \"", scene.name, "\"");
        engine::SceneManager::sceneLoaded().Remove(SwitchLogger());
        SwitchLogger() = 0;
    });
}

}  // namespace

std::string SceneLoader::currentSceneName() { return engine::SceneManager::GetActiveScene().name; }

std::optional<std::string> SceneLoader::beforeSceneName() {
    if (oldScenes_.empty()) return std::nullopt;
    return oldScenes_.back();
}

bool SceneLoader::TryBegin(const std::string& sceneName, bool withHistory, float fadeoutTime, float fadeinTime) {
    // Static state outlives scenes, but not the world: tests and a restart
    // begin without history.
    static const bool hooked = (engine::World::AddResetHook(&SceneLoader::ResetState), true);
    (void)hooked;
    if (sceneName.empty()) {
        engine::Log::Info("SceneLoader: request without a scene name refused");
        return false;
    }
    if (isLoading_) {
        engine::Log::Info("SceneLoader: request \"", sceneName, "\" refused: a load is running");
        return false;
    }
    isLoading_ = true;
    engine::Log::Info("SceneLoader: request \"", sceneName, "\" from \"", currentSceneName(), "\" (",
                      withHistory ? "history" : "no history", ", fade ", fadeoutTime, " s / ", fadeinTime, " s)");
    return true;
}

engine::Task<bool> SceneLoader::Refused() { co_return false; }

engine::Task<bool> SceneLoader::Run(std::string sceneName, float fadeoutTime, float fadeinTime,
                                     std::optional<std::size_t> pushedDepth) {
    const LoadingMark mark{&isLoading_};
    // Reached only when there is a fade to run: a load without fades makes
    // no overlay.
    engine::Ref<Transition> overlay;
    if (fadeoutTime > 0.0f || fadeinTime > 0.0f) overlay = Transition::Instance();
    co_await Fade(overlay, fadeoutTime, false);
    if (overlay && !Alive(overlay)) co_return false;  // the world ended during the fade
    const bool accepted = engine::SceneManager::LoadScene(sceneName);
    if (accepted) {
        LogSwitch();
    } else {
        engine::Log::Warning("SceneLoader: the build has no scene \"", sceneName, "\"; fading back in");
        // Nothing was left, so nothing to step back to: the push goes again
        // unless the history changed meanwhile.
        if (pushedDepth && oldScenes_.size() == *pushedDepth) oldScenes_.pop_back();
    }
    co_await Fade(overlay, fadeinTime, true);
    co_return accepted;
}

engine::Task<bool> SceneLoader::LoadSceneWithoutHistoryAsync(std::string sceneName, float fadeoutTime,
                                                             float fadeinTime) {
    if (!TryBegin(sceneName, false, fadeoutTime, fadeinTime)) return Refused();
    return Run(std::move(sceneName), fadeoutTime, fadeinTime, std::nullopt);
}

void SceneLoader::LoadSceneWithoutHistory(std::string sceneName, float fadeoutTime, float fadeinTime) {
    LoadSceneWithoutHistoryAsync(std::move(sceneName), fadeoutTime, fadeinTime).Forget();
}

engine::Task<bool> SceneLoader::LoadSceneAsync(std::string sceneName, float fadeoutTime, float fadeinTime) {
    if (!TryBegin(sceneName, true, fadeoutTime, fadeinTime)) return Refused();
    oldScenes_.push_back(currentSceneName());
    return Run(std::move(sceneName), fadeoutTime, fadeinTime, oldScenes_.size());
}

void SceneLoader::LoadScene(std::string sceneName, float fadeoutTime, float fadeinTime) {
    LoadSceneAsync(std::move(sceneName), fadeoutTime, fadeinTime).Forget();
}

engine::Task<bool> SceneLoader::ReloadAsync(float time) { return LoadSceneWithoutHistoryAsync(currentSceneName(), time); }

void SceneLoader::Reload(float time) { ReloadAsync(time).Forget(); }

void SceneLoader::BackOldScene(float fadeoutTime, float fadeinTime) {
    if (oldScenes_.empty()) return;
    std::string previous = std::move(oldScenes_.back());
    oldScenes_.pop_back();
    LoadSceneWithoutHistory(std::move(previous), fadeoutTime, fadeinTime);
}

bool SceneLoader::LoadNextScene(float fadeoutTime, float fadeinTime) {
    if (!HasNextScene()) return false;
    std::string next = std::move(nextSceneName_);
    nextSceneName_.clear();
    LoadScene(std::move(next), fadeoutTime, fadeinTime);
    return true;
}

void SceneLoader::ResetState() {
    // The world dropped its scene listeners, the logger among them.
    SwitchLogger() = 0;
    oldScenes_.clear();
    isLoading_ = false;
    nextSceneName_.clear();
}

}  // namespace LocalApplication
