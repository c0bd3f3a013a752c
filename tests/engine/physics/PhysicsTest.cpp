/*
 * Checks ray queries against box colliders, rays that a camera makes from screen pixels, and rays
 * against a mathematical plane, which needs no scene. The box tests share a fixture whose helper
 * places one collider per object. They cast right after changing a position, size, layer or active
 * state, so a ray has to see the current values.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/render/RenderDevice.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

class PhysicsTest : public testsupport::HeadlessWorld {
protected:
    // Size is the full extent, not half of it: a box {2, 2, 1} at the origin has its near face at
    // z = -0.5.
    BoxCollider* Box(const char* name, Vector3 pos, Vector3 size, int layer = 0, Vector3 scale = Vector3::one()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale(scale);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
};

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderThatPasses) {
    BoxCollider* front = Box("front", {0, 0, 0}, {2, 2, 1});
    BoxCollider* back = Box("back", {0, 0, 5}, {4, 4, 1});
    BoxCollider* ignored = Box("ignored", {0, 0, -3}, {2, 2, 1}, Physics::kIgnoreRaycastLayer);
    // Size times scale gives 2, -2 and -1 here, so a box that did not take absolute extents would
    // be inside out. The ray at x = 10.9 passes 0.1 inside its edge.
    BoxCollider* flipped = Box("flipped", {10, 0, 0}, {-2, -2, -1}, 0, {-1, 1, 1});  // negative size and scale
    BoxCollider* onLayer8 = Box("layer8", {20, 0, 0}, {2, 2, 1}, 8);
    BoxCollider* offCentre = Box("offCentre", {30, 0, 0}, {1, 1, 1});
    offCentre->SetCenter({2, 0, 0});

    struct Case {
        const char* name;
        Vector3 origin;
        float maxDistance;
        int mask;
        Collider* expected;
        float distance;
    };
    const Vector3 fwd(0, 0, 1);
    // Rays start at z = -10 unless noted, so a box one unit deep at z = 0 is hit after 9.5, the
    // ignored one at z = -3 after 6.5 and the back one at z = 5 after 14.5. The offset box covers
    // x from 31.5 to 32.5, which is why x = 32 hits and x = 30 misses.
    const Case cases[] = {
        {"front box first", {0, 0, -10}, Mathf::Infinity, Physics::DefaultRaycastLayers, front, 9.5f},
        {"layer 2 hit only with every layer", {0, 0, -10}, Mathf::Infinity, Physics::AllLayers, ignored, 6.5f},
        {"outside the front box, the back one", {1.5f, 0, -10}, Mathf::Infinity, Physics::DefaultRaycastLayers, back, 14.5f},
        {"too short to reach", {0, 0, -10}, 9.0f, Physics::DefaultRaycastLayers, nullptr, 0},
        {"exactly the distance", {0, 0, -10}, 9.5f, Physics::DefaultRaycastLayers, front, 9.5f},
        {"negative sizes count by extent", {10.9f, 0.9f, -10}, Mathf::Infinity, Physics::DefaultRaycastLayers, flipped, 9.5f},
        {"mask without layer 8", {20, 0, -10}, Mathf::Infinity, ~(1 << 8), nullptr, 0},
        {"mask with layer 8", {20, 0, -10}, Mathf::Infinity, 1 << 8, onLayer8, 9.5f},
        {"centre offset moves the box", {32, 0, -10}, Mathf::Infinity, Physics::DefaultRaycastLayers, offCentre, 9.5f},
        {"miss beside the offset box", {30, 0, -10}, Mathf::Infinity, Physics::DefaultRaycastLayers, nullptr, 0},
        {"starting inside a box does not hit it", {0, 0, 0}, Mathf::Infinity, Physics::DefaultRaycastLayers, back, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(Ray(c.origin, fwd), hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, c.expected != nullptr);
        // On a miss expected is null, so the hit must not name a collider either.
        EXPECT_EQ(hit.collider, c.expected);
        if (c.expected) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-4f);
            // The rays run towards +z and meet the near face, whose normal points back at them.
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        }
    }

    // Disabling the component and deactivating its whole object must both take a collider out of
    // the query.
    front->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, fwd), hit));
    EXPECT_EQ(hit.collider, back);
    back->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, fwd)));
}

TEST_F(PhysicsTest, RotatedBoxesAndRaysFromTheCamera) {
    RenderDevice::SetScreenSize(200, 200);
    GameObject* cam = GameObject::Create("cam");
    cam->transform()->SetPosition({0, 0, -10});
    Camera* camera = cam->AddComponent<Camera>();  // size 5: 20 px per unit

    BoxCollider* turned = Box("turned", {2, 0, 0}, {2, 0.2f, 0.1f});
    // The turn swaps width and height: the box now reaches 1 up and down but only 0.1 to each
    // side. Unturned, it would end at y = 0.1 and the ray at y = 0.9 would miss.
    turned->transform()->SetRotation(Quaternion::Euler(0, 0, 90));  // now tall and thin

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({140, 118, 0}), hit));  // world (2, 0.9)
    EXPECT_EQ(hit.collider, turned);
    // The ray begins on the near clip plane, not at the camera, and ends at the front face, 0.05
    // before z = 0.
    EXPECT_NEAR(hit.distance, 10.0f - 0.05f - camera->nearClipPlane(), 1e-3f);
    EXPECT_EQ(hit.transform(), turned->transform());
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({160, 100, 0})));  // world (3, 0): beside it
}

TEST(PlaneTest, RayPlaneHits) {
    const Plane ground(Vector3(0, 1, 0), Vector3(0, -2, 0));
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float enter;
    };
    // The plane lies at y = -2, so a ray straight down from y = 3 travels 5. The slanted ray
    // reports true distance, 5 times the root of 2, although its direction was not given at unit
    // length.
    const Case cases[] = {
        {{0, 3, 0}, {0, -1, 0}, true, 5.0f},
        {{0, 3, 0}, {0, -1, 1}, true, 5.0f * 1.41421356f},
        {{0, 3, 0}, {0, 1, 0}, false, -5.0f},  // plane behind the ray
        {{0, 3, 0}, {1, 0, 0}, false, 0.0f},   // parallel
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a miss has to write its result too: -5 for a plane
        // behind, 0 for a parallel ray.
        float enter = -99.0f;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    EXPECT_NEAR(ground.GetDistanceToPoint({5, 1, 5}), 3.0f, 1e-5f);
    EXPECT_TRUE(ground.GetSide({0, 0, 0}));
}

}  // namespace
