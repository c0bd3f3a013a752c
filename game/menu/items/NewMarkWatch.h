#pragma once
// The new mark of a list cell: once the cell first overlaps the visible
// area the mark shows and the item's new flag is cleared; the mark hides
// when the cell leaves the area again. Overlaps are tested late in each
// frame, after the lists have scrolled.
#include <functional>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace LocalApplication {
class IItemOds;
}

namespace LocalApplication::NewMarkWatch {

// The rectangle a UI object covers on the screen, in pixels.
engine::Rect ScreenRect(const engine::RectTransform* rect);

// Runs until the mark has shown and hidden again, the cell goes, or the
// token is cancelled. area gives the visible area's screen rectangle.
engine::Task<void> Run(engine::Ref<engine::RectTransform> cell, engine::Ref<engine::GameObject> mark,
                       std::function<engine::Rect()> area, std::function<void()> onShown,
                       engine::CancellationToken token);

// Ends the cell's earlier wait, if any.
void Cancel(std::optional<engine::CancellationTokenSource>& source);
// A cell bound anew: the mark hidden, an earlier wait ended, and a new one
// started when the save marks the item new; its showing clears the flag.
void Restart(std::optional<engine::CancellationTokenSource>& source, engine::RectTransform* cell,
             engine::GameObject* mark, const IItemOds& item, std::function<engine::Rect()> area);

}  // namespace LocalApplication::NewMarkWatch
