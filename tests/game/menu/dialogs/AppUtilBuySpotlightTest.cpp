/*
 * Runs the buying step of a tutorial: a spotlight and an arrow already exist when the buy dialog
 * opens, and the dialog must take them over. The hole is expected first around the plus button,
 * then, after a tap on it, around the silver button. The spotlight has moved under the dialog's
 * own panel, so destroying that panel must end it too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Unmask.h"
#include "game/data/master/SeedOds.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilBuyDialog.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

class AppUtilBuySpotlightTest : public DialogScene {
protected:
    // Arrows already marked for destruction are skipped, so an old arrow and its replacement count
    // as one.
    static int Arrows() {
        int count = 0;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(AppUtil::kTutorialTag)) {
            if (!go->IsBeingDestroyed()) ++count;
        }
        return count;
    }
    static engine::RectTransform* Button(engine::RectTransform* window, const char* name) {
        return static_cast<engine::RectTransform*>(window->Find(name));
    }
    void ExpectOver(engine::Unmask* hole, engine::RectTransform* button) {
        EXPECT_TRUE(hole->gameObject()->activeInHierarchy());
        // The hole is 20 units larger than the button on each axis: a 100 by 60 button needs a 120
        // by 80 hole.
        EXPECT_VEC2_EQ(Rect(hole)->sizeDelta(), button->rect().size() + Vector2(20, 20));
        EXPECT_VEC2_EQ(ScreenCenter(hole->gameObject()), ScreenCenter(button->gameObject()));
        EXPECT_EQ(Arrows(), 1);
    }
};

TEST_F(AppUtilBuySpotlightTest, TheShopLessonsSpotlightLeadsToThePlusThenTheSilverButtonAndGoesWithTheDialog) {
    auto lessonHole = std::make_shared<ImageBuilder>("circle", false);
    lessonHole->SetSize(100, 100);
    UnmaskBuilder lesson(lessonHole);
    const engine::Ref<engine::GameObject> root = lesson.Show();
    engine::GameObject* shopArrow = AppUtil::CreateTutorialArrow({0, 0}, nullptr);
    shopArrow->SetTag(AppUtil::kTutorialTag);
    Frame();
    const engine::Ref<engine::Unmask> hole = root->GetComponentInChildren<engine::Unmask>();
    ASSERT_TRUE(hole);
    // Enough silver for one seed, so the silver button is a usable target.
    Save()->SetSilver(1000, false);

    engine::RectTransform* window = AppUtil::CheckBuy(*SeedOds::GetData(1));
    ASSERT_NE(window, nullptr);
    Frames(12);
    ASSERT_TRUE(hole);
    // Under the dialog's panel, above the dialog.
    EXPECT_TRUE(root->transform()->IsChildOf(window->parent()));
    ExpectOver(hole.get(), Button(window, AppUtil::kPlusButtonName));

    Tap(Button(window, AppUtil::kPlusButtonName)->gameObject());
    Frames(2);
    ExpectOver(hole.get(), Button(window, AppUtil::kSilverButtonName));

    engine::Object::Destroy(PanelBuilder::PanelRoot(window->parent()->gameObject()));
    Frame();
    // The reference turns false once the object is destroyed, which shows the spotlight did not
    // outlive the dialog.
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace LocalApplication::dialog_test
