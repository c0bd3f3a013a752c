#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

using TutorialArrowTest = DialogScene;

TEST_F(TutorialArrowTest, TheArrowBobsFifteenUnitsTowardsWhatItPointsAtAndBack) {
    struct Case {
        float rot;
        Vector2 in;
    };
    // Unrotated it points down; a quarter turn points it to the right.
    for (const Case c : {Case{0, {0, -15}}, Case{90, {15, 0}}}) {
        SCOPED_TRACE(c.rot);
        const Vector2 pos(100, 200);
        engine::GameObject* arrow = AppUtil::CreateTutorialArrow(pos, c.rot, {0, 0}, nullptr);
        ASSERT_NE(arrow, nullptr);
        engine::RectTransform* rt = Rect(arrow);
        auto* image = arrow->GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite()->name(), "arrow");
        EXPECT_FALSE(image->raycastTarget());
        EXPECT_EQ(arrow->tag(), engine::GameObject::kUntagged);
        EXPECT_VEC2_EQ(rt->pivot(), Vector2(0.5f, 0));
        EXPECT_VEC2_EQ(rt->anchorMin(), Vector2(0, 0));
        EXPECT_NEAR(rt->localEulerAngles().z, c.rot, 1e-3f);

        // Rests, moves in, holds in the middle of its 3 s, comes back.
        Frames(2);
        EXPECT_VEC2_EQ(rt->anchoredPosition(), pos);
        Frames(43);
        EXPECT_VEC2_EQ(rt->anchoredPosition(), pos + c.in);
        Frames(44);
        EXPECT_VEC2_EQ(rt->anchoredPosition(), pos);
        // And again, forever.
        Frames(45);
        EXPECT_VEC2_EQ(rt->anchoredPosition(), pos + c.in);
        engine::Object::Destroy(arrow);
        Frame();
    }
}

}  // namespace
}  // namespace LocalApplication::dialog_test
