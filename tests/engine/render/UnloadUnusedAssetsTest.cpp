/*
 * Checks when Resources::UnloadUnusedAssets releases a texture's native copy and when it leaves it
 * alone. Solid builds a texture whose pixels are applied but not yet uploaded; drawing it during a
 * PlayerLoop frame is what creates the copy. The tests therefore steer the outcome through which
 * textures they draw, and in which frame.
 */
#include "engine/render/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SoftwareScreen.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> Solid(Color32 colour) {
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetPixels32(std::vector<Color32>(4, colour));
    t->Apply();
    return t;
}

// Covers the screen with the texture.
void Draw(const Texture2D& texture) {
    // Two triangles over the 8 x 8 screen, with texture coordinates running from 0 to 1. The white
    // vertices leave the texture's colours unchanged.
    const RenderVertex quad[] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}}, {{8, 0}, {255, 255, 255, 255}, {1, 0}},
                                 {{8, 8}, {255, 255, 255, 255}, {1, 1}}, {{8, 8}, {255, 255, 255, 255}, {1, 1}},
                                 {{0, 8}, {255, 255, 255, 255}, {0, 1}}, {{0, 0}, {255, 255, 255, 255}, {0, 0}}};
    RenderDevice::DrawTriangles(&texture, quad);
}

class UnloadUnusedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    // One frame that draws the given textures.
    static void Frame(std::vector<const Texture2D*> drawn) {
        // The listener holds its own copy of the list and is removed after the frame, so the next
        // Frame call draws nothing left over from this one.
        const PhaseListenerId id = PlayerLoop::Add(FramePhase::Draw, [drawn] {
            for (const Texture2D* t : drawn) Draw(*t);
        });
        PlayerLoop::RunFrame(1.0 / 30.0);
        PlayerLoop::Remove(id);
    }

    test::SoftwareScreen screen{8, 8};
};

TEST_F(UnloadUnusedAssetsTest, DropsTheNativeCopiesOfTexturesTheLastFrameDidNotDraw) {
    auto shown = Solid({200, 0, 0, 255});
    auto hidden = Solid({0, 0, 200, 255});
    // Both textures get a copy here; the second frame then leaves hidden out, which makes it
    // unused.
    Frame({shown.get(), hidden.get()});
    Frame({shown.get()});
    ASSERT_TRUE(hidden->hasNativeCopy());

    EXPECT_GE(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_TRUE(shown->hasNativeCopy());
    EXPECT_FALSE(hidden->hasNativeCopy());
    EXPECT_EQ(hidden->pixels()[0], Color32(0, 0, 200, 255));  // the pixels stay

    // Shown again, it uploads its pixels anew and draws as before.
    const std::uint64_t uploads = Texture2D::uploadCount();
    Frame({hidden.get()});
    EXPECT_TRUE(hidden->hasNativeCopy());
    EXPECT_EQ(Texture2D::uploadCount(), uploads + 1);
    EXPECT_EQ(screen.Pixel(4, 4), Color32(0, 0, 200, 255));
}

TEST_F(UnloadUnusedAssetsTest, KeepsWhatTheCurrentFrameDrewAndTexturesNeverDrawn) {
    auto drawnNow = Solid({10, 20, 30, 255});
    auto never = Solid({1, 2, 3, 255});
    // Called from inside a frame, after its draw.
    std::size_t released = 99;
    // The preset 99 can only become 0 if this listener really ran.
    const PhaseListenerId id = PlayerLoop::Add(FramePhase::Draw, [&] {
        Draw(*drawnNow);
        released = Resources::UnloadUnusedAssets();
    });
    PlayerLoop::RunFrame(1.0 / 30.0);
    PlayerLoop::Remove(id);
    EXPECT_TRUE(drawnNow->hasNativeCopy());
    // Apply alone uploads nothing, so there was no copy to release.
    EXPECT_FALSE(never->hasNativeCopy());
    EXPECT_EQ(released, 0u);
}

}  // namespace
}  // namespace engine
