/*
 * Checks that the main camera is looked up by tag, remembered while it exists, and looked up again
 * once it is destroyed or the world is reset. Component lookups go through that same camera.
 */
#include "game/core/CameraUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication {
namespace {

class CameraUtilTest : public testsupport::HeadlessWorld {
protected:
    static engine::Camera* MakeCamera(const char* name, const char* tag) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<engine::Camera>();
    }
};

// An empty component, used only as a type to look for.
struct Controller : engine::Behaviour {};

TEST_F(CameraUtilTest, FindsTheTaggedCameraKeepsItAndLooksAgainOnceItIsGone) {
    EXPECT_EQ(CameraUtil::GetMainCamera(), nullptr);
    EXPECT_EQ(CameraUtil::GetCameraComponent<Controller>(), nullptr);

    MakeCamera("Other", "Untagged");
    engine::Camera* main = MakeCamera("Main Camera", CameraUtil::kMainCameraTag);
    auto* controller = main->gameObject()->AddComponent<Controller>();
    EXPECT_EQ(CameraUtil::GetMainCamera(), main);
    EXPECT_EQ(CameraUtil::GetCameraComponent<Controller>(), controller);

    // Kept while it exists, even once retagged.
    main->gameObject()->SetTag("Untagged");
    // A second tagged camera makes the difference visible: a fresh search would find this one, the
    // remembered camera is still main.
    engine::Camera* next = MakeCamera("Next Camera", CameraUtil::kMainCameraTag);
    EXPECT_EQ(CameraUtil::GetMainCamera(), main);

    engine::Object::Destroy(main->gameObject());
    // Destroy takes effect only as the frame runs, so one frame has to pass before the next
    // lookup.
    Frames(1);
    EXPECT_EQ(CameraUtil::GetMainCamera(), next);
    EXPECT_EQ(CameraUtil::GetCameraComponent<Controller>(), nullptr);
}

TEST_F(CameraUtilTest, AResetWorldLeavesNoStaleCamera) {
    MakeCamera("Main Camera", CameraUtil::kMainCameraTag);
    ASSERT_NE(CameraUtil::GetMainCamera(), nullptr);
    engine::World::Reset();
    EXPECT_EQ(CameraUtil::GetMainCamera(), nullptr);
}

}  // namespace
}  // namespace LocalApplication
