#pragma once
// A lesson's spotlight over a room chooser: while a scripted lesson darkens
// the screen, the chooser hides that spotlight and its arrow, puts a hole of
// its own over the first room tile with an arrow above it (both under the
// chooser's panel, so they go with it), and gives the lesson's spotlight and
// arrow back one frame after the chooser has closed (also when there was no
// tile to point at).
#include "engine/async/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"

namespace LocalApplication {

class RoomChooserSpotlight {
public:
    // The hole is the tile grown by this much along each axis; the arrow's
    // tip stands this far above the tile's centre.
    static constexpr float kHoleMargin = 20.0f;
    static constexpr float kArrowLift = 50.0f;

    // The lesson's spotlight of the main canvas's safe area; null when no
    // lesson shows one.
    static engine::Unmask* FindLessonSpotlight();

    // Runs until the chooser is gone; started without waiting.
    static engine::Task<void> RunAsync(engine::Unmask* lesson, engine::RectTransform* window,
                                       engine::RectTransform* buttons);
};

}  // namespace LocalApplication
