#pragma once
// Util: the safe-area root of the main canvas, under which windows are built,
// and covers that reach past it.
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

}  // namespace LocalApplication::Util
