#pragma once
// What the windows of album rows share: a window on a dimming panel that
// closes when tapped outside (with the cancel sound) and a back button at the
// panel's lower left, a vertical list of rows in it, and the tap action put
// back once the panel is gone.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/ui/lists/HeavyListBuilder.h"

namespace LocalApplication {

class AlbumRowWindow {
public:
    using RowList = HeavyListBuilder<AlbumSelectContent, AlbumChoice>;
    using RowAction = std::function<void(AlbumSelectContent& row)>;

    static constexpr const char* kBackSprite = "back_button";
    static constexpr float kRowHeight = 165.0f;

    // The safe area's height in the main canvas's units (the design height
    // without a main canvas).
    static float SafeAreaHeight();
    // The window (its panel root is PanelBuilder::PanelRoot of its parent);
    // null when a template is missing.
    static engine::RectTransform* Open(const char* sprite, engine::Vector2 size);
    // A vertical list of rows in the window: size, offset from the centre,
    // no background, rows of rowWidth x 165 with spacing.
    static std::shared_ptr<RowList> ShowRows(engine::RectTransform* window, std::vector<AlbumChoice> choices,
                                             engine::Vector2 listSize, engine::Vector2 offset, float rowWidth,
                                             float spacing);
    // Sets action as the rows' tap while the window's panel exists and puts
    // the tap found now back once the panel is destroyed (a frame later
    // when delayed, so that a tap closing the panel still reads the
    // window's own action), then runs after.
    static void ReplaceClickAction(engine::RectTransform* window, RowAction action, bool delayed,
                                   std::function<void()> after = nullptr);
    static engine::GameObject* PanelOf(engine::RectTransform* window);
};

}  // namespace LocalApplication
