#include <gtest/gtest.h>

#include <memory>

#include "SoftwareScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldRenderer.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kMagenta{255, 0, 255, 255}, kBack{0, 0, 0, 255};

// 100 x 100 screen, camera of size 5 at the origin: 10 px per unit, world
// (0, 0) at pixel (50, 50).
class WorldDrawingTest : public ::testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        screen = std::make_unique<test::SoftwareScreen>(100, 100);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        camera = go->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::black());
        square = Sprite::Create(Texture2D::whiteTexture(), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 4.0f);
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        screen.reset();
    }

    // A unit square scaled to size, at pos, under parent.
    SpriteRenderer* Square(const char* name, Vector3 pos, float size, Color32 color, int order,
                           Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(pos);
        go->transform()->SetLocalScale(Vector3(size, size, 1));
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(square);
        r->SetColor(color);
        r->SetSortingOrder(order);
        return r;
    }
    Color32 At(float wx, float wy) const {
        const Vector3 p = camera->WorldToScreenPoint(Vector3(wx, wy, 0));
        return screen->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<test::SoftwareScreen> screen;
    Camera* camera = nullptr;
    std::shared_ptr<Sprite> square;
};

TEST_F(WorldDrawingTest, NestedSortingGroupsSortAsUnits) {
    Square("A", {0, 0, 0}, 4, kRed, 0);
    Square("D", {0, 0, 0}, 4, kYellow, 0);  // same order and depth: the later one on top
    GameObject* g = GameObject::Create("G");
    SortingGroup* group = g->AddComponent<SortingGroup>();
    group->SetSortingOrder(1);
    Square("B", {-1, 0, 0}, 2, kGreen, -100, g->transform());
    GameObject* h = GameObject::Create("H", g);
    h->AddComponent<SortingGroup>()->SetSortingOrder(-5);
    Square("C", {0.5f, 0, 0}, 1, kBlue, 50, h->transform());
    Square("E", {0.75f, 0, 0}, 0.5f, kMagenta, 2);

    PlayerLoop::RunFrame(1.0 / 30.0);  // the first camera installed the Draw listener

    EXPECT_EQ(At(1.8f, -1.8f), kYellow);
    EXPECT_EQ(At(-1.5f, 0.5f), kGreen);    // order -100, lifted by its group's 1
    EXPECT_EQ(At(0.25f, 0.0f), kBlue);     // the inner group draws after B
    EXPECT_EQ(At(0.85f, 0.0f), kMagenta);  // order 2 beats the whole group, C's 50 included
    EXPECT_EQ(At(3.0f, 3.0f), kBack);

    group->SetEnabled(false);  // B and the inner group now sort among the roots
    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(-1.5f, 0.5f), kYellow);
    EXPECT_EQ(At(0.25f, 0.0f), kYellow);  // the inner group's -5 is below the roots' 0
    EXPECT_EQ(At(0.85f, 0.0f), kMagenta);
}

TEST_F(WorldDrawingTest, EqualOrdersSortByDistanceAlongTheSortAxis) {
    Square("high", {0, 0.5f, 0}, 2, kRed, 0);
    Square("low", {0, -0.5f, 0}, 2, kGreen, 0);
    Square("far", {2.5f, 0, 5}, 2, kBlue, 0);
    Square("near", {2.5f, 0, 1}, 2, kYellow, 0);

    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(2.5f, 0), kYellow);  // nearer the camera is drawn later
    EXPECT_EQ(At(0, 0), kGreen);      // same depth: creation order

    camera->SetTransparencySortMode(TransparencySortMode::CustomAxis);
    camera->SetTransparencySortAxis(Vector3(0, 1, 0));  // higher up is farther
    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(0, 0), kGreen);
    camera->SetTransparencySortAxis(Vector3(0, -1, 0));
    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(WorldDrawingTest, FlipsCullingMaskViewportAndVisibility) {
    // A sprite whose texture is red on the left half, green on the right.
    // (SDL's software triangles sample textures of one or two pixels badly,
    // so the halves are 8 pixels wide.)
    auto tex = std::make_shared<Texture2D>(16, 8);
    std::vector<Color32> px;
    for (int i = 0; i < 16 * 8; ++i) px.push_back(i % 16 < 8 ? kRed : kGreen);
    tex->SetPixels32(px);
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    auto halves = Sprite::Create(tex, Rect(0, 0, 16, 8), Vector2(0.5f, 0.5f), 4.0f);  // 4 x 2 units
    GameObject* go = GameObject::Create("halves");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(halves);

    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(-1, 0), kRed);
    EXPECT_EQ(At(1, 0), kGreen);
    r->SetFlipX(true);
    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(-1, 0), kGreen);
    EXPECT_EQ(At(1, 0), kRed);

    EXPECT_TRUE(r->isVisible());
    go->SetLayer(8);
    camera->SetCullingMask(~(1 << 8));
    EXPECT_FALSE(r->isVisible());
    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(1, 0), kBack);

    camera->SetCullingMask(-1);
    go->transform()->SetPosition(Vector3(20, 0, 0));
    EXPECT_FALSE(r->isVisible());

    // A viewport on the right half only clears and draws there.
    screen->Clear(kBlue);
    go->transform()->SetPosition(Vector3(0, 0, 0));
    camera->SetRect(Rect(0.5f, 0, 0.5f, 1));
    WorldRenderer::RenderFrame();
    EXPECT_EQ(screen->Pixel(10, 50), kBlue);
    EXPECT_EQ(screen->Pixel(90, 5), kBack);
    EXPECT_EQ(screen->Pixel(75, 50), kRed);  // flipped: the right half of the sprite is red
}

TEST_F(WorldDrawingTest, MeshSubMeshesDrawWithTheirTextures) {
    GameObject* go = GameObject::Create("mesh");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-2, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}});
    mesh->SetUVs(std::vector<Vector2>(8, Vector2(0.5f, 0.5f)));
    mesh->SetColors({kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 2, 3, 0}, 0);
    mesh->SetTriangles({4, 5, 6, 6, 7, 4}, 1);
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetTexture(0, Texture2D::whiteTexture());
    auto black = std::make_shared<Texture2D>(8, 8);
    black->SetPixels32(std::vector<Color32>(64, kBack));
    black->Apply();
    r->SetTexture(1, black);

    WorldRenderer::RenderFrame();
    EXPECT_EQ(At(-1, 0), kRed);
    EXPECT_EQ(At(1, 0), kBack);  // blue vertices times the black texture
    EXPECT_NEAR(r->bounds().size().x, 4.0f, 1e-4f);
}

TEST_F(WorldDrawingTest, CameraWithTargetTextureLeavesTheScreenAlone) {
    Square("A", {0, 0, 0}, 2, kGreen, 0);
    auto target = std::make_shared<RenderTexture>(20, 20);
    camera->SetTargetTexture(target);
    screen->Clear(kBlue);
    WorldRenderer::RenderFrame();
    EXPECT_EQ(screen->Pixel(50, 50), kBlue);

    Texture2D back(20, 20);
    RenderDevice::PushRenderTarget(target.get());
    back.ReadPixels(Rect(0, 0, 20, 20), 0, 0);
    RenderDevice::PopRenderTarget();
    EXPECT_EQ(back.GetPixel(10, 10), Color(kGreen));  // 2 px per unit: the square covers 8..12
    EXPECT_EQ(back.GetPixel(1, 1), Color(kBack));
}

}  // namespace
