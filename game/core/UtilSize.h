#pragma once
// Util: fitting sizes, flick directions, rotation about a point, rounding.
// Sizes are (width, height); the scene's ground is y = 0 with y up.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/core/Arrow.h"

namespace LocalApplication::Util {

// The largest size of the same proportions inside target (and max).
engine::Vector2 CalcInscribedSize(engine::Vector2 original, engine::Vector2 target);
engine::Vector2 CalcInscribedSize(engine::Vector2 original, engine::Vector2 target, engine::Vector2 max);
// The smallest size of the same proportions that covers target.
engine::Vector2 CalcCircumscribedSize(engine::Vector2 original, engine::Vector2 target);
engine::Vector2 CalcCircumscribedSize(engine::Vector2 original, engine::Vector2 target, float max);

// The longer side becomes max; a square becomes (max, max).
engine::Vector2 CalcSameRatioSizeByMax(float width, float height, float max);
engine::Vector2 CalcSameRatioSizeByMax(engine::Vector2 size, float max);
engine::Vector2 CalcSameRatioSizeByMax(int width, int height, int max);
// Rounded to the nearest integer, ties to even.
int CalcSameRatioWidthByMax(int width, int height, int max);
int CalcSameRatioHeightByMax(int width, int height, int max);
float CalcSameRatioWidthByMaxf(float width, float height, float max);
float CalcSameRatioHeightByMaxf(float width, float height, float max);

// The flick bases the directions are measured against; setting one stores
// it normalised.
engine::Vector3 FlickUpBase();
engine::Vector3 FlickDownBase();
engine::Vector3 FlickLeftBase();
engine::Vector3 FlickRightBase();
void FlickUpBase(engine::Vector3 value);
void FlickDownBase(engine::Vector3 value);
void FlickLeftBase(engine::Vector3 value);
void FlickRightBase(engine::Vector3 value);
// Turns each base halfway towards both neighbours, from the old bases.
void NoramlizeFlickBase();

// The first base (up, down, left, right) within degree of v; Unknown when
// none is. With 90 degrees a vector at right angles to up, and the zero
// vector, count as Up.
Arrow GetVectorArrowDirection(engine::Vector3 v, float degree = 90.0f);

// The cosine of the angle between the two vectors.
float NormDot(engine::Vector3 v1, engine::Vector3 v2);

// The point at distance from the origin along forward turned by angleUp
// about up, then tilted by angleForward about the heading's side axis.
engine::Vector3 CalcAroundPos(float angleUp, float angleForward, float distance);
engine::Vector3 CalcAroundPos(engine::Vector3 target, float angleUp, float angleForward, float distance);

// Each component to the nearest whole number, ties to even.
engine::Vector3 Round(engine::Vector3 v);
void Round(engine::Vector3* v);
engine::Vector2 Round(engine::Vector2 v);
void Round(engine::Vector2* v);

}  // namespace LocalApplication::Util
