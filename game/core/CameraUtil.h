#pragma once
// Finds the scene's main camera for everyone and keeps it: the cached
// camera while it exists; else the camera on the active object tagged
// "MainCamera", else the engine's main camera; null when the scene has
// none. A destroyed camera is looked up again at the next call.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace LocalApplication {

class CameraUtil {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    static engine::Camera* GetMainCamera();
    // Component T on the main camera's object; null without a camera.
    template <typename T>
    static T* GetCameraComponent() {
        engine::Camera* camera = GetMainCamera();
        return camera ? camera->gameObject()->GetComponent<T>() : nullptr;
    }

private:
    // The one instance: only the cache.
    static CameraUtil& Instance();
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace LocalApplication
