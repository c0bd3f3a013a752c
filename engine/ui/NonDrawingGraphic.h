#pragma once
#include "engine/ui/MaskableGraphic.h"

namespace engine {

// Draws nothing but catches rays over its rectangle: the invisible click
// catcher of panels and pages.
class NonDrawingGraphic : public MaskableGraphic {
public:
    void SetVerticesDirty() override {}

protected:
    void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace engine
