#include "game/core/scenes/PauseLoader.h"

#include "engine/core/World.h"
#include "game/core/scenes/AdRemoteConfigHook.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"

namespace LocalApplication {

PauseLoader* PauseLoader::Existing() { return Instantiated() ? Instance() : nullptr; }

void PauseLoader::SetEnabledIfExisting(bool on) {
    if (PauseLoader* loader = Existing()) loader->SetEnabled(on);
}

void PauseLoader::Awake() {
    Persistent = true;
    Singleton<PauseLoader>::Awake();
    if (gameObject()->IsBeingDestroyed()) return;  // a second loader on its way out
    // The world's event, not OnApplicationPause: a switched-off loader must
    // still follow the app and refresh the configuration.
    pauseHandler_ = engine::World::applicationPause().Add([this](bool paused) { OnPause(paused); });
}

void PauseLoader::OnDestroy() {
    if (pauseHandler_ != 0) {
        engine::World::applicationPause().Remove(pauseHandler_);
        // Nobody follows the app any more; the next loader starts from the
        // foreground, where it is made.
        isPausing_ = false;
    }
    Singleton<PauseLoader>::OnDestroy();
}

void PauseLoader::OnPause(bool paused) {
    if (!paused) {
        // Without fades; refused, silently, while another load runs.
        if (enabled()) SceneLoader::LoadScene(StagioScene::Loading, 0.0f);
        AdRemoteConfigHook::StartDownload();
    }
    isPausing_ = paused;
}

}  // namespace LocalApplication
