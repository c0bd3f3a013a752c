/*
 * Checks the camera's arithmetic without drawing: conversions between world, screen and viewport,
 * rays through a pixel, the frustum's side planes and the choice of the main camera. The fixture
 * detaches the render device and sets a fixed screen size, so the expected numbers can be worked
 * out by hand from the camera's position and size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderDevice.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

class CameraTest : public ::testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        RenderDevice::Detach();
        // The screen is half as wide as it is high, so a view 8 units high is 4 wide. Around the
        // camera at (2, 1) it spans x 0 to 4 and y -3 to 5.
        RenderDevice::SetScreenSize(400, 800);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        // Off the origin in x and y, so a conversion that ignores the camera's position fails.
        go->transform()->SetPosition(Vector3(2.0f, 1.0f, -10.0f));
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(4.0f);  // 8 world units over 800 px: 100 px per unit
    }
    Camera* camera = nullptr;
};

// The tolerance is absolute and the same for pixels and world units; it absorbs float rounding.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    struct Case {
        Rect viewport;
        Vector3 world;
        Vector3 screen;
        Vector3 viewportPoint;
    };
    // The z of screen and viewport points is the distance in front of the camera, so world z 5
    // gives 5 + 10 = 15. In the last row the scale is 400 / 8 = 50 px per unit: one unit right and
    // up of the centre (200, 600) is (250, 650), and 250 / 400 = 0.625.
    const Case cases[] = {
        // Camera centre maps to the middle of the screen, 10 units in front.
        {{0, 0, 1, 1}, {2, 1, 0}, {200, 400, 10}, {0.5f, 0.5f, 10}},
        {{0, 0, 1, 1}, {0, -3, 0}, {0, 0, 10}, {0, 0, 10}},
        {{0, 0, 1, 1}, {4, 5, 5}, {400, 800, 15}, {1, 1, 15}},
        // A viewport on the upper half: 400 px for 8 units, centred at y 600.
        {{0, 0.5f, 1, 0.5f}, {2, 1, 0}, {200, 600, 10}, {0.5f, 0.5f, 10}},
        {{0, 0.5f, 1, 0.5f}, {3, 2, 0}, {250, 650, 10}, {0.625f, 0.625f, 10}},
    };
    for (const Case& c : cases) {
        camera->SetRect(c.viewport);
        // ExpectNear reports its own lines on failure, so the trace names the case.
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewportPoint);
        ExpectNear(camera->ViewportToWorldPoint(c.viewportPoint), c.world);
    }
}

TEST_F(CameraTest, FollowsTheCameraRotation) {
    camera->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    // Turned a quarter counter-clockwise: world +y runs to the screen's
    // right, world -x up the screen.
    ExpectNear(camera->WorldToScreenPoint(Vector3(2, 2, 0)), Vector3(300, 400, 10));
    // One unit towards world -x from the camera is 100 px up from the centre (200, 400).
    ExpectNear(camera->WorldToScreenPoint(Vector3(1, 1, 0)), Vector3(200, 500, 10));
    ExpectNear(camera->ScreenToWorldPoint(Vector3(300, 400, 10)), Vector3(2, 2, 0));
}

TEST_F(CameraTest, ScreenPointToRayStartsOnNearPlaneAlongView) {
    // The pixel is 100 px right of and above the centre, one unit each way, which gives (3, 2).
    // The ray still runs straight along +z, off centre or not.
    const Ray ray = camera->ScreenPointToRay(Vector3(300, 500, 0));
    ExpectNear(ray.origin, Vector3(3, 2, -10 + camera->nearClipPlane()));
    ExpectNear(ray.direction, Vector3(0, 0, 1));
}

TEST_F(CameraTest, FrustumSidePlanesBoundTheView) {
    const auto planes = camera->CalculateFrustumPlanes();
    // Half width 2 around x 2, half height 4 around y 1; normals inwards.
    EXPECT_NEAR(planes[0].GetDistanceToPoint(Vector3(0, 1, 0)), 0.0f, 1e-4f);
    // The planes come in the order left, right, bottom, top; a point on an edge of the view is at
    // distance 0 from its plane.
    EXPECT_NEAR(planes[1].GetDistanceToPoint(Vector3(4, 1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(planes[2].GetDistanceToPoint(Vector3(2, -3, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(planes[3].GetDistanceToPoint(Vector3(2, 5, 0)), 0.0f, 1e-4f);
    const Vector3 inside(2, 1, 0);
    for (int i = 0; i < 4; ++i) EXPECT_GT(planes[i].GetDistanceToPoint(inside), 0.0f) << i;

    // The boxes are 1 unit wide. Around x 4.4 the box starts at 3.9, still inside the right edge
    // at 4; around 4.6 it starts at 4.1, wholly outside.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(4.4f, 1, 0), Vector3(1, 1, 1))));
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(4.6f, 1, 0), Vector3(1, 1, 1))));
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraAndAllAreSortedByDepth) {
    GameObject* other = GameObject::Create("Other");
    Camera* second = other->AddComponent<Camera>();
    second->SetDepth(-1.0f);
    EXPECT_EQ(Camera::main(), camera);
    ASSERT_EQ(Camera::allCamerasCount(), 2);
    EXPECT_EQ(Camera::allCameras().front(), second);
    // The other camera is still enabled but has no MainCamera tag, so it does not step in.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
