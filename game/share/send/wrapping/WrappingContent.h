#pragma once
// A cell of the wrapping list: the entry's icon and its two prices, a check
// mark while the entry is the current choice, the "new" mark of an unseen
// row and the dates of an event row.
#include <memory>
#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/share/send/wrapping/IWrappingSelector.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace LocalApplication {

class WrappingContent : public ContentChanger<WrappingSelectorPtr> {
public:
    static constexpr engine::Vector2 iconSize{100.0f, 100.0f};

    engine::Ref<engine::Image> icon;
    // A row without its icon sprite shows its paper here instead.
    engine::Ref<engine::RawImage> iconTexture;
    engine::Ref<engine::Text> silverText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> newImage;
    engine::Ref<engine::Text> dateText;
    std::optional<engine::CancellationTokenSource> selectingCancelSource;
    std::optional<engine::CancellationTokenSource> newImageCancelSource;

    // The cell's button: the entry becomes the choice.
    void Click();
    // Shows the check mark while the entry is chosen; a chosen cell watches
    // until it no longer is, then hides the mark.
    void CheckSelect();
    bool checkShown() const;

protected:
    void ChangeContent() override;
    void OnDestroy() override;

private:
    void WritePrices();
    engine::Task<void> WatchSelection(engine::CancellationToken token);
};

}  // namespace LocalApplication
