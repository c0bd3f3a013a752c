#pragma once
// A cell of the item scene's grid: the icon of a held row, the count, and
// the new mark shown once the cell scrolls into the grid's visible area.
#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace LocalApplication {

class IItemOds;

class ItemContent : public ContentChanger<const IItemOds*> {
public:
    static constexpr engine::Vector2 iconSize{100.0f, 100.0f};

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> newImage;
    std::optional<engine::CancellationTokenSource> cancelSource;

    // The cell's button: the item detail of its row.
    void OpenDetail();

protected:
    void ChangeContent() override;
    void OnDestroy() override;

private:
    void CancelNewMark();
};

}  // namespace LocalApplication
