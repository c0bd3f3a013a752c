/*
 * The setters only store values; Show swaps in the fixed template, lets the base builder make the
 * object, then adds the layout component chosen by type and copies the stored settings onto it. A
 * setter called after Show therefore does not touch the object already made. The group and fitter
 * stay enabled until the callback queued at the end of Show runs.
 */
#include "game/ui/builders/LayoutGroupBuilder.h"

#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/PrefabId.h"
#include "game/core/RxUtil.h"

namespace LocalApplication {

template <typename Line>
engine::LayoutGroup* LayoutGroupBuilder::AddLine(engine::GameObject* made, float spacing) const {
    auto* line = made->AddComponent<Line>();
    line->SetChildControlWidth(childControlWidth);
    line->SetChildControlHeight(childControlHeight);
    line->SetSpacing(spacing);
    return line;
}

void LayoutGroupBuilder::SetControlChildSize(bool willControlWidth, bool willControlHeight) {
    childControlWidth = willControlWidth;
    childControlHeight = willControlHeight;
}

void LayoutGroupBuilder::SetFitMode(FitMode hFit, FitMode vFit) {
    horizontalFit = hFit;
    verticalFit = vFit;
}

void LayoutGroupBuilder::SetPadding(int horizontal, int vertical) {
    // Integer division drops the remainder, so a horizontal total of 15 gives 7 left and 7 right,
    // 14 in all.
    SetPadding(horizontal / 2, horizontal / 2, vertical / 2, vertical / 2);
}

engine::GameObject* LayoutGroupBuilder::Show() {
    // The template is fixed: the caller's one is replaced.
    prefab = FindTemplate(PrefabId::DefaultLayoutGroup);
    if (!prefab) return nullptr;
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    if (!padding) padding = engine::RectOffset();

    engine::LayoutGroup* group = nullptr;
    switch (type) {
        case LayoutGroupType::Grid: {
            auto* grid = made->AddComponent<engine::GridLayoutGroup>();
            grid->SetCellSize(cellSize);
            grid->SetSpacing(space);
            group = grid;
            break;
        }
        case LayoutGroupType::Vertical:
            // A column has gaps only between rows, so space.x has no effect here; a row likewise
            // ignores space.y.
            group = AddLine<engine::VerticalLayoutGroup>(made, space.y);
            break;
        case LayoutGroupType::Horizontal:
            group = AddLine<engine::HorizontalLayoutGroup>(made, space.x);
            break;
    }
    // Each of the three types has set group by now; a new type needs its own case above, since
    // group is used here unchecked.
    group->SetChildAlignment(childAlignment);
    group->SetPadding(*padding);
    // The fitter is looked up, not added, so the fit modes take effect only when the made object
    // already carries one.
    auto* fitter = made->GetComponent<engine::ContentSizeFitter>();
    if (fitter) {
        fitter->SetHorizontalFit(horizontalFit);
        fitter->SetVerticalFit(verticalFit);
    }
    // The frame's layout pass arranges the children once in between; a
    // scene that ends first drops this.
    engine::Ref<engine::LayoutGroup> frozenGroup = group;
    engine::Ref<engine::ContentSizeFitter> frozenFitter = fitter;
    RxUtil::DoNextFrame([frozenGroup, frozenFitter] {
        // The two are tested separately because the fitter may have been null from the start while
        // the group still has to be switched off.
        if (engine::LayoutGroup* g = frozenGroup.get()) g->SetEnabled(false);
        if (engine::ContentSizeFitter* f = frozenFitter.get()) f->SetEnabled(false);
    });
    return made;
}

}  // namespace LocalApplication
