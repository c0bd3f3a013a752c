#pragma once
// Cutting triangles on the CPU before SDL's software rasterizer sees them.
// That rasterizer keeps the texel coordinate of a corner times the
// triangle's area in a 32-bit int, so a triangle that is big on the target
// or runs far past it samples the wrong place of its texture (or reads
// outside it). Clipping to the target keeps every triangle inside it, and
// subdividing keeps big textured ones small enough for the product.
//
// Both cuts are seamless between neighbours: an edge two triangles share is
// cut at bit-identical points in both, and whether an edge is split depends
// on that edge alone, so no T-junctions appear.
#include <vector>

#include "engine/render/RenderVertex.h"

namespace engine {

// An axis-aligned box in target pixels (any y direction).
struct ClipBox {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;
};

// Whether (a, b, c) lies wholly inside box, with finite positions and uv.
bool TriangleInside(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const ClipBox& box);

// Whether SDL can take (a, b, c) uncut and clip it itself: finite, and no
// corner so far out that its fixed point overflows.
bool WithinRasterRange(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c);

// Appends to out the part of triangle (a, b, c) inside box, as triangles of
// three vertices each (a fan of the clipped polygon); position, uv and
// colour are interpolated along the cut edges. A triangle wholly inside is
// appended unchanged; one outside, or with a position that is not finite,
// appends nothing.
void ClipTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const ClipBox& box,
                  std::vector<RenderVertex>& out);

// Appends (a, b, c) to out split at edge midpoints until no edge is longer
// than maxEdge (pixels), as triangles of three vertices each. Gives up
// splitting after a fixed depth rather than flood the batch.
void SubdivideTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, float maxEdge,
                       std::vector<RenderVertex>& out);

// Whether SDL's software rasterizer would overflow mapping a texture of
// width x height texels on (a, b, c), whose corners lie inside the target
// (with half of its range to spare). uv has its origin at the lower left.
// The corners must be within raster range.
bool TooBigForTexture(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, int width, int height);

// Longest edge a textured triangle may keep for SDL's software rasterizer
// to map a texture whose longer side is textureSide texels.
float MaxEdgeForTexture(int textureSide);

}  // namespace engine
