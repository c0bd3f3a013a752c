/*
 * Draws the fixture's figure with a real player, camera and renderer onto a software screen, and
 * checks both the mesh and the resulting pixels. SetUp places the figure's root at (-2, -2), so a
 * world position is the position in the figure plus that offset. The tests change the player,
 * render a frame, then read colours back through At, which needs that render to have happened.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AnimFixture.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareScreen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldRenderer.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using namespace animtest;

namespace {

const Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// The 16 entries fill the 4 x 4 texture with one colour, so a test pixel does not depend on where
// in the cell it is sampled.
std::shared_ptr<Texture2D> Filled(Color32 c) {
    auto t = std::make_shared<Texture2D>(4, 4);
    t->SetPixels32(std::vector<Color32>(16, c));
    t->Apply();
    return t;
}

// 100 x 100 screen, camera of size 5 at the origin: 10 px per unit.
class AnimDrawingTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        screen = std::make_unique<test::SoftwareScreen>(100, 100);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition(Vector3(0, 0, -10));
        camera = cam->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::black());
        body = GameObject::Create("body");
        body->transform()->SetPosition(Vector3(-2, -2, 0));
        player = body->AddComponent<AnimPlayer>();
        // The loader gets the texture name of each cell map: "skin", used by the body, turns red
        // and "extra", used by the tag, turns blue.
        player->SetData(Figure(), [](const std::string& name) { return Filled(name == "skin" ? kRed : kBlue); });
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        screen.reset();
    }
    // Reads the pixel under a world position. With the origin at the middle of the screen, (-2,
    // -1) lands on pixel (50 - 20, 50 - 10) = (30, 40).
    Color32 At(float wx, float wy) const {
        const Vector3 p = camera->WorldToScreenPoint(Vector3(wx, wy, 0));
        return screen->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<test::SoftwareScreen> screen;
    Camera* camera = nullptr;
    GameObject* body = nullptr;
    AnimPlayer* player = nullptr;
};

TEST_F(AnimDrawingTest, AllPartsAreOneMeshWithASubMeshPerCellMap) {
    const Mesh& mesh = *player->meshFilter()->mesh();
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 6u);  // the body; locators draw nothing
    EXPECT_EQ(mesh.GetTriangles(1).size(), 6u);  // the tag
    // Body 2 x 2 centred on (0, 1), tag 1 x 1 centred on (3, 0.5), in the
    // root's space; the renderer's bounds follow the root.
    EXPECT_EQ(mesh.bounds().min(), Vector3(-1, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(3.5f, 2, 0));
    // The root's (-2, -2) added to the mesh minimum (-1, 0).
    EXPECT_EQ(player->meshRenderer()->bounds().min(), Vector3(-3, -2, 0));

    const auto draws = RenderDevice::drawCallCount();
    WorldRenderer::RenderFrame();
    EXPECT_EQ(RenderDevice::drawCallCount() - draws, 2u);  // one per cell map, never one per part
    // The body's centre: (0, 1) in the figure plus the root's (-2, -2).
    EXPECT_EQ(At(-2, -1), kRed);
    const Color32 tag = At(1, -1.5f);  // half transparent blue over black
    // Half of 255 is 127.5, which is rounded up.
    EXPECT_EQ(tag.b, 128);
    EXPECT_EQ(tag.r, 0);
    // Clear of both parts: the body ends at x = -1 and the top of the tag is at y = -1.
    EXPECT_EQ(At(0, 1.5f), kBlack);
}

TEST_F(AnimDrawingTest, TextureSwapAndAdditionalColour) {
    player->SetCellMapTexture(0, Filled(kBlue));
    EXPECT_EQ(player->meshRenderer()->GetTexture(0), player->cellMapTexture(0));
    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(-2, -1), kBlue);

    // White texels leave the additional colour unchanged when multiplied, so the pixel shows that
    // colour directly. Red or blue would hide the green channel, as both have none.
    player->SetCellMapTexture(0, Texture2D::whiteTexture());
    player->SetAdditionalColor(AnimBlend::Multiply, Color32(255, 128, 0, 255));
    WorldRenderer::RenderFrame();
    const Color32 c = At(-2, -1);
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 1);
    EXPECT_EQ(c.b, 0);
    // The colour holds through animation.
    player->Play(0, kWalk);
    Frames(1);
    EXPECT_EQ(player->meshFilter()->mesh()->colors32().front().g, 128);
}

}  // namespace
