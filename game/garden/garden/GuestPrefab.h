#pragma once
// The templates of the two guests, "Mivi" and "Garuno": the guest's root
// (tag "GuestChara", sorting group, box collider, touch trigger whose short
// tap is the cry) with its picture on a child that faces the camera.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class GuestPrefab {
public:
    // The guests' still pictures, one atlas for both.
    static constexpr const char* kGuestAtlas = "Guest";
    static constexpr const char* kMiviPicture = "Mivi";
    static constexpr const char* kGarunoPicture = "Garuno";

    static engine::GameObject* CreateMivi(engine::Transform* parent);
    static engine::GameObject* CreateGaruno(engine::Transform* parent);
    // Both templates under their names.
    static void Register();

private:
    static engine::GameObject* Create(const char* name, const char* picture, engine::Transform* parent);
};

}  // namespace LocalApplication
