/*
 * Keeps one navigation box in step with this object. The setters, the enable and disable callbacks
 * and each LateUpdate all end in Sync, which compares the wanted state with the last one sent and
 * passes on just the differences. OnDestroy gives the box back through its handle.
 */
#include "game/garden/goods/GoodsObstacle.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace LocalApplication {

void GoodsObstacle::SetSize(engine::Vector3 size) {
    size_ = size;
    Sync();
}

void GoodsObstacle::SetCenter(engine::Vector3 center) {
    center_ = center;
    Sync();
}

void GoodsObstacle::SetCarving(bool carving) {
    carving_ = carving;
    Sync();
}

void GoodsObstacle::OnEnable() { Sync(); }

void GoodsObstacle::OnDisable() { Sync(); }

void GoodsObstacle::LateUpdate() { Sync(); }

void GoodsObstacle::OnDestroy() {
    if (handle_ != 0 && CreatureServices::removeNavObstacle) CreatureServices::removeNavObstacle(handle_);
    handle_ = 0;
}

engine::Vector3 GoodsObstacle::WorldCenter() const { return transform()->TransformPoint(center_); }

engine::Vector3 GoodsObstacle::HalfExtents() const {
    // The world box around the turned and scaled local box.
    const engine::Transform* t = transform();
    // Each half axis is turned into world space and its absolute parts are summed: a 2 x 2 square
    // turned 45 degrees gives 0.71 + 0.71, about 1.41, on both axes.
    const engine::Vector3 axes[] = {t->TransformVector({size_.x * 0.5f, 0.0f, 0.0f}),
                                    t->TransformVector({0.0f, size_.y * 0.5f, 0.0f}),
                                    t->TransformVector({0.0f, 0.0f, size_.z * 0.5f})};
    engine::Vector3 half;
    for (const engine::Vector3& a : axes) half += engine::Vector3(std::fabs(a.x), std::fabs(a.y), std::fabs(a.z));
    return half;
}

void GoodsObstacle::Sync() {
    // A disable that comes with destruction must not touch the box; OnDestroy removes it.
    if (IsBeingDestroyed()) return;
    const bool on = carving_ && isActiveAndEnabled();
    if (handle_ == 0) {
        // Nothing to carve yet: the box is made when it first carves.
        if (!on || !CreatureServices::addNavObstacle) return;
        sentCenter_ = WorldCenter();
        sentHalf_ = HalfExtents();
        handle_ = CreatureServices::addNavObstacle(sentCenter_, sentHalf_, true);
        // A zero handle means no box was made, so the next Sync tries again.
        sentOn_ = handle_ != 0;
        return;
    }
    // Moves are not sent while the box is off. When it comes back on, the move goes out before the
    // enable, so it never carves at its old spot.
    if (on) {
        const engine::Vector3 c = WorldCenter();
        const engine::Vector3 h = HalfExtents();
        if (!(c == sentCenter_) || !(h == sentHalf_)) {
            if (CreatureServices::moveNavObstacle) CreatureServices::moveNavObstacle(handle_, c, h);
            sentCenter_ = c;
            sentHalf_ = h;
        }
    }
    if (on != sentOn_) {
        if (CreatureServices::setNavObstacleEnabled) CreatureServices::setNavObstacleEnabled(handle_, on);
        sentOn_ = on;
    }
}

}  // namespace LocalApplication
