/*
 * Serves the main camera from one shared cached reference, refilled by a new search whenever that
 * reference comes back null.
 */
#include "game/core/CameraUtil.h"

namespace LocalApplication {

CameraUtil& CameraUtil::Instance() {
    static CameraUtil instance;
    return instance;
}

engine::Camera* CameraUtil::GetMainCamera() {
    CameraUtil& self = Instance();
    if (engine::Camera* cached = self.mainCamera.get()) return cached;
    engine::Camera* found = nullptr;
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag(kMainCameraTag)) {
        found = tagged->GetComponent<engine::Camera>();
    }
    if (!found) found = engine::Camera::main();
    // A failed search stores null, so the next call searches again.
    self.mainCamera = found;
    return found;
}

}  // namespace LocalApplication
