/*
 * Captures pictures from a camera or from the whole screen and checks single pixels of the result.
 * The fixture sets up a small software screen, one camera clearing to blue and one red square, so
 * a pixel's colour tells what was drawn there. Frames run only when a test asks for them, which
 * makes the moment a capture completes part of what is checked. A capture of a camera that draws
 * to the screen needs a frame, while one of a camera with its own target is complete on return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareScreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/photo/ScreenShot.h"
#include "game/photo/TextureUtil.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication {
namespace {

using engine::Color32;

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Turns its sprite green in the late update, as creatures settle their
// pictures there: a capture taken before that would still show red.
class TurnsGreenLate : public engine::Behaviour {
public:
    // The renderer is looked up on the same object, so this belongs on an object that already has
    // a SpriteRenderer.
    void LateUpdate() override { gameObject()->GetComponent<engine::SpriteRenderer>()->SetColor(kGreen); }
};

// A 20 x 20 screen; the camera (size 1, clearing to blue) is filled by one
// red square.
class ScreenShotTest : public ::testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        screen = std::make_unique<test::SoftwareScreen>(20, 20);
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera = go->AddComponent<engine::Camera>();
        // The orthographic size is half the view's height, so the screen's 20 pixels span 2 units,
        // 10 pixels to a unit.
        camera->SetOrthographicSize(1.0f);
        camera->SetBackgroundColor(engine::Color(0, 0, 1, 1));
        square = engine::GameObject::Create("Square");
        square->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        auto* r = square->AddComponent<engine::SpriteRenderer>();
        // Four pixels at 4 to the unit make a sprite 1 unit wide with its pivot in the middle. It
        // covers the middle 10 of the 20 pixels each way, and the corners keep the blue
        // background.
        r->SetSprite(engine::Sprite::Create(engine::Texture2D::whiteTexture(), engine::Rect(0, 0, 4, 4),
                                            engine::Vector2(0.5f, 0.5f), 4.0f));
        r->SetColor(kRed);
    }
    void TearDown() override {
        // The base is torn down while the screen still exists; the screen goes last.
        HeadlessWorld::TearDown();
        screen.reset();
    }
    // Rows are stored one after another, so the index is y * width + x. A 10 x 6 picture gives 3 *
    // 10 + 5 = 35.
    static Color32 Centre(const engine::Texture2D& t) {
        return t.GetPixels32()[static_cast<std::size_t>(t.height() / 2) * t.width() + t.width() / 2];
    }

    std::unique_ptr<test::SoftwareScreen> screen;
    // Neither pointer owns its object: SetUp creates both through the engine and nothing here
    // deletes them.
    engine::Camera* camera = nullptr;
    engine::GameObject* square = nullptr;
};

TEST_F(ScreenShotTest, ACameraOfTheScreenIsCapturedAfterTheLateUpdate) {
    square->AddComponent<TurnsGreenLate>();
    auto shot = ScreenShot::TakeScreenShotAsync(10, 6, camera, engine::TextureFormat::RGB24);
    EXPECT_FALSE(shot.IsCompleted());
    Frames(1);
    ASSERT_TRUE(shot.IsCompleted());
    const auto& picture = shot.Result();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 10);
    EXPECT_EQ(picture->height(), 6);
    EXPECT_EQ(picture->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(picture->filterMode(), engine::FilterMode::Point);
    // Green means the drawing came after this frame's late update; red would mean it came before.
    EXPECT_EQ(Centre(*picture), kGreen);
    EXPECT_FALSE(camera->targetTexture());  // back on the screen
}

TEST_F(ScreenShotTest, CanvasesOfTheCameraAreInThePictureTheOverlayIsNot) {
    // Without a camera the canvas keeps its default mode, the overlay.
    const auto canvas = [](const char* name, engine::Camera* bound, engine::Vector2 anchorMax, engine::Color c) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        if (bound) {
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(bound);
        }
        auto* child = engine::GameObject::Create<engine::RectTransform>("Fill", go->transform());
        auto* rect = static_cast<engine::RectTransform*>(child->transform());
        // With a size delta of zero the rectangle is exactly the part between its anchors. A
        // maximum of 0.25 on 20 pixels gives a 5 x 5 block in the lower left corner.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax(anchorMax);
        rect->SetSizeDelta({0, 0});
        child->AddComponent<engine::Image>()->SetColor(c);
    };
    canvas("Controls", nullptr, {1, 1}, engine::Color(1, 1, 1, 1));          // photo mode's buttons
    canvas("Scenery", camera, {0.25f, 0.25f}, engine::Color(1, 1, 0, 1));  // drawn with the camera
    Frames(1);
    // The overlay does cover the screen's middle here, so red at the same place in the picture
    // below proves that it was left out.
    EXPECT_EQ(screen->Pixel(10, 10), Color32(255, 255, 255, 255));

    auto shot = ScreenShot::TakeScreenShotAsync(20, 20, camera, engine::TextureFormat::RGB24);
    Frames(1);
    ASSERT_TRUE(shot.IsCompleted());
    const auto& picture = *shot.Result();
    EXPECT_EQ(Centre(picture), kRed);
    EXPECT_EQ(picture.GetPixels32()[0], Color32(255, 255, 0, 255));
    // Index 399 is the upper right pixel, outside both the 5 x 5 block and the square.
    EXPECT_EQ(picture.GetPixels32()[19 * 20 + 19], kBlue);
}

TEST_F(ScreenShotTest, ACameraWithItsOwnTargetIsCapturedAtOnceAndNoCameraFails) {
    auto own = std::make_shared<engine::RenderTexture>(8, 8);
    camera->SetTargetTexture(own);
    // The camera itself will not clear, so the white put into the target below would stay in the
    // picture unless the capture cleared it.
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    engine::RenderDevice::PushRenderTarget(own.get());
    engine::RenderDevice::Clear(engine::Color(1, 1, 1, 1));  // what an earlier frame left
    engine::RenderDevice::PopRenderTarget();
    // Eight pixels now span 2 units, so the square is 2 pixels wide, at 3 and 4. Centre reads (4,
    // 4) and still hits it.
    square->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1));

    auto shot = ScreenShot::TakeScreenShotAsync(8, 8, camera, engine::TextureFormat::ARGB32);
    ASSERT_TRUE(shot.IsCompleted());
    const auto& picture = shot.Result();
    EXPECT_EQ(Centre(*picture), kRed);
    EXPECT_EQ(picture->GetPixels32()[0], Color32(0, 0, 0, 0));  // cleared before the drawing

    // A missing camera does not throw at the call. The task comes back already faulted, and the
    // exception appears when its result is asked for.
    auto none = ScreenShot::TakeScreenShotAsync(8, 8, nullptr, engine::TextureFormat::RGB24);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Status(), engine::TaskStatus::Faulted);
    EXPECT_THROW(none.Result(), std::invalid_argument);
}

TEST_F(ScreenShotTest, TheAsynchronousReadOfTheScreenWaitsForAWholePicture) {
    // A null target stands for the screen, and the picture takes the screen's own size of 20.
    auto read = TextureUtil::RenderTextureToTexture2dAsync(nullptr, engine::TextureFormat::RGB24);
    EXPECT_FALSE(read.IsCompleted());
    Frames(2);
    ASSERT_TRUE(read.IsCompleted());
    const auto& picture = read.Result();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 20);
    EXPECT_EQ(Centre(*picture), kRed);
    EXPECT_EQ(picture->GetPixels32()[0], kBlue);

    // A target is read at once: this device has no asynchronous read-back.
    auto rt = std::make_shared<engine::RenderTexture>(3, 3);
    auto fromTarget = TextureUtil::RenderTextureToTexture2dAsync(rt, 2, 2, engine::TextureFormat::RGBA32);
    ASSERT_TRUE(fromTarget.IsCompleted());
    EXPECT_EQ(fromTarget.Result()->width(), 2);
}

}  // namespace
}  // namespace LocalApplication
