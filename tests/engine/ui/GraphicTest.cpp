/*
 * Builds small widget trees under one canvas and checks what graphics produce: their order, their
 * answer to rays, their meshes and how often these are rebuilt. Most checks query a graphic
 * directly after changing a component, without running a frame. The rebuild test instead drives
 * the canvas drawing pass and compares a shared counter. Sizes are given in canvas units, while
 * ray positions are screen pixels, two units to the pixel, so distances have to be halved when
 * comparing them.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/UnmaskRaycastFilter.h"

using namespace engine;
using uitest::UiScene;

namespace {

class GraphicTest : public ::testing::Test {
protected:
    GraphicTest() : scene_(375, 667), canvas_(scene_.MakeCanvas()) {}

    // Adds the graphic to a new rectangle whose anchors sit at the parent's centre, so position is
    // the offset from there and a size of 100 reaches 50 units to either side.
    template <typename T = Image>
    T* Make(Transform* parent, Vector2 position, Vector2 size, const std::string& name = "g") {
        return UiScene::Rect(parent, name, {0.5f, 0.5f}, position, size)->gameObject()->AddComponent<T>();
    }
    Transform* root() const { return canvas_->transform(); }

    // canvas_ is initialised from scene_, and members are initialised in declaration order, so the
    // scene has to stay first.
    UiScene scene_;
    Canvas* canvas_;
};

TEST_F(GraphicTest, GraphicsAreOrderedByHierarchy) {
    Image* back = Make(root(), {0, 0}, {100, 100}, "back");
    Image* child = Make(back->transform(), {0, 0}, {50, 50}, "child");
    Image* front = Make(root(), {0, 0}, {100, 100}, "front");
    Image* hidden = Make(root(), {0, 0}, {100, 100}, "hidden");
    hidden->SetEnabled(false);

    std::vector<Graphic*> graphics = canvas_->GetGraphics();
    // The disabled image is left out. The rest come depth first, a parent before its child and the
    // child before the parent's next sibling.
    ASSERT_EQ(graphics.size(), 3u);
    EXPECT_EQ(graphics[0], back);
    EXPECT_EQ(graphics[1], child);
    EXPECT_EQ(graphics[2], front);
    EXPECT_LT(back->depth(), child->depth());
    EXPECT_LT(child->depth(), front->depth());

    // The new sibling order shows in the next query, with no frame in between.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(canvas_->GetGraphics().front(), front);

    // A nested canvas keeps its graphics to itself, after the outer ones.
    auto* inner = back->gameObject()->AddComponent<Canvas>();
    // The two are back, which carries the inner canvas itself, and its child. The outer canvas is
    // left with front, since hidden is still disabled.
    EXPECT_EQ(inner->GetGraphics().size(), 2u);
    EXPECT_EQ(canvas_->GetGraphics().size(), 1u);
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), canvas_);
}

TEST_F(GraphicTest, RaycastHonoursGroupsMasksAndFilters) {
    // Canvas units are half a pixel: the screen centre is (187.5, 333.5).
    const Vector2 centre{187.5f, 333.5f};
    RectTransform* panel = UiScene::Rect(root(), "panel", {0.5f, 0.5f}, {0, 0}, {200, 200});
    // The image is 200 x 50 pixels on a panel of 100 x 100 pixels, so it sticks out of the panel
    // on the left and right. The mask check below needs that overhang.
    Image* image = Make(panel, {0, 0}, {400, 100});
    EXPECT_TRUE(image->Raycast(centre, nullptr));

    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(image->Raycast(centre, nullptr));
    EXPECT_FALSE(CanvasGroup::GroupsAllowRaycasts(image->gameObject()));
    // The image's own group cuts the chain to the blocking group on the panel, so rays pass the
    // check again although the panel's setting is unchanged.
    auto* own = image->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(image->Raycast(centre, nullptr));
    EXPECT_TRUE(CanvasGroup::GroupsAllowRaycasts(image->gameObject()));
    // Both groups go back to letting rays hit, so that the following misses can come from the mask
    // and the filter alone.
    own->SetIgnoreParentGroups(false);
    group->SetBlocksRaycasts(true);

    // A rect mask cuts rays outside its rectangle (100 units = 50 pixels each side).
    panel->gameObject()->AddComponent<RectMask2D>();
    EXPECT_TRUE(image->Raycast(centre + Vector2{40, 0}, nullptr));
    // 60 pixels from the centre is still inside the image, which reaches 100, but beyond the
    // mask's 50.
    EXPECT_FALSE(image->Raycast(centre + Vector2{60, 0}, nullptr));

    // A reverse-mask filter lets rays through its hole only.
    Image* hole = Make(root(), {0, 0}, {40, 40}, "hole");
    auto* unmask = hole->gameObject()->AddComponent<Unmask>();
    auto* filter = image->gameObject()->AddComponent<UnmaskRaycastFilter>();
    // The hole is 20 pixels wide. At the centre the ray falls through it and the image reports no
    // hit; 30 pixels to the side it is outside the hole and the image catches it.
    filter->SetTargetUnmask(unmask);
    EXPECT_FALSE(image->Raycast(centre, nullptr));
    EXPECT_TRUE(image->Raycast(centre + Vector2{30, 0}, nullptr));
    // With its target disabled the filter has no hole to let rays through, so the image is hit at
    // the centre again.
    unmask->SetEnabled(false);
    EXPECT_TRUE(image->Raycast(centre, nullptr));

    image->SetEnabled(false);
    EXPECT_FALSE(image->Raycast(centre + Vector2{30, 0}, nullptr));
}

TEST_F(GraphicTest, CanvasGroupsNest) {
    RectTransform* outer = UiScene::Rect(root(), "outer", {0.5f, 0.5f}, {0, 0}, {10, 10});
    RectTransform* inner = UiScene::Rect(outer, "inner", {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* a = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* b = inner->gameObject()->AddComponent<CanvasGroup>();
    a->SetAlpha(0.5f);
    b->SetAlpha(0.5f);
    // Alphas multiply up the hierarchy: 0.5 * 0.5 = 0.25. Once the inner group ignores its
    // parents, its own 0.5 is what remains.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner->gameObject()), 0.25f);
    a->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::GroupsAllowInteraction(inner->gameObject()));
    b->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(inner->gameObject()));
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner->gameObject()), 0.5f);
    // A disabled group drops out of the chain, so its interactable setting no longer reaches the
    // inner object, even with parent groups honoured again.
    a->SetEnabled(false);
    b->SetIgnoreParentGroups(false);
    EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(inner->gameObject()));
}

TEST_F(GraphicTest, ShadowAndOutlineAddCopiesBehindTheMesh) {
    Image* image = Make(root(), {0, 0}, {10, 10});
    ASSERT_EQ(image->GetMesh().indices().size(), 6u);

    auto* outline = image->gameObject()->AddComponent<Outline>();
    outline->SetEffectDistance({2, 1});
    outline->SetEffectColor(Color(1, 0, 0, 0.5f));
    std::vector<UIVertex> stream;
    image->GetMesh().GetUIVertexStream(stream);
    // A plain image is one quad, six stream vertices. The outline puts four shifted quads in front
    // of it in the stream: 5 * 6 = 30, with the original starting at index 24.
    ASSERT_EQ(stream.size(), 30u);
    const Vector2 offsets[4] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
    for (int copy = 0; copy < 4; ++copy) {
        SCOPED_TRACE(copy);
        const UIVertex& v = stream[static_cast<size_t>(copy * 6)];
        EXPECT_FLOAT_EQ(v.position.x, stream[24].position.x + offsets[copy].x);
        EXPECT_FLOAT_EQ(v.position.y, stream[24].position.y + offsets[copy].y);
        // The effect colour replaces the image's white; its alpha of 0.5 * 255 = 127.5 rounds to
        // 128.
        EXPECT_EQ(v.color, Color32(255, 0, 0, 128));
    }
    // The unshifted mesh comes last, so it draws on top.
    EXPECT_EQ(stream[29].color, Color32(255, 255, 255, 255));

    outline->SetEnabled(false);
    EXPECT_EQ(image->GetMesh().indices().size(), 6u);
    auto* shadow = image->gameObject()->AddComponent<Shadow>();
    // The stream still holds the 30 outline vertices. The expected 12, one shadow copy and the
    // original, also show that the call replaces the contents instead of appending.
    image->GetMesh().GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 12u);
    EXPECT_FLOAT_EQ(stream[0].position.x, stream[6].position.x + shadow->effectDistance().x);
}

TEST_F(GraphicTest, UnchangedGraphicsAreNotRebuilt) {
    Image* image = Make(root(), {0, 0}, {10, 10});
    auto* text = Make<Text>(root(), {0, 0}, {300, 60});
    text->SetText("ポメリン");
    text->SetFontSize(30);
    // The first pass builds the new graphics. The counter is shared by all graphics, so it is read
    // after that pass and only differences are compared.
    CanvasUpdateRegistry::DrawCanvases();
    std::uint64_t before = Graphic::rebuildCount();
    CanvasUpdateRegistry::DrawCanvases();
    EXPECT_EQ(Graphic::rebuildCount(), before);
    image->SetColor(Color::red());
    CanvasUpdateRegistry::DrawCanvases();
    // One more, not two: the text next to the image must not be rebuilt for the image's colour.
    EXPECT_EQ(Graphic::rebuildCount(), before + 1);
    image->rectTransform()->SetSizeDelta({20, 20});
    CanvasUpdateRegistry::DrawCanvases();
    EXPECT_EQ(Graphic::rebuildCount(), before + 2);
}

TEST_F(GraphicTest, TiledImageRepeatsTheMiddleAndCutsTheLastTile) {
    auto texture = std::make_shared<Texture2D>(32, 32);
    Image* image = Make(root(), {0, 0}, {100, 40});
    // A border of 8 on each side of a 32 pixel sprite leaves a 16 pixel middle, which spans 0.25
    // to 0.75 in texture coordinates.
    image->SetSprite(Sprite::Create(texture, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100.0f, Vector4(8, 8, 8, 8)));
    image->SetType(Image::Type::Tiled);
    // Middle 84 x 24 in 16-unit tiles: 6 x 2; edges 2 + 2 + 6 + 6; corners 4.
    const VertexHelper& mesh = image->GetMesh();
    EXPECT_EQ(mesh.vertices().size(), (12u + 16u + 4u) * 4u);
    // The last tile of the middle is cut at x = 42 (a quarter of a tile),
    // where the right border starts.
    bool cutTile = false;
    for (const UIVertex& v : mesh.vertices()) {
        EXPECT_GE(v.position.x, -50.001f);
        EXPECT_LE(v.position.x, 50.001f);
        // The middle starts at x = -42. Five whole tiles reach 38, so the sixth has 4 of its 16
        // units left, and its right edge reads u = 0.25 + 0.5 * 0.25 = 0.375. Checking u as well
        // as x tells a cut tile from one squeezed into the gap.
        if (std::fabs(v.position.x - 42.0f) < 1e-3f && std::fabs(v.uv0.x - (0.25f + 0.5f * 0.25f)) < 1e-4f) {
            cutTile = true;
        }
    }
    EXPECT_TRUE(cutTile);

    // Without the centre its 12 quads go, and the 16 edge and 4 corner quads stay.
    image->SetFillCenter(false);
    EXPECT_EQ(image->GetMesh().vertices().size(), (16u + 4u) * 4u);
}

TEST_F(GraphicTest, NonDrawingGraphicCatchesRaysWithoutAMesh) {
    auto* g = Make<NonDrawingGraphic>(root(), {0, 0}, {100, 100});
    EXPECT_TRUE(g->GetMesh().vertices().empty());
    EXPECT_TRUE(g->Raycast({187.5f, 333.5f}, nullptr));
    EXPECT_EQ(canvas_->GetGraphics().size(), 1u);
    // A graphic added to a plain object brings its rectangle along.
    auto* plain = GameObject::Create("plain", root())->AddComponent<NonDrawingGraphic>();
    // The object was created without asking for a rectangle, and gaining one must not detach it
    // from its parent.
    ASSERT_NE(plain->rectTransform(), nullptr);
    EXPECT_EQ(plain->transform()->parent(), root());
}

TEST_F(GraphicTest, RootCanvasesDrawBySortingOrder) {
    Canvas* top = scene_.MakeCanvas("top");
    Canvas* bottom = scene_.MakeCanvas("bottom");
    top->SetSortingOrder(10);
    bottom->SetSortingOrder(-1);
    std::vector<Canvas*> order = Canvas::RootCanvasesInDrawOrder();
    // The canvases were made in the order canvas_, top, bottom, which differs from the expected
    // one, so creation order cannot pass this test.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], bottom);
    EXPECT_EQ(order[1], canvas_);
    EXPECT_EQ(order[2], top);
}

}  // namespace
