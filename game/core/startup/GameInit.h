#pragma once
// How the process starts. The app calls BeforeSceneLoad before the first
// scene is built and AfterSceneLoad once its objects exist, before their
// Start; between them every process-wide service is set up before any scene
// code depends on it. Nothing here waits: the bundles, the clips, the remote
// configuration and the server time arrive as flows of their own, and the
// scenes wait for what they need.
//
// The log stays as the command line set it (--log): on the desktop it is
// the developer's and the tests' view of a run, not the player's.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"

namespace LocalApplication {

class GameInit {
public:
    // The game's start as the app runs it: BeforeSceneLoad, the first scenes
    // registered, and "Logo", the first scene, built at the end of the coming
    // frame with AfterSceneLoad right after its builder. Nothing else loads
    // "Logo" by name.
    static void Run();
    // The bundles start loading (their users connected first), late-bound
    // sprite atlases are answered from the atlas bundle, the frame rate is
    // 30 and a low-memory warning frees what can be made again.
    static void BeforeSceneLoad();
    // Adverts, the remote configuration, sound, the native callbacks, the
    // game clock and the culture of the chosen language, in this order.
    static void AfterSceneLoad();

    // Services of later parts of the game, with neutral defaults until they
    // plug theirs in: setting up the advertising services, and releasing the
    // cached photo textures not on display.
    static std::function<void()> adManagerInit;
    static std::function<void()> releasePhotoCaches;
    static void ResetServices();

    // The atlas-request handler's answer: the atlas of that tag from the
    // atlas bundle, null while the bundle has not arrived or lacks it.
    static void AnswerAtlasRequest(const std::string& tag,
                                   const std::function<void(std::shared_ptr<engine::SpriteAtlas>)>& answer);
    // The low-memory handler: the photo cache first, then the engine's
    // caches of what nothing uses any more.
    static void OnLowMemory();
};

}  // namespace LocalApplication
