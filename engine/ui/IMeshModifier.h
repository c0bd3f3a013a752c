#pragma once

namespace engine {

class VertexHelper;

// Rewrites a graphic's mesh each time it is rebuilt, after OnPopulateMesh;
// modifiers on the object run in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
