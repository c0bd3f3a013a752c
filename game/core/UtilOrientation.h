#pragma once
// Util: the screen's orientation. On the desktop a turn swaps the window's
// width and height; headless runs only note it.
namespace LocalApplication::Util {

// Landscape with the home button to the right, unless the screen already is.
void SetLandscape();
// Portrait, unless the screen already is.
void SetPortrait();

}  // namespace LocalApplication::Util
