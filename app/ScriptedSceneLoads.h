#pragma once
// Runs the --load-scene requests of a scripted run: on its frame each one
// asks the game's scene loader for the named scene, as a button would.
#include <vector>

#include "engine/platform/AppOptions.h"

namespace ScriptedSceneLoads {

void Install(const std::vector<engine::ScriptedSceneLoad>& loads);

}  // namespace ScriptedSceneLoads
