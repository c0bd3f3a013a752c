/*
 * Covers the spotlight, a cover over the page with holes cut in it: taps inside a hole reach the
 * button below, and taps elsewhere run the cover's own action. Counting buttons are placed under
 * and outside the holes to tell the two apart. The second test changes the device's safe area and
 * compares the cover built before with the one built after.
 */
#include "game/ui/builders/UnmaskBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BuilderScene.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Unmask.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication::builder_test {
namespace {

using engine::Vector2;

class UnmaskBuilderTest : public BuilderScene {
protected:
    void TearDown() override {
        // The safe area is set on the device, not on the fixture, so it would carry over into
        // later tests.
        engine::RenderDevice::SetSafeArea(std::nullopt);
        BuilderScene::TearDown();
    }
    // A button at a canvas position that counts its clicks.
    engine::GameObject* CountingButton(Vector2 at, int& clicks) {
        ButtonBuilder b;
        b.SetSize(160, 100);
        b.SetPosition(at);
        b.NoSound();
        // The counter is captured by reference and must outlive the button.
        b.SetAction([&clicks] { ++clicks; });
        return b.Show();
    }
    static std::shared_ptr<ImageBuilder> Hole(Vector2 at) {
        auto hole = std::make_shared<ImageBuilder>(std::string("circle"), false);
        // Larger than the 160 x 100 counting button, so a button at the same position lies wholly
        // inside the hole.
        hole->SetSize(200, 140);
        hole->SetPosition(at);
        return hole;
    }
};

TEST_F(UnmaskBuilderTest, TapsPassThroughEitherHoleAndTheCoverRunsItsAction) {
    int left = 0;
    int right = 0;
    int hidden = 0;
    engine::GameObject* leftButton = CountingButton({-200, 0}, left);
    engine::GameObject* rightButton = CountingButton({200, 0}, right);
    // The holes reach only from y = -70 to 70, so this button is fully under the cover.
    engine::GameObject* hiddenButton = CountingButton({0, -400}, hidden);

    // One hole comes through the constructor and the other through AddBuilder; both must work
    // alike.
    UnmaskBuilder spotlight(std::vector<std::shared_ptr<GraphicBuilder>>{Hole({-200, 0})});
    spotlight.AddBuilder(Hole({200, 0}));
    std::vector<engine::Button*> coverTaps;
    spotlight.SetAction([&coverTaps](engine::Button* cover) { coverTaps.push_back(cover); });
    engine::GameObject* made = spotlight.Show();
    ASSERT_NE(made, nullptr);
    // Child 0 holds the holes and child 1 is the cover with its button.
    engine::Transform* holes = made->transform()->GetChild(0);
    ASSERT_EQ(holes->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(holes->GetChild(i)->GetComponent<engine::Unmask>(), nullptr);
        // A hole's own graphic must not take the tap, or it would never get to the button below.
        EXPECT_FALSE(holes->GetChild(i)->GetComponent<engine::Graphic>()->raycastTarget());
    }
    engine::Canvas::ForceUpdateCanvases();

    Tap(leftButton);
    Tap(rightButton);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_TRUE(coverTaps.empty());

    Tap(hiddenButton);
    EXPECT_EQ(hidden, 0);
    ASSERT_EQ(coverTaps.size(), 1u);
    EXPECT_EQ(coverTaps[0], made->transform()->GetChild(1)->GetComponent<engine::Button>());
}

TEST_F(UnmaskBuilderTest, TheCoverGrowsOverTheSafeAreaMarginsOnlyWhenThereAreAny) {
    const auto show = [] {
        UnmaskBuilder spotlight(Hole({0, 0}));
        return static_cast<engine::RectTransform*>(spotlight.Show()->transform());
    };
    engine::RectTransform* plain = show();
    EXPECT_VEC2_EQ(plain->sizeDelta(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(plain->localPosition().y, 0);

    // 40 pixels at the bottom and 20 at the top are unsafe: 80 and 40 units.
    engine::RenderDevice::SetSafeArea(engine::Rect(0, 40, kWidth, kHeight - 60));
    // The new margins have to be applied before the next spotlight is shown, as its size is worked
    // out from them.
    Util::GetSafeArea()->Apply();
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* grown = show();
    EXPECT_VEC2_EQ(grown->sizeDelta(), Vector2(0, 120));
    // Centred on the screen, not on the safe area.
    engine::Canvas::ForceUpdateCanvases();
    // The margins are uneven, so the safe area's centre lies 10 pixels from the screen's, (40 -
    // 20) / 2, far outside the tolerance.
    EXPECT_NEAR(ScreenCenter(grown->gameObject()).y, kHeight / 2.0f, 0.5f);
    EXPECT_NEAR(static_cast<engine::RectTransform*>(grown->GetChild(1))->rect().height, 1334, 1.0f);
}

}  // namespace
}  // namespace LocalApplication::builder_test
