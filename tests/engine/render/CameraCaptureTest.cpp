/*
 * Draws a small scene of two squares on a software screen and checks the pixels read back, both
 * from a capture of one camera and from the finished screen. The fixture builds the screen, the
 * camera and the squares; the tests then adjust the camera and hook into the stages of
 * WorldRenderer. Those hooks are registered through static functions and would outlive the test,
 * so a test that adds them removes them again. One test drops the screen to see how the same calls
 * fail with no renderer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SoftwareScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AsyncGpuReadback.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCapture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTargetReadback.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

// kClear has zero alpha, which tells a pixel nobody drew from an opaque black one.
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

// A 40 x 40 screen; the camera (size 2, clearing to nothing) sees a 4 x 4
// world: a red square on layer 0 covering its left half and a green one on
// layer 3 covering its right half.
class CameraCaptureTest : public ::testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        screen = std::make_unique<test::SoftwareScreen>(40, 40);
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        camera = go->AddComponent<Camera>();
        // The size is half the view's height, so 4 units fill 40 pixels: 10 pixels per unit on the
        // screen.
        camera->SetOrthographicSize(2.0f);
        camera->SetClearFlags(CameraClearFlags::Nothing);
        // Both squares are 2 units wide, so centres at -1 and 1 make them meet at x 0 and fill the
        // view from -2 to 2.
        Square(-1.0f, kRed, 0);
        Square(1.0f, kGreen, 3);
    }
    void TearDown() override {
        // The base tears down first, while the screen still exists; this is the reverse of the
        // order in SetUp.
        HeadlessWorld::TearDown();
        screen.reset();
    }
    void Square(float x, Color32 color, int layer) {
        GameObject* go = GameObject::Create("Square");
        go->SetLayer(layer);
        go->transform()->SetLocalPosition(Vector3(x, 0, 0));
        go->transform()->SetLocalScale(Vector3(2, 4, 1));
        auto* r = go->AddComponent<SpriteRenderer>();
        // Four texels at 4 per unit make a sprite of one unit, pivoted at its centre, so the scale
        // above is directly its size in world units.
        r->SetSprite(Sprite::Create(Texture2D::whiteTexture(), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 4.0f));
        r->SetColor(color);
    }

    std::unique_ptr<test::SoftwareScreen> screen;
    Camera* camera = nullptr;
};

TEST_F(CameraCaptureTest, TakesWhatTheCameraDrawsAtTheAskedSizeAndGivesTheCameraBack) {
    auto own = std::make_shared<RenderTexture>(8, 8);
    camera->SetTargetTexture(own);
    camera->SetCullingMask(1 << 0);  // the green square's layer is not the camera's
    // Canvases bound to the camera draw with it; the overlay stays out.
    const auto bound = WorldRenderer::cameraRendered().Add([](Camera&) {
        RenderDevice::ClearRect(Rect(0, 0, 2, 2), Color(0, 0, 1, 1));
    });
    const auto overlay = WorldRenderer::overlayRender().Add([] { RenderDevice::Clear(Color(1, 1, 1, 1)); });
    // A target other than the screen is current during the capture, so the check after it proves
    // that the caller's target is put back rather than reset to the screen.
    RenderTexture outer(4, 4);
    RenderDevice::PushRenderTarget(&outer);

    // 20 x 10 matches neither the camera's own 8 x 8 target nor the 40 x 40 screen, so the size
    // can only come from these arguments.
    const auto picture = CameraCapture::Capture(*camera, 20, 10, TextureFormat::ARGB32);
    EXPECT_EQ(RenderDevice::currentRenderTarget(), &outer);
    RenderDevice::PopRenderTarget();
    WorldRenderer::cameraRendered().Remove(bound);
    WorldRenderer::overlayRender().Remove(overlay);

    ASSERT_TRUE(picture);
    EXPECT_EQ(camera->targetTexture(), own);
    EXPECT_EQ(picture->width(), 20);
    EXPECT_EQ(picture->height(), 10);
    EXPECT_EQ(picture->format(), TextureFormat::ARGB32);
    EXPECT_EQ(picture->filterMode(), FilterMode::Point);
    EXPECT_EQ(picture->wrapMode(), TextureWrapMode::Clamp);
    // The pixels are one flat array, row after row: (7, 5) is at index 5 * 20 + 7 = 107.
    const auto px = [&](int x, int y) { return picture->GetPixels32()[y * 20 + x]; };
    EXPECT_EQ(px(0, 0), kBlue);     // the bound canvas
    EXPECT_EQ(px(7, 5), kRed);      // left of the centre
    EXPECT_EQ(px(15, 5), kClear);   // culled: the cleared target shows through
}

TEST_F(CameraCaptureTest, FailsWithoutARendererAndAsyncReadbackIsUnsupported) {
    // The reset in TearDown then finds an empty pointer and does nothing.
    screen.reset();
    EXPECT_FALSE(CameraCapture::Capture(*camera, 4, 4, TextureFormat::RGB24));
    EXPECT_FALSE(RenderTargetReadback::ToNewTexture(nullptr, 4, 4, FilterMode::Point, TextureFormat::RGB24));

    EXPECT_FALSE(AsyncGpuReadback::IsSupported());
    RenderTexture rt(2, 2);
    const AsyncGpuReadbackRequest request = AsyncGpuReadback::Request(&rt);
    // The request is already finished, with an error, when it is returned, so code that waits for
    // done() does not hang.
    EXPECT_TRUE(request.done());
    EXPECT_TRUE(request.hasError());
}

TEST_F(CameraCaptureTest, TheScreenIsReadWholeOnceTheFrameIsDrawn) {
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
    std::shared_ptr<Texture2D> read;
    const auto handler = WorldRenderer::frameDrawn().Add([&] {
        // A null target means the screen itself.
        read = RenderTargetReadback::ToNewTexture(nullptr, 40, 40, FilterMode::Bilinear, TextureFormat::RGB24);
    });
    // Added after the frameDrawn handler, yet it has to run before it: the order comes from the
    // stages of the frame, not from registration.
    const auto overlay = WorldRenderer::overlayRender().Add([] {
        RenderDevice::ClearRect(Rect(0, 0, 1, 1), Color(1, 1, 1, 1));
    });
    WorldRenderer::RenderFrame();
    WorldRenderer::frameDrawn().Remove(handler);
    WorldRenderer::overlayRender().Remove(overlay);

    ASSERT_TRUE(read);
    EXPECT_EQ(read->filterMode(), FilterMode::Bilinear);
    EXPECT_EQ(read->GetPixels32()[0], Color32(255, 255, 255, 255));  // the overlay is on the screen
    // At 10 pixels per unit around (20, 20), pixel (10, 10) is world (-1, -1) in the red square,
    // and (30, 10) below is world (1, -1) in the green one.
    EXPECT_EQ(read->GetPixels32()[10 * 40 + 10], kRed);
    EXPECT_EQ(read->GetPixels32()[10 * 40 + 30], kGreen);
}

}  // namespace
