#pragma once
// The remote configuration and the advertising services of the desktop app:
// the configuration service over the settings' address (cache, then the
// bundled default), the game's advert settings over it, the simulated
// advert network drawn with the game's art, and the hooks through which
// start-up, the logo scene, the garden and the event rule reach them.
// Install runs before the game's start-up; Shutdown after the world is
// gone.
namespace AdvertsStartup {

void Install();
void Shutdown();

}  // namespace AdvertsStartup
