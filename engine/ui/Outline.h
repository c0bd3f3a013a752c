#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

// Four shadow copies, at (±x, ±y) of effectDistance, behind the mesh.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
