#pragma once
// The pieces every sort-and-filter window is made of: the framed rows, the
// radio groups of label buttons, filter toggles with a corner tick, the
// check and close buttons at the window's foot, and the wait that cancels
// the window's result when it goes any way but by its check button.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CompletionSource.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace LocalApplication {

class ILocalizable;
class ImageBuilder;
class ToggleBuilder;

namespace SortWindowParts {

// The filter label of a sorted list: "<color=...>ON</color>" while it
// filters, OFF otherwise.
const std::string& FilterLabel(bool isFiltering);

// A radio group that always keeps one button on.
engine::ToggleGroup* Group(const std::string& name, engine::Transform* parent);
// A frame picture behind a row, not catching touches.
void Frame(const char* sprite, float x, float y, engine::Transform* parent);
// The toggle of a shown template without the template's own check mark:
// label toggles show their state by their sprite, filter toggles bring a
// corner tick of their own.
engine::Toggle* ToggleOf(engine::GameObject* go);
// Shows a label toggle in its group.
void ShowInGroup(ToggleBuilder& builder, bool isOn, engine::ToggleGroup* group);
// A 180 x 70 radio button showing sprite with a centred, wrapping label of
// font size 25 in the text colour with a white outline, set inside the
// button by the offsets (left, top, right, bottom).
std::shared_ptr<ToggleBuilder> LabelToggle(float x, float y, std::shared_ptr<ILocalizable> text,
                                           const std::string& sprite, float left, float top, float right,
                                           float bottom);
// The tick at a filter toggle's upper right corner.
std::shared_ptr<ImageBuilder> TickMark();
// A button at the window's foot: its pivot at x on the bottom centre.
void FootButton(engine::RectTransform* window, const char* name, const char* sprite, float pivotX, float x,
                const char* sound, std::function<void()> action);
// The window's panel: the panel root above the window's content, else the
// window itself.
engine::GameObject* PanelOf(engine::RectTransform* window);

// Cancels source once the panel is gone, unless it was completed before.
template <class T>
void CancelOnClose(engine::GameObject* panel, engine::CompletionSource<T> source) {
    auto wait = [](engine::Ref<engine::GameObject> shown, engine::CompletionSource<T> result) -> engine::Task<void> {
        engine::Task<void> gone = engine::WaitUntilDestroy(shown.get());
        co_await gone;
        result.TrySetCanceled();
    };
    wait(engine::Ref<engine::GameObject>(panel), std::move(source)).Forget();
}

}  // namespace SortWindowParts
}  // namespace LocalApplication
