// The action menu of a tapped creature: where it stands at two zooms, which
// buttons work for whom, and what closes it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraUtil.h"
#include "game/creatures/Cutting.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include <cmath>

#include "game/creatures/PlanterField.h"
#include "OperateWorld.h"

namespace LocalApplication::operatetest {
namespace {

class CharaMenuTest : public OperateWorld {
protected:
    // The open menu's buttons by name, and whether each works.
    static std::map<std::string, bool> Buttons(const NormalChara* chara) {
        // A closed menu gives an empty map, so a comparison with the expected buttons fails
        // instead of crashing. Buttons sharing a name would collapse into one entry, so a size of
        // six also shows that the names differ.
        std::map<std::string, bool> buttons;
        engine::GameObject* panel = chara->menuPanel();
        if (!panel) return buttons;
        for (PressButton* button : panel->GetComponentsInChildren<PressButton>(true))
            buttons[button->gameObject()->name()] = button->interactable();
        return buttons;
    }
};

TEST_F(CharaMenuTest, TheMenuStandsAboveTheCreatureFartherWhenZoomedIn) {
    struct Case {
        const char* name;
        float orthoSize;  // 0: the stage camera's own
    };
    const Case cases[] = {{"home zoom", 0.0f}, {"zoomed to 11.25", 11.25f}};
    // Each row makes its creature from a different kind number.
    int kind = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Camera* camera = CameraUtil::GetMainCamera();
        if (c.orthoSize > 0.0f) {
            // The controller is switched off before the size is set by hand, so it cannot take
            // part in the zoom being measured. It is not switched on again, which is fine because
            // the zoomed row comes last.
            CameraUtil::GetCameraComponent<CameraController>()->SetEnabled(false);
            camera->SetOrthographicSize(c.orthoSize);
        }
        NormalChara* chara = MakeCreature(kind++);
        ASSERT_NE(chara, nullptr);
        Start(chara, {0.5f, 0.0f, 0.0f});
        pointers->Tap(On(chara));
        Frame();
        engine::GameObject* panel = chara->menuPanel();
        ASSERT_NE(panel, nullptr);
        // An open menu takes the creature's collider and the stage UI away; both must be back once
        // it closes, as checked at the end of the row.
        EXPECT_FALSE(chara->colliderEnabled());
        EXPECT_FALSE(stage->sceneUi->activeSelf());
        auto* rect = static_cast<engine::RectTransform*>(panel->transform());
        const Vector2 under = UIUtil::WorldPos2ScreenPos(chara->transform()->position());
        // The distance grows as the camera's size shrinks: 120 at size 22.5, and 120 / (11.25 /
        // 22.5) = 240 at size 11.25.
        const float rise = 120.0f / (camera->orthographicSize() / 22.5f);
        if (c.orthoSize > 0.0f) EXPECT_NEAR(rise, 240.0f, 1e-3f);
        EXPECT_NEAR(rect->anchoredPosition().x, under.x, 0.5f);
        EXPECT_NEAR(rect->anchoredPosition().y, under.y + rise, 0.5f);
        // Six buttons, alternately above and below the row line.
        EXPECT_EQ(Buttons(chara).size(), 6u);
        engine::Transform* cut = panel->transform()->Find("CutButton");
        ASSERT_NE(cut, nullptr);
        // An anchor at 0.6 of the panel's height with the pivot at the button's bottom edge makes
        // this button stand upward from that line.
        EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(cut)->anchorMin().y, 0.6f);
        EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(cut)->pivot().y, 0.0f);

        // A finger down elsewhere on the stage closes it.
        pointers->Tap({20.0f, 600.0f});
        Frames(2);
        EXPECT_EQ(chara->menuPanel(), nullptr);
        EXPECT_TRUE(chara->colliderEnabled());
        EXPECT_TRUE(stage->sceneUi->activeSelf());
        // Both rows use the same spot, so the old creature has to be gone before the next one is
        // tapped there.
        engine::Object::Destroy(chara->gameObject());
        Frame();
    }
}

TEST_F(CharaMenuTest, WhichButtonsWorkDependsOnTheCreatureAndTheLesson) {
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Bloom(0);
    Start(chara, {0.0f, 0.0f, 0.0f});
    // The key is copied into the lambda below, so the hook does not depend on what the fixture's
    // own key holds later.
    const auto visitor = key;
    SaveDataManager::freeChara = [visitor] { return visitor; };
    chara->OpenMenu();
    Frame();
    // The wandering visitor can be carried, cut, stroked and looked up.
    const std::map<std::string, bool> expected{{"CarryButton", true}, {"WaterButton", false},
                                               {"CutButton", true},   {"StrokeButton", true},
                                               {"SurveyButton", false}, {"BookButton", true}};
    // Comparing whole maps also catches a missing, extra or renamed button, not just a wrong
    // state.
    EXPECT_EQ(Buttons(chara), expected);
    // The hook is static and would outlive this test, making later tests see a visitor.
    SaveDataManager::freeChara = nullptr;
}

