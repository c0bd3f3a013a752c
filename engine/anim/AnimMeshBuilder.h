#pragma once
// Turns a posed figure into one mesh in the root's space: a quad per drawn
// part, in part order, with a sub-mesh per cell map so that the renderer
// draws each map with its own (swappable) texture.
#include <vector>

#include "engine/anim/AnimData.h"
#include "engine/anim/AnimPose.h"
#include "engine/core/Color32.h"
#include "engine/render/Mesh.h"

namespace engine {

class AnimMeshBuilder {
public:
    // A part draws unless it has no cell, is fully transparent or stands at
    // the zero vector (how animations hide a part). tint multiplies every
    // vertex colour.
    static void Build(const AnimData& data, const std::vector<AnimPartPose>& poses, Color32 tint, Mesh& mesh);
    static bool Draws(const AnimData& data, const AnimPartPose& pose);
};

}  // namespace engine
