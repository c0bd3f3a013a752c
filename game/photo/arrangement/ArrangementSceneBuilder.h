#pragma once
// The scene "Arrangement", built in code: the creature's view with its
// camera, background and the camera that takes the result photo; the care
// board (hole panel, display toggles, back, undo, cut-all and submit); the
// main window with the theme and the creature choice button; and the result
// screen, hidden until a submit.
namespace LocalApplication::ArrangementSceneBuilder {

void Build();
void Register();

}  // namespace LocalApplication::ArrangementSceneBuilder
