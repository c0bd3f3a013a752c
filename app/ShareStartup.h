#pragma once
// Sharing and online services of the desktop app: the web view, gift links
// and the present box, the share scene, the data transfer. Install runs once
// the data folder is known, before the game's start-up.
namespace ShareStartup {

void Install();

}  // namespace ShareStartup
