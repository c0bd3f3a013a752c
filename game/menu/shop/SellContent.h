#pragma once
// A cell of the shop's sell tab: one flower variation held, with its count,
// lock icon, pick mark and new mark. Dragging the flower up out of the cell
// onto the keeper sells one; a tap opens the item detail, or picks the cell
// in the tab's select mode.
#include <functional>
#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/ui/lists/DraggableContent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace LocalApplication {

class FlowerVariationOds;

class SellContent : public DraggableContent<const FlowerVariationOds*> {
public:
    // The keeper's drop rectangle in screen pixels while the sell tab shows;
    // zero otherwise, so a copy released elsewhere sells nothing.
    static inline engine::Rect staffRect{};
    static constexpr engine::Vector2 iconSize{100.0f, 100.0f};
    // The drag copy while a drag runs (at most one at a time).
    static inline engine::Ref<engine::RectTransform> copyImage;
    // Set in select mode: a tap picks or unpicks the cell.
    static inline std::function<void(SellContent*)> clickAction;
    // Set in select mode: whether a flower is picked.
    static inline std::function<bool(const FlowerVariationOds*)> checkSelectFunc;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> selectImage;
    engine::Ref<engine::GameObject> newImage;
    std::optional<engine::CancellationTokenSource> cancelSource;

    const FlowerVariationOds* flower() const { return key; }
    bool IsLocking() const;
    // Shows the cell picked (pick mark, grey icon) or not.
    void SetSelected(bool isSelected);
    // Rewrites the count held.
    void UpdateCount();

    // The cell's button.
    void Click();

    // Whether a sale by dragging or tapping is barred by the first tutorial:
    // until it ends, only 40 silver petals allow a drag, and then taps are off.
    static bool IsTutorialDragOnly();

protected:
    void ChangeContent() override;
    bool StartDrag(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    void CancelNewMark();
    engine::Task<void> DragCopy(engine::Ref<engine::RectTransform> copy);
    engine::Task<void> WatchLock(engine::Ref<engine::GameObject> detail);
};

}  // namespace LocalApplication
