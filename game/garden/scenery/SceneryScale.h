#pragma once
// Stage sprites are drawn for the 750-pixel-wide canvas at 100 pixels per
// unit, while the stage camera shows about 11 world units across: scenery
// objects are scaled by this so a picture as wide as the canvas fills the
// view.
namespace LocalApplication {

inline constexpr float kScenerySpriteScale = 11.0f / 7.5f;

}  // namespace LocalApplication
