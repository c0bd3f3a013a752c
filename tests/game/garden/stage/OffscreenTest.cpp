/*
 * Checks that an Offscreen's camera draws one layer into a texture of the size asked for, and that
 * the camera goes with it.
 */
#include <gtest/gtest.h>

#include "game/garden/stage/Offscreen.h"
#include "StageWorld.h"

namespace LocalApplication::stage_test {
namespace {

class OffscreenTest : public StageWorld {};

TEST_F(OffscreenTest, DrawsLayerElevenIntoItsOwnTextureAndGoesWithItsCamera) {
    // A Ref reads as null once its object is destroyed, so it can be checked after the scope ends.
    engine::Ref<engine::Camera> camera;
    {
        Offscreen offscreen(64, 32, 24, engine::CameraClearFlags::Nothing);
        camera = offscreen.camera();
        ASSERT_NE(camera.get(), nullptr);
        EXPECT_EQ(camera->cullingMask(), 1 << Offscreen::kLayer);
        // Half the height of 32, so one world unit covers one pixel.
        EXPECT_FLOAT_EQ(offscreen.orthographicSize(), 16.0f);
        EXPECT_EQ(offscreen.width(), 64);
        EXPECT_EQ(offscreen.height(), 32);
        EXPECT_EQ(camera->targetTexture(), offscreen.renderTexture());

        const auto picture = offscreen.CreateTexture2d();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), 64);
        EXPECT_EQ(picture->height(), 32);
        EXPECT_EQ(picture->GetPixels32()[0].a, 0) << "cleared to transparent, nothing drawn";
    }
    // The camera's destruction takes effect with the frame.
    Frame();
    EXPECT_EQ(camera.get(), nullptr);
}

}  // namespace
}  // namespace LocalApplication::stage_test
