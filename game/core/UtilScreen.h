#pragma once
// Util: points of the scene under screen positions, and flick bases taken
// from the main camera. The main camera is the one tagged "MainCamera".
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"

namespace LocalApplication::Util {

// The plane y = 0.
inline const engine::Plane groundPlane{engine::Vector3::up(), engine::Vector3::zero()};

// The point of plane under the screen position v2 (pixels), rounded when
// doRound; false and the zero vector when the ray runs parallel to the
// plane or away from it, or there is no main camera.
bool TryHitScreenPoint(const engine::Plane& plane, engine::Vector2 v2, engine::Vector3& v3, bool doRound);
bool TryHitScreenPointToGround(engine::Vector2 v2, engine::Vector3& v3, bool doRound);
// The same at the position of the first touch; false and the zero vector
// while no finger is down.
bool TryHitScreenPoint(const engine::Plane& plane, engine::Vector3& v3, bool doRound);
bool TryHitScreenPointToGround(engine::Vector3& v3, bool doRound);

// Gives camera c half the main canvas height as its orthographic size, so
// one world unit is one canvas unit.
void SyncCameraSizeToCanvasSize(engine::Camera* c);

// Resets the flick bases to the screen directions of the scene axes (up is
// +z, right is +x as seen by the main camera), then NoramlizeFlickBase.
void CalculateFlickBaseWithCamera();

}  // namespace LocalApplication::Util
