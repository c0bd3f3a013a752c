#pragma once
// Connects the game's services to the engine before the first frame: the
// asset bundles and their users, the language hook of the master tables and
// the audio device of the window build, the game state and the clock. The
// first scene shows the main canvas as soon as the bundles have loaded.
#include "engine/platform/AppOptions.h"

namespace GameStartup {

void Install(const engine::AppOptions& options);
void Shutdown();

}  // namespace GameStartup
