#pragma once
// Starts the game in the app: connects the services of the app's own
// (installed bundles, the composition root, the audio device of the window
// build, a time service named on the command line), runs the start-up of the
// game around the first scene, "Logo", which it builds before the first
// frame ends, and at quit resets the world so that dirty stores write.
#include "engine/platform/AppOptions.h"

namespace GameStartup {

void Install(const engine::AppOptions& options);
void Shutdown();

}  // namespace GameStartup
