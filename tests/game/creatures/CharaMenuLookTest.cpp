// Where the action menu's pieces land on screen: the balloon covers the
// panel, and every button lies inside the balloon.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/ui/builders/PressButton.h"
#include "OperateWorld.h"

namespace LocalApplication::operatetest {
namespace {

class CharaMenuLookTest : public OperateWorld {};

// Takes corner 0 as the origin and corner 2 as the opposite corner, so width and height come out
// right for an unrotated rectangle. A transform that is not a RectTransform yields a default Rect.
engine::Rect WorldRect(engine::Transform* t) {
    auto* r = dynamic_cast<engine::RectTransform*>(t);
    if (!r) return {};
    engine::Vector3 c[4];
    r->GetWorldCorners(c);
    return engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

TEST_F(CharaMenuLookTest, TheBalloonCoversThePanelAndHoldsEveryButton) {
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Start(chara, {0.5f, 0.0f, 0.0f});
    pointers->Tap(On(chara));
    Frames(2);
    engine::GameObject* panel = chara->menuPanel();
    ASSERT_NE(panel, nullptr);
    const engine::Rect outer = WorldRect(panel->transform());
    engine::Transform* frame = panel->transform()->Find("Frame");
    ASSERT_NE(frame, nullptr);
    const engine::Rect drawn = WorldRect(frame);
    // Half a unit of slack absorbs rounding in the layout; the same slack is used for the buttons
    // below.
    EXPECT_NEAR(drawn.x, outer.x, 0.5f);
    EXPECT_NEAR(drawn.y, outer.y, 0.5f);
    EXPECT_NEAR(drawn.width, outer.width, 0.5f);
    EXPECT_NEAR(drawn.height, outer.height, 0.5f);
    int seen = 0;
    for (PressButton* button : panel->GetComponentsInChildren<PressButton>(true)) {
        SCOPED_TRACE(button->gameObject()->name());
        const engine::Rect r = WorldRect(button->transform());
        // All four edges are compared with the drawn balloon rather than the panel, since the
        // balloon is what the player sees around the buttons.
        EXPECT_GE(r.x, drawn.x - 0.5f);
        EXPECT_LE(r.x + r.width, drawn.x + drawn.width + 0.5f);
        EXPECT_GE(r.y, drawn.y - 0.5f);
        EXPECT_LE(r.y + r.height, drawn.y + drawn.height + 0.5f);
        ++seen;
    }
    // Without this count the loop would pass on a panel that has no buttons at all.
    EXPECT_EQ(seen, 6);
}

}  // namespace
}  // namespace LocalApplication::operatetest
