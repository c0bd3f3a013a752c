#pragma once
// Util: the safe-area root of the main canvas, under which windows are built,
// and covers that reach past it.
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}
namespace LocalApplication {
class SafeAreaResize;
}

namespace LocalApplication::Util {

// The first active SafeAreaResize on the object tagged "MainCanvas" or below
// it; null when the scene has no main canvas (none is created).
SafeAreaResize* GetSafeArea();

// A full-screen cover under the safe area (a panel, a spotlight) grows by
// the margins outside it and is centred on the screen, so the dim reaches
// every edge; nothing changes without a margin.
void CoverSafeAreaMargins(engine::RectTransform* rt);

// Where a screen point (pixels) lies for an element of the safe area
// anchored at its lower left corner: divided by the main canvas's scale, less
// half the safe area's offset. The screen point itself without a safe area.
engine::Vector2 SafeAreaPoint(engine::Vector2 screen);

}  // namespace LocalApplication::Util
