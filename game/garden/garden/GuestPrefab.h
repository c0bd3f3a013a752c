#pragma once
// The templates of the two guests, "Mivi" and "Garuno": the guest's root
// (tag "GuestChara", sorting group, box collider, touch trigger whose short
// tap is the cry, animation wrapper) with its figure on a child that faces
// the camera.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class GuestPrefab {
public:
    // The guests' figures in the creature-texture bundle.
    static constexpr const char* kMiviFigure = "guest_mivi";
    static constexpr const char* kGarunoFigure = "guest_garuno";

    static engine::GameObject* CreateMivi(engine::Transform* parent);
    static engine::GameObject* CreateGaruno(engine::Transform* parent);
    // Both templates under their names.
    static void Register();

private:
    static engine::GameObject* Create(const char* name, const char* figure, engine::Transform* parent);
};

}  // namespace LocalApplication
