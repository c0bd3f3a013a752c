#pragma once
// Util: the safe-area root of the main canvas, under which windows are built.
namespace LocalApplication {
class SafeAreaResize;
}

namespace LocalApplication::Util {

// The first active SafeAreaResize on the object tagged "MainCanvas" or below
// it; null when the scene has no main canvas (none is created).
SafeAreaResize* GetSafeArea();

}  // namespace LocalApplication::Util
