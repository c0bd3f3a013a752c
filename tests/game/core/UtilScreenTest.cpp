/*
 * Casts rays from screen points through the main camera onto a plane, and derives the flick
 * directions from that camera's view. The fixture fixes the screen at 450 x 800, so its centre is
 * (225, 400) and pixel offsets turn into world units by hand. Each test that needs a camera makes
 * its own; the touch test also feeds raw pointer frames through the input system before it casts.
 */
#include "game/core/UtilScreen.h"

#include <gtest/gtest.h>

#include "VectorExpect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "game/core/UtilSize.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication {
namespace {

using engine::Vector2;
using engine::Vector3;

using testing_support::ExpectNear;

class UtilScreenTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::RenderDevice::SetScreenSize(450, 800);
    }
    void TearDown() override {
        // The flick bases are static in Util and outlive the world, so the default directions are
        // put back for later tests.
        Util::FlickUpBase(Vector3::up());
        Util::FlickDownBase(Vector3::down());
        Util::FlickLeftBase(Vector3::left());
        Util::FlickRightBase(Vector3::right());
        HeadlessWorld::TearDown();
    }

    // An orthographic main camera of size 5 (80 pixels a unit) at height 10.
    static engine::Camera* MainCamera(Vector3 eulerAngles) {
        auto* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0, 10, 0});
        object->transform()->SetEulerAngles(eulerAngles);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        return camera;
    }
};

TEST_F(UtilScreenTest, HitsTheGroundUnderAScreenPoint) {
    MainCamera({90, 0, 0});  // looking straight down, screen up is +z
    Vector3 hit;
    // 90 pixels right of the centre are 90 / 80 = 1.125 units along x, and 40 up are 0.5 along z.
    ASSERT_TRUE(Util::TryHitScreenPointToGround(Vector2(225 + 90, 400 + 40), hit, false));
    ExpectNear(hit, {1.125f, 0, 0.5f});
    ASSERT_TRUE(Util::TryHitScreenPointToGround(Vector2(225 + 90, 400 + 40), hit, true));
    // The last argument asks for whole units: 1.125 becomes 1, and the half in z goes to the even
    // number 0.
    ExpectNear(hit, {1, 0, 0});

    const engine::Plane raised(Vector3::up(), Vector3(0, 2, 0));
    ASSERT_TRUE(Util::TryHitScreenPoint(raised, Vector2(225, 400), hit, false));
    ExpectNear(hit, {0, 2, 0});
}

TEST_F(UtilScreenTest, MissesWhenTheRayNeverMeetsTheGroundAhead) {
    struct Case {
        const char* what;
        Vector3 euler;
    };
    // The level ray runs parallel to the ground at height 10; the upward one would meet it only
    // behind the camera.
    for (const Case& c : {Case{"level", {0, 0, 0}}, Case{"upward", {-30, 0, 0}}}) {
        const testsupport::HeadlessWorldGuard fresh;  // a camera of its own for each case
        MainCamera(c.euler);
        // Starts away from zero so that a miss is seen to clear it.
        Vector3 hit(7, 7, 7);
        EXPECT_FALSE(Util::TryHitScreenPointToGround(Vector2(225, 400), hit, true)) << c.what;
        ExpectNear(hit, Vector3::zero());
    }
}

// The touch forms cast from finger 0; with no finger down there is nothing
// to cast from, even where a ray from the screen's corner would hit.
TEST_F(UtilScreenTest, TouchFormsMissWithoutAFingerAndHitUnderIt) {
    MainCamera({90, 0, 0});
    engine::Input::Reset();
    engine::RawInput::Set({});
    // Input takes in the raw state when a frame runs, so each change of RawInput is followed by
    // one before the cast.
    Frames(1);
    Vector3 hit(7, 7, 7);
    EXPECT_FALSE(Util::TryHitScreenPointToGround(hit, false));
    ExpectNear(hit, Vector3::zero());

    engine::RawInput::Frame down;
    // The event reports the press and the pointer list says the finger is still down; both use the
    // same point as the first test, so the same hit is expected.
    down.events = {{engine::RawInput::PointerEventType::Down, 0, 225 + 90, 400 + 40}};
    down.pointers = {{0, 225 + 90, 400 + 40}};
    engine::RawInput::Set(down);
    Frames(1);
    ASSERT_TRUE(Util::TryHitScreenPointToGround(hit, false));
    ExpectNear(hit, {1.125f, 0, 0.5f});
    const engine::Plane raised(Vector3::up(), Vector3(0, 2, 0));
    ASSERT_TRUE(Util::TryHitScreenPoint(raised, hit, true));
    ExpectNear(hit, {1, 2, 0});

    // Raw and processed input are both static, and a finger left down would reach the next test.
    engine::RawInput::Set({});
    engine::Input::Reset();
}

TEST_F(UtilScreenTest, NoMainCameraIsAMiss) {
    Vector3 hit(1, 1, 1);
    EXPECT_FALSE(Util::TryHitScreenPointToGround(Vector2(10, 10), hit, false));
    ExpectNear(hit, Vector3::zero());
}

TEST_F(UtilScreenTest, FlickBasesFollowTheCamera) {
    MainCamera({90, 90, 0});  // looking down, turned: world +x is screen up
    Util::CalculateFlickBaseWithCamera();
    // Each base is the screen direction in which a world axis appears: +x points up the screen and
    // +z to its left.
    ExpectNear(Util::FlickRightBase(), {0, 1, 0});
    ExpectNear(Util::FlickUpBase(), {-1, 0, 0});
    // A flick up the screen therefore counts as Right, the world direction it follows.
    EXPECT_EQ(Util::GetVectorArrowDirection(Vector3(0, 3, 0), 45), Arrow::Right);
}

}  // namespace
}  // namespace LocalApplication
