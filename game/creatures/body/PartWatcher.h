#pragma once
// Sits on a moving part of a body figure and keeps one target on it: the
// part's local position goes to the target while the part is away from the
// origin (reported as shown), and a part at the origin, which is how the
// figures hide a part, leaves the target in place (reported as hidden); the
// part's rotation follows while the target is active. Reports come once at
// the start and then on each change. It lives on the part, so a hidden
// (inactive) target is still watched, and it ends with the part.
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace LocalApplication {

class PartWatcher : public engine::Behaviour {
public:
    using Report = std::function<void(bool shown)>;

    // Starts watching for target: reports the current values at once.
    void Watch(engine::Transform* target, Report report);

protected:
    void LateUpdate() override;

private:
    void Check(bool first);

    engine::Ref<engine::Transform> target_;
    Report report_;
    engine::Vector3 lastPosition_;
    std::optional<engine::Quaternion> lastRotation_;
};

}  // namespace LocalApplication
