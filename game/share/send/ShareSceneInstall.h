#pragma once
// Connects this area to the screens and hooks below it; runs once at start-up.
namespace ShareSceneInstall {

void Install();

}  // namespace ShareSceneInstall
