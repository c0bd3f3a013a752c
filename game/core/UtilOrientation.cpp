/*
 * Turns the screen only when its reported orientation differs from the wanted one, so a repeated
 * call sets nothing.
 */
#include "game/core/UtilOrientation.h"

#include "engine/platform/Screen.h"

namespace LocalApplication::Util {
namespace {

void TurnTo(engine::ScreenOrientation orientation) {
    if (engine::Screen::orientation() != orientation) engine::Screen::SetOrientation(orientation);
}

}  // namespace

void SetLandscape() { TurnTo(engine::ScreenOrientation::LandscapeLeft); }

void SetPortrait() { TurnTo(engine::ScreenOrientation::Portrait); }

}  // namespace LocalApplication::Util
