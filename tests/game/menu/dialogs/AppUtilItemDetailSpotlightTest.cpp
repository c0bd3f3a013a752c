/*
 * Plays the shop lesson's clover sale through the item detail and its sell window, checking where
 * the spotlight hole and the tutorial arrows stand after each step. The fixture puts up the
 * lesson's own spotlight and arrow, then fills the save with silver and twelve clovers. The tests
 * tap real buttons, run some frames so the windows can react, and look the hole up again. Control
 * passes from the lesson to the detail, on to the sell window, and back the same way as the
 * windows close. Each stage hides the spotlight of the one before and must give it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Unmask.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilItemDetail.h"
#include "game/menu/dialogs/AppUtilItemDetailSpotlight.h"
#include "game/menu/dialogs/AppUtilItemDetailState.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

using Spot = AppUtil::ItemDetailSpotlight;

// The shop lesson's hand-over through one sale: its spotlight and arrow
// stand on the screen when the detail opens.
class AppUtilItemDetailSpotlightTest : public DialogScene {
protected:
    // The base scene has to be up before anything is built or saved. A failed ASSERT in here makes
    // gtest skip the test body, so the tests can use clover without checking it.
    void SetUp() override {
        DialogScene::SetUp();
        auto shape = std::make_shared<ImageBuilder>("circle", false);
        shape->SetSize(100, 100);
        UnmaskBuilder spotlight(shape);
        lessonRoot = spotlight.Show();
        lessonArrow = AppUtil::CreateTutorialArrow({0, 0}, nullptr);
        // Arrows() counts by this tag, so the lesson's own arrow is part of the count whenever it
        // is showing.
        lessonArrow->SetTag(AppUtil::kTutorialTag);
        const FlowerKindOds* kind = FlowerKindOds::GetData(Spot::kCloverKind);
        ASSERT_NE(kind, nullptr);
        clover = FlowerVariationOds::GetData(Spot::kCloverKind, kind->First());
        ASSERT_NE(clover, nullptr);
        // The lesson hands over 40 silver before its sale.
        Save()->SetSilver(Spot::kSilverBeyondClovers, false);
        // Twelve is the count the sale is later worked out with: the max button must pick all
        // twelve.
        Save()->AddItem(clover, 12, false);
    }
    // The active hole that is not the lesson's.
    engine::Unmask* Hole() const {
        // The lesson's spotlight is told apart by its parent chain, not by name. The detail's hole
        // and the sell window's hole both qualify, so the result depends on which of them is
        // active at the time.
        for (engine::Unmask* u : engine::Object::FindObjectsOfType<engine::Unmask>()) {
            if (!u->transform()->IsChildOf(lessonRoot->transform())) return u;
        }
        return nullptr;
    }
    static PressButton* Named(engine::GameObject* root, const char* name) {
        for (PressButton* b : root->GetComponentsInChildren<PressButton>()) {
            if (b->gameObject()->name() == name) return b;
        }
        return nullptr;
    }
    // The hole must share the button's screen centre and be 20 units larger on both axes, which
    // leaves a margin of 10 on every side. A failed ASSERT leaves this helper but not the test
    // that called it.
    void ExpectOver(engine::Unmask* hole, engine::Component* button) {
        ASSERT_NE(hole, nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_VEC2_EQ(ScreenCenter(hole->gameObject()), ScreenCenter(button->gameObject()));
        EXPECT_VEC2_EQ(Rect(hole)->sizeDelta(), Rect(button)->rect().size() + Vector2(20, 20));
    }
    // Inactive arrows are skipped, because a hidden stage keeps its arrow object and merely
    // switches it off.
    static int Arrows() {
        int n = 0;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(AppUtil::kTutorialTag)) {
            n += go->activeInHierarchy();
        }
        return n;
    }

    engine::Ref<engine::GameObject> lessonRoot;
    // Held as Refs, which read as false once the object is destroyed, where a raw pointer would
    // dangle.
    engine::Ref<engine::GameObject> lessonArrow;
    const FlowerVariationOds* clover = nullptr;
};

TEST_F(AppUtilItemDetailSpotlightTest, TheLessonLeadsThroughOneSaleAndOutOfTheDetail) {
    engine::RectTransform* detail = AppUtil::OpenItemDetail(clover, nullptr);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(lessonRoot->activeSelf());
    EXPECT_FALSE(lessonArrow->activeSelf());
    Frames(10);
    PressButton* sellButton = Named(detail->gameObject(), AppUtil::kSellButtonName);
    engine::Unmask* detailHole = Hole();
    ExpectOver(detailHole, sellButton);
    // The hole hangs under the detail's parent, so it belongs to the same panel as the detail.
    EXPECT_TRUE(detailHole->transform()->IsChildOf(detail->parent()));
    EXPECT_EQ(Arrows(), 1);

    // The sell window takes over: the plus and max buttons together first.
    Tap(sellButton->gameObject());
    Frames(10);
    engine::GameObject* sell = PanelBuilder::NewestPanel();
    ASSERT_NE(sell, nullptr);
    EXPECT_FALSE(detailHole->gameObject()->activeInHierarchy());
    engine::Unmask* sellHole = Hole();
    ASSERT_NE(sellHole, nullptr);
    ASSERT_NE(sellHole, detailHole);
    PressButton* plus = Named(sell, AppUtil::kSellPlusButtonName);
    PressButton* max = Named(sell, AppUtil::kSellMaxButtonName);
    // One hole serves two buttons here, so its centre is the midpoint of theirs, while each button
    // has an arrow of its own.
    EXPECT_VEC2_EQ(ScreenCenter(sellHole->gameObject()),
                   (ScreenCenter(plus->gameObject()) + ScreenCenter(max->gameObject())) * 0.5f);
    EXPECT_EQ(Arrows(), 2);

    // Enough chosen for the lesson's silver: the decide button.
    Tap(max->gameObject());
    Frames(2);
    PressButton* decide = Named(sell, AppUtil::kSellDecideButtonName);
    ExpectOver(sellHole, decide);
    EXPECT_EQ(Arrows(), 1);
    // Taken before the tap, since deciding destroys the sell window's hole and sellHole must not
    // be used after that.
    const engine::Ref<engine::Unmask> sellRef = sellHole;
    Tap(decide->gameObject());
    Frames(3);
    EXPECT_FALSE(sellRef);
    EXPECT_TRUE(detailHole->gameObject()->activeInHierarchy());
    // The starting silver plus twelve clovers at their selling price; a sale of fewer would fall
    // short.
    EXPECT_EQ(Save()->GetSilver(), Spot::kSilverBeyondClovers + 12 * clover->SellingPrice());

    // Silver enough: the detail points at its close button.
    ASSERT_GE(Save()->GetSilver(), Spot::kLessonSilver);
    Frames(2);
    // The close button is found by position: it has to stay the detail's first child.
    PressButton* close = detail->GetChild(0)->gameObject()->GetComponent<PressButton>();
    ExpectOver(detailHole, close);
    EXPECT_EQ(Arrows(), 1);
    const engine::Ref<engine::Unmask> detailRef = detailHole;
    Tap(close->gameObject());
    Frames(10);
    EXPECT_FALSE(detailRef);
    // The lesson's own spotlight and arrow are back.
    EXPECT_TRUE(lessonRoot->activeSelf());
    EXPECT_TRUE(lessonArrow->activeSelf());
    EXPECT_EQ(Arrows(), 1);
}

// Leaving the sell window without a sale must reactivate the very hole the detail had, not build a
// second one, and must leave the twelve clovers in the save.
TEST_F(AppUtilItemDetailSpotlightTest, ClosingTheSellWindowEarlyGivesTheDetailItsSpotlightBack) {
    engine::RectTransform* detail = AppUtil::OpenItemDetail(clover, nullptr);
    Frames(10);
    engine::Unmask* detailHole = Hole();
    ASSERT_NE(detailHole, nullptr);
    Tap(Named(detail->gameObject(), AppUtil::kSellButtonName)->gameObject());
    Frames(10);
    // The spotlight's cover takes taps beside the window; the back key
    // still closes it.
    ASSERT_TRUE(PanelBuilder::CloseNewestPanel());
    Frames(10);
    EXPECT_TRUE(detailHole->gameObject()->activeInHierarchy());
    EXPECT_EQ(Hole(), detailHole);
    EXPECT_EQ(Arrows(), 1);
    EXPECT_EQ(Save()->GetItemCount(clover->ItemId()), 12);
}

}  // namespace
}  // namespace LocalApplication::dialog_test
