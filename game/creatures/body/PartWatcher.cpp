/*
 * Passes a part's local position and rotation on to one target, comparing them with the last
 * values seen so that a part at rest causes no writes.
 */
#include "game/creatures/body/PartWatcher.h"

#include "engine/core/GameObject.h"

namespace LocalApplication {

void PartWatcher::Watch(engine::Transform* target, Report report) {
    target_ = target;
    report_ = std::move(report);
    lastRotation_.reset();
    Check(true);
}

void PartWatcher::LateUpdate() { Check(false); }

void PartWatcher::Check(bool first) {
    engine::Transform* target = target_.get();
    if (!target) return;
    const engine::Vector3 position = transform()->localPosition();
    // A move between two places away from the origin also reports shown again.
    if (first || !(position == lastPosition_)) {
        lastPosition_ = position;
        const bool shown = !(position == engine::Vector3::zero());
        if (shown) target->SetLocalPosition(position);
        // The report may destroy or hide the target; read nothing after it.
        if (report_) report_(shown);
        target = target_.get();
        if (!target) return;
    }
    // lastRotation_ stays untouched while the target is inactive, so a turn made meanwhile is
    // applied once it is active again.
    if (!target->gameObject()->activeInHierarchy()) return;
    const engine::Quaternion rotation = transform()->localRotation();
    if (!lastRotation_ || !(rotation == *lastRotation_)) {
        lastRotation_ = rotation;
        target->SetLocalRotation(rotation);
    }
}

}  // namespace LocalApplication
