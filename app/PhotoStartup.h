#pragma once
// The photos and albums of the desktop app: the gallery folder and package
// id from the settings, the album store behind the hooks through which the
// logo scene, start-up, the garden, the picture book and the menu reach it.
// Install runs once the data folder is known, before the game's start-up;
// Shutdown after the world is gone.
namespace PhotoStartup {

void Install();
void Shutdown();

}  // namespace PhotoStartup