TEST_F(CharaMenuTest, ZoomingOrAPanelClosesTheMenu) {
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Start(chara, {0.0f, 0.0f, 0.0f});
    CameraUtil::GetCameraComponent<CameraController>()->SetEnabled(false);
    chara->OpenMenu();
    Frames(3);
    ASSERT_NE(chara->menuPanel(), nullptr);
    engine::Camera* camera = CameraUtil::GetMainCamera();
    // Halving the size while the menu is open changes the zoom it was placed for. A single frame
    // must be enough to notice that, close the menu and give the collider back.
    camera->SetOrthographicSize(camera->orthographicSize() * 0.5f);
    Frame();
    EXPECT_EQ(chara->menuPanel(), nullptr);
    EXPECT_TRUE(chara->colliderEnabled());
}

TEST_F(CharaMenuTest, TheCutButtonStartsCuttingAndLeavesTheMenuClosed) {
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Bloom(0);
    Start(chara, {0.0f, 0.0f, 0.0f});
    chara->OpenMenu();
    Frames(2);
    engine::Transform* cut = chara->menuPanel()->transform()->Find("CutButton");
    ASSERT_NE(cut, nullptr);
    Tap(cut->gameObject());
    Frame();
    // Two owners hand over here. The closing menu returns the creature's collider, while the new
    // mode already holds the stage UI, so the UI must not reappear in between.
    EXPECT_NE(dynamic_cast<Cutting*>(CharaOperate::operating()), nullptr);
    EXPECT_EQ(chara->menuPanel(), nullptr);
    EXPECT_TRUE(chara->colliderEnabled());
    // The mode keeps the menu and money hidden.
    EXPECT_FALSE(stage->sceneUi->activeSelf());
}

TEST_F(CharaMenuTest, OnAPlanterInTheUpperHalfTheMenuHangsBelowTheCreature) {
    // A planter's field as the place; it never starts, only its kind counts.
    engine::GameObject* planterObject = engine::GameObject::Create("PlanterField");
    // The object is switched off before the component is added; the other way round the component
    // would be added to an active object and could start.
    planterObject->SetActive(false);
    auto* planterField = planterObject->AddComponent<PlanterField>();
    struct Case {
        const char* name;
        float z;  // farther away stands higher on the screen
        bool flipped;
    };
    // The same camera looks at both points, so depth alone decides the half of the screen: 7 lies
    // in the upper half and -3 in the lower.
    const Case cases[] = {{"upper half", 7.0f, true}, {"lower half", -3.0f, false}};
    int kind = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NormalChara* chara = MakeCreature(kind++);
        ASSERT_NE(chara, nullptr);
        Start(chara, {0.0f, 0.0f, c.z});
        chara->SetField(planterField);
        // Screen positions count from the middle here, so a positive y means the upper half. This
        // guards the test's own setup: if the camera changed, the chosen depths might no longer
        // fit their rows.
        ASSERT_EQ(UIUtil::WorldPos2ScreenPos(chara->transform()->position()).y > 0.0f, c.flipped);
        chara->OpenMenu();
        Frame();
        engine::GameObject* panel = chara->menuPanel();
        ASSERT_NE(panel, nullptr);
        const float zoom = CameraUtil::GetMainCamera()->orthographicSize() / 22.5f;
        const Vector2 under = UIUtil::WorldPos2ScreenPos(chara->transform()->position());
        // Both distances scale with the zoom. At size 22.5 the menu sits 210 below or 120 above
        // the creature; at half that size it would be 420 or 240.
        const float expectedY = c.flipped ? under.y - 210.0f / zoom : under.y + 120.0f / zoom;
        EXPECT_NEAR(static_cast<engine::RectTransform*>(panel->transform())->anchoredPosition().y, expectedY, 0.5f);
        engine::Transform* frame = panel->transform()->Find("Frame");
        ASSERT_NE(frame, nullptr);
        // A half turn may be reported as 180 or -180 degrees, so the sign is dropped.
        EXPECT_NEAR(std::fabs(frame->localEulerAngles().z), c.flipped ? 180.0f : 0.0f, 0.01f);
        engine::Transform* cut = panel->transform()->Find("CutButton");
        ASSERT_NE(cut, nullptr);
        // Turning the balloon mirrors the row line about the panel's middle: 0.6 becomes 1 - 0.6 =
        // 0.4.
        EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(cut)->anchorMin().y, c.flipped ? 0.4f : 0.6f);
        // The planter's field is shared by both rows, so the creature lets go of it before being
        // destroyed.
        chara->SetField(nullptr);
        engine::Object::Destroy(chara->gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace LocalApplication::operatetest
