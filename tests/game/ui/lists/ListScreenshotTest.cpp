// Pictures of the lists as the game draws them, each written to its own PNG
// in the test's build folder for a look by eye: a recycling list of 500
// cells after a scripted drag, and a paged collection with its arrows. The
// checks are on what a fault would change: which numbers the cells show
// where they stand after the drag, and the page the arrow brought.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ListScene.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/lists/CollectionBuilder.h"

namespace LocalApplication::list_test {
namespace {

// A framed row: a coin on the left, the number in the middle.
engine::GameObject* FramedNumberCell(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect("FramedNumber", parent);
    root->SetSizeDelta({100.0f, 100.0f});
    auto* frame = root->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(ImageId::frame));
    if (BuilderSprite::HasBorder(frame->sprite().get())) frame->SetType(engine::Image::Type::Sliced);
    engine::RectTransform* icon = UiPrefabParts::Placed("Coin", root, {0.0f, 0.5f}, {64.0f, 64.0f});
    icon->SetAnchoredPosition({24.0f, 0.0f});
    auto* coin = icon->gameObject()->AddComponent<engine::Image>();
    coin->SetSprite(ResourceManager::GetSprite(ImageId::icon_coin0));
    coin->SetRaycastTarget(false);
    engine::RectTransform* label = UiPrefabParts::Stretched("Number", root);
    UiPrefabParts::StyleText(label->gameObject()->AddComponent<engine::Text>(), 40, engine::TextAnchor::MiddleCenter);
    root->gameObject()->AddComponent<NumberCell>();
    return root->gameObject();
}

class ListScreenshotTest : public ListScene {
protected:
    void SetUp() override {
        ListScene::SetUp();
        // A light page to draw on, as the game's windows are.
        ImageBuilder page;
        page.SetSizeByParent();
        page.SetColor32(250, 244, 226, 255);
        page.Show();
    }
    // Draws one frame and writes the screen to name.
    static void Snap(const std::string& name) {
        Frame();
        const int w = engine::RenderDevice::screenWidth();
        const int h = engine::RenderDevice::screenHeight();
        std::vector<engine::Color32> pixels;
        ASSERT_TRUE(engine::RenderDevice::ReadPixels(0, 0, w, h, pixels));
        engine::Texture2D picture(w, h);
        picture.SetPixels32(pixels);
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        ASSERT_FALSE(png.empty());
        std::FILE* out = std::fopen(name.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(std::fwrite(png.data(), 1, png.size(), out), png.size());
        std::fclose(out);
        std::printf("picture: %s\n", name.c_str());
    }
    static std::string Shown(const NumberCell* cell) {
        return cell->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
};

TEST_F(ListScreenshotTest, RecyclingListAfterADrag) {
    auto list = std::make_shared<NumberList>(&FramedNumberCell, Numbers(500));
    list->SetSize(640, 1000);
    list->SetUiSize(520, 100);
    list->SetUiSpacing(0, 12);
    list->SetPadding(24, 24, 16, 16);
    list->SetBgImage(ImageId::window_common);
    // The scroll area inside the window's frame.
    list->SetScrollerRect(0, 0, 600, 952);
    engine::GameObject* view = list->Show();
    ASSERT_NE(view, nullptr);
    Frame();
    // A flick upwards: 40 pixels (80 units) a frame, then let go and glide.
    Vector2 finger = ScreenCenter(view) - Vector2(0, 150);
    pointers->Down(finger);
    for (int i = 0; i < 8; ++i) {
        finger.y += 40;
        pointers->Move(finger);
    }
    pointers->Up(finger);
    ScrollController* sc = Scroller(view);
    for (int i = 0; i < 120 && sc->velocity() != Vector2::zero(); ++i) Frame();
    Snap("list-recycling.png");

    const float y = sc->content()->anchoredPosition().y;
    EXPECT_GT(y, 1000.0f) << "the flick glided on";
    // The pool starts at the first line still in view and counts on from
    // there, each cell in its own place, showing its own number.
    const int firstLine = static_cast<int>(std::floor((y + 6.0f) / 112.0f));
    EXPECT_EQ(list->showingIndex, firstLine);
    const std::vector<NumberCell*> cells = Cells(view);
    ASSERT_EQ(static_cast<int>(cells.size()), list->innerCount);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int expected = firstLine + static_cast<int>(k);
        EXPECT_EQ(cells[k]->key, expected);
        EXPECT_EQ(Shown(cells[k]), std::to_string(expected));
        EXPECT_FLOAT_EQ(Rect(cells[k])->anchoredPosition().y, -(112.0f * static_cast<float>(expected) + 50 + 16));
    }
}

TEST_F(ListScreenshotTest, PagedCollectionWithArrows) {
    auto pages = std::make_shared<CollectionBuilder<NumberCell, int>>(&FramedNumberCell, 0, Numbers(10));
    pages->SetHorizontal(true);
    pages->SetSize(560, 520);
    pages->SetUiSize(560, 520);
    pages->SetOnePageCount(4);
    pages->SetConstraintCount(2);
    pages->SetInnerSpace(16, 16);
    pages->SetInnerPadding(24, 24, 24, 24);
    pages->SetInnerSize(248, 224);
    pages->SetArrowOffset(40);
    pages->SetBgImage(ImageId::window_common);
    engine::GameObject* view = nullptr;
    InFrame([&] { view = pages->Show(); });
    ASSERT_NE(view, nullptr);
    std::vector<PressButton*> arrows = Scroller(view)->gameObject()->GetComponentsInChildren<PressButton>(true);
    ASSERT_EQ(arrows.size(), 2u);
    Tap(arrows[0]->gameObject());
    for (int i = 0; i < 30 && (i < 2 || Scroller(view)->IsSnapMoving); ++i) Frame();
    Snap("list-collection.png");

    EXPECT_FLOAT_EQ(Scroller(view)->content()->anchoredPosition().x, -560);
    EXPECT_EQ(pages->page(), 2);
    // The second page, under the view: items 4 to 7.
    engine::Transform* second = Scroller(view)->content()->GetChild(0);
    for (int i = 0; i < 4; ++i) {
        auto* cell = second->GetChild(i)->gameObject()->GetComponent<NumberCell>();
        EXPECT_EQ(cell->key, 4 + i);
        EXPECT_TRUE(cell->gameObject()->activeInHierarchy());
    }
    EXPECT_TRUE(arrows[0]->interactable());
    EXPECT_TRUE(arrows[1]->interactable());
}

}  // namespace
}  // namespace LocalApplication::list_test
