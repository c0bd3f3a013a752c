#include "app/ScriptedSceneLoads.h"

#include <memory>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "game/core/scenes/SceneLoader.h"

namespace ScriptedSceneLoads {

void Install(const std::vector<engine::ScriptedSceneLoad>& loads) {
    if (loads.empty()) return;
    auto pending = std::make_shared<std::vector<engine::ScriptedSceneLoad>>(loads);
    // Before the frame's updates, so the request is seen like a tap's.
    engine::PlayerLoop::Add(engine::FramePhase::Input, [pending] {
        const auto frame = engine::Time::frameCount();
        for (const auto& load : *pending)
            if (load.frame == frame) LocalApplication::SceneLoader::LoadScene(load.name);
    });
}

}  // namespace ScriptedSceneLoads
