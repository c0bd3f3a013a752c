#pragma once
// Every change of scene: a fade-out of the transition overlay, the engine's
// single-mode load (it switches at the end of that frame), a fade-in. One
// load at a time: a request while one runs, or without a name, is refused
// (false) and changes nothing. Loads "with history" push the scene they
// leave, so screens can step back; the history is never bounded.
//
// All state is static and outlives scenes. The load flow belongs to no
// scene object: the switch it causes destroys the scene that asked, and the
// flow must still fade in afterwards. isLoading() is cleared however a load
// ends: normally, after a fade cut short (Transition::Stop or a newer fade;
// the load goes on as if the fade had ended), or when the engine has no
// scene of that name (fade in again, result false, and the history as it
// was). Times of 0 or less skip their fade; with both 0 the whole load runs
// inside the call.
//
// With --log each request and each switch writes one line:
//   SceneLoader: request "Shop" from "Garden" (history, fade 0.2 s / 0.2 s)
//   SceneLoader: request "Shop" refused: a load is running
//   SceneLoader: the build has no scene "Shoop"; fading back in
//   SceneLoader: switched to "Shop"
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/core/Singleton.h"

namespace LocalApplication {

class SceneLoader : public Singleton<SceneLoader> {
public:
    static constexpr float defaultTransitionTime = 0.2f;

    // The active scene's name.
    static std::string currentSceneName();
    // The top of the history; none when it is empty.
    static std::optional<std::string> beforeSceneName();
    static bool isLoading() { return isLoading_; }
    // Oldest first, the most recent last.
    static const std::vector<std::string>& oldScenes() { return oldScenes_; }

    static engine::Task<bool> LoadSceneWithoutHistoryAsync(std::string sceneName, float fadeoutTime,
                                                           float fadeinTime);
    static engine::Task<bool> LoadSceneWithoutHistoryAsync(std::string sceneName,
                                                           float time = defaultTransitionTime) {
        return LoadSceneWithoutHistoryAsync(std::move(sceneName), time, time);
    }
    static void LoadSceneWithoutHistory(std::string sceneName, float time = defaultTransitionTime) {
        LoadSceneWithoutHistory(std::move(sceneName), time, time);
    }
    static void LoadSceneWithoutHistory(std::string sceneName, float fadeoutTime, float fadeinTime);

    // Pushes the active scene's name once the request is accepted.
    static engine::Task<bool> LoadSceneAsync(std::string sceneName, float fadeoutTime, float fadeinTime);
    static engine::Task<bool> LoadSceneAsync(std::string sceneName, float time = defaultTransitionTime) {
        return LoadSceneAsync(std::move(sceneName), time, time);
    }
    // The form the screens use: LoadSceneAsync without waiting.
    static void LoadScene(std::string sceneName, float time = defaultTransitionTime) {
        LoadScene(std::move(sceneName), time, time);
    }
    static void LoadScene(std::string sceneName, float fadeoutTime, float fadeinTime);
    static void LoadSceneImmediately(std::string sceneName) { LoadScene(std::move(sceneName), 0.0f, 0.0f); }

    // The active scene again, without history.
    static engine::Task<bool> ReloadAsync(float time = defaultTransitionTime);
    static void Reload(float time = defaultTransitionTime);

    // Takes the top of the history off and loads it without history; it is
    // not put back when that load is refused. Nothing when the history is
    // empty.
    static void BackOldScene(float time = defaultTransitionTime) { BackOldScene(time, time); }
    static void BackOldScene(float fadeoutTime, float fadeinTime);
    static void DeleteOldScenes() { oldScenes_.clear(); }

    // The next-scene slot: a name kept for a later LoadNextScene.
    static void SetNextScene(std::string scene) { nextSceneName_ = std::move(scene); }
    static void SetNextSceneToCurrent() { nextSceneName_ = currentSceneName(); }
    static bool HasNextScene() { return !nextSceneName_.empty(); }
    // False when the slot is empty; otherwise empties it and loads the name
    // with history.
    static bool LoadNextScene(float time = defaultTransitionTime) { return LoadNextScene(time, time); }
    static bool LoadNextScene(float fadeoutTime, float fadeinTime);

private:
    // Tests a request and marks the load as running in the same call.
    static bool TryBegin(const std::string& sceneName, bool withHistory, float fadeoutTime, float fadeinTime);
    // The load once TryBegin accepted it; pushedDepth: the history's size
    // after the push of a load with history.
    static engine::Task<bool> Run(std::string sceneName, float fadeoutTime, float fadeinTime,
                                  std::optional<std::size_t> pushedDepth);
    static engine::Task<bool> Refused();
    static void ResetState();

    static inline std::vector<std::string> oldScenes_;
    static inline bool isLoading_ = false;
    static inline std::string nextSceneName_;
};

}  // namespace LocalApplication
