#pragma once
// The base of every list builder: what all lists share (background sprite
// and colour, padding inside the scroll content, spacing between cells,
// scrollbars, snapping, drag lock, an event trigger, the scroll area's own
// rectangle) and SetList, which applies it to the view once a subclass has
// made the view object from its template ("DefaultScrollView" unless told
// otherwise). The subclass lays out the scroll content in SetLayout.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectOffset.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {

class ScrollController;

class UIListBuilder : public UIBuilder {
public:
    // The thickness of a shown scrollbar.
    static constexpr float barSize = 35.0f;

    std::optional<std::string> bgImage;
    // Unset until SetList, which makes it (0, 0, 0, 0).
    std::optional<engine::RectOffset> viewPadding;
    engine::Color viewColor = engine::Color::white();
    // Remove the scrollbars instead of sizing them.
    bool barHide = false;
    bool scrollSnap = false;
    bool enableBg = true;
    // Position and size of the scroll area inside the view; all 0 keeps the
    // view's own size.
    engine::Rect scrollerRect;
    // The scroll area itself catches no touches.
    bool dontDragMove = false;
    bool hasEventTrigger = false;
    engine::Vector2 uiSpacing;

    // None means "DefaultScrollView".
    void Init(Template viewPrefab) override;

    void SetBgImage(std::string imagePath) { bgImage = std::move(imagePath); }
    void SetColor(engine::Color color) { viewColor = color; }
    void SetColor(float r, float g, float b, float a) { viewColor = engine::Color(r, g, b, a); }
    void SetAlpha(float a) { viewColor.a = a; }
    void SetPadding(engine::RectOffset padding) { viewPadding = padding; }
    void SetPadding(int l, int r, int t, int b) { viewPadding = engine::RectOffset(l, r, t, b); }
    // Half of each to either side, in whole units.
    void SetPadding(int horizontal, int vertical) {
        SetPadding(horizontal / 2, horizontal / 2, vertical / 2, vertical / 2);
    }
    void ScrollBarHide(bool hide) { barHide = hide; }
    void ScrollSnap(bool snap) { scrollSnap = snap; }
    void DontDragMove(bool dontMove) { dontDragMove = dontMove; }
    void SetEventTrigger(bool setTrigger) { hasEventTrigger = setTrigger; }
    void DisableBg(bool disable) { enableBg = !disable; }
    void SetUiSpacing(float w, float h) { uiSpacing = {w, h}; }
    void SetUiSpacing(engine::Vector2 space) { uiSpacing = space; }
    void SetUiSpacing(float space) { uiSpacing = {space, space}; }
    void SetScrollerRect(engine::Rect rect) { scrollerRect = rect; }
    void SetScrollerRect(engine::Vector2 position, engine::Vector2 rectSize) { scrollerRect = {position, rectSize}; }
    void SetScrollerRect(float x, float y, float w, float h) { scrollerRect = {x, y, w, h}; }

    // Applies the settings to the shown view; every subclass's Show calls it.
    void SetList();
    // Lays out the scroll content: sc is the view's scroll controller, rect
    // its rectangle after sizing.
    virtual void SetLayout(ScrollController* sc, engine::Rect rect) = 0;

    // The scroll controller below the view object (inactive ones too);
    // null before Show.
    ScrollController* FindScrollController() const;

protected:
    UIListBuilder() = default;
    // The size of a rectangle: never below 0.
    static engine::Vector2 NonNegative(engine::Vector2 size);
    static bool IsZero(const engine::Rect& rect) {
        return rect.x == 0.0f && rect.y == 0.0f && rect.width == 0.0f && rect.height == 0.0f;
    }
};

}  // namespace LocalApplication
