#pragma once
// Builds a container that arranges its children once, in a grid, a column
// or a row, and sizes itself to them when asked; on the next frame its
// layout group and size fitter are switched off, so children added,
// removed or resized later keep their places. The paged collection builds
// each page's grid with it.
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "game/ui/builders/LayoutGroupType.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {

class LayoutGroupBuilder : public UIBuilder {
public:
    using UIBuilder::Show;
    using FitMode = engine::ContentSizeFitter::FitMode;

    LayoutGroupType type;
    engine::TextAnchor childAlignment = engine::TextAnchor::UpperLeft;
    // Columns and rows size their children (the grid does not).
    bool childControlWidth = false;
    bool childControlHeight = false;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    // x between columns, y between rows.
    engine::Vector2 space;
    engine::Vector2 cellSize;
    // Unset means 0 on every side.
    std::optional<engine::RectOffset> padding;

    explicit LayoutGroupBuilder(LayoutGroupType layoutType) : type(layoutType) {}

    void SetChildAlignment(engine::TextAnchor anchor) { childAlignment = anchor; }
    void SetControlChildSize(bool willControl) { SetControlChildSize(willControl, willControl); }
    void SetControlChildSize(bool willControlWidth, bool willControlHeight);
    void SetControlChildWidth(bool willControl) { childControlWidth = willControl; }
    void SetControlChildHeight(bool willControl) { childControlHeight = willControl; }
    void SetFitMode(FitMode hFit, FitMode vFit);
    void SetFitMode(FitMode fit) { SetFitMode(fit, fit); }
    void SetSpace(float both) { SetSpace(both, both); }
    void SetSpace(float x, float y) { space = {x, y}; }
    void SetSpace(engine::Vector2 s) { space = s; }
    void SetCellSize(float w, float h) { cellSize = {w, h}; }
    void SetCellSize(engine::Vector2 s) { cellSize = s; }
    void SetPadding(engine::RectOffset p) { padding = p; }
    void SetPadding(int l, int r, int t, int b) { padding = engine::RectOffset(l, r, t, b); }
    // Half to each side, in whole units (an odd total loses 1).
    void SetPadding(int horizontal, int vertical);

    // Always on "DefaultLayoutGroup"; null when it is missing.
    engine::GameObject* Show() override;

private:
    // A column or a row with the builder's control flags and that spacing.
    template <typename Line>
    engine::LayoutGroup* AddLine(engine::GameObject* made, float spacing) const;
};

}  // namespace LocalApplication
