#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<BaseRaycaster*>& Registry() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::all() { return Registry(); }

void BaseRaycaster::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

// Destruction and World::Reset run OnDisable first, so the list never holds
// a dead caster.
void BaseRaycaster::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
