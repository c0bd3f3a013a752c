/*
 * Drives the item detail and its sell window through taps and checks the save, the labels, the
 * buttons and what the opening scene is told. Most tests open a clover through Open(), which first
 * sets the held count, and OpenSell() goes on to the sell window. Buttons are found by object name
 * or by sprite, so a renamed object or icon breaks the lookup. Frames have to run between a tap
 * and the checks on windows, since these open and close over time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/SoundId.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/ItemOds.h"
#include "game/menu/dialogs/AppUtilItemDetail.h"
#include "game/menu/dialogs/AppUtilItemDetailState.h"
#include "game/menu/dialogs/IItemDetailOwner.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

// The scene that opened the detail: what it was told.
class FakeOwner : public engine::Behaviour, public IItemDetailOwner {
public:
    // Calls are kept in order and with repeats, so comparing the whole list also catches a notice
    // sent twice.
    std::vector<std::string> told;
    void OnItemDetailSold() override { told.push_back("sold"); }
    void OnItemDetailLockChanged() override { told.push_back("lock"); }
};

class AppUtilItemDetailTest : public DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        // OpenItemDetail is passed no owner, so the fake sits on the main object, where the
        // detail's notices reach it.
        owner = Util::GetMain()->AddComponent<FakeOwner>();
        const FlowerKindOds* kind = FlowerKindOds::GetData(1104);
        ASSERT_NE(kind, nullptr);
        clover = FlowerVariationOds::GetData(1104, kind->First());
        ASSERT_NE(clover, nullptr);
        // With a price of zero the silver checks would hold even if no sale took place.
        ASSERT_GT(clover->SellingPrice(), 0);
        // The caller's label has no space after the sign, unlike the detail's own count, which
        // reads like "× 3".
        TextBuilder label("×3", false);
        countText = label.Show<engine::Text>();
    }
    void TearDown() override {
        // The picture book test installs a hook that captures one of its locals by reference, so
        // the hook must not outlive that test.
        CareHooks::Reset();
        DialogScene::TearDown();
    }
    engine::RectTransform* Open(int held) {
        // Adds the difference to the present count, so the result is exactly held whatever an
        // earlier round left: with 1 in the save, Open(2) adds 1, and with 2 it adds 0.
        Save()->AddItem(clover, held - Save()->GetItemCount(clover->ItemId()), false);
        engine::RectTransform* window = AppUtil::OpenItemDetail(clover, countText);
        Frames(10);
        return window;
    }
    static PressButton* Named(engine::GameObject* root, const std::string& name) {
        for (PressButton* b : root->GetComponentsInChildren<PressButton>()) {
            if (b->gameObject()->name() == name) return b;
        }
        return nullptr;
    }
    static PressButton* Sprite(engine::GameObject* root, const std::string& sprite) {
        for (PressButton* b : root->GetComponentsInChildren<PressButton>()) {
            // A button may have no image, or an image without a sprite, so both are checked before
            // the name is read.
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == sprite) return b;
        }
        return nullptr;
    }
    // The open sell window's panel, after a tap on the detail's sell button.
    engine::GameObject* OpenSell(engine::RectTransform* detail) {
        PressButton* sell = Named(detail->gameObject(), AppUtil::kSellButtonName);
        // ASSERT macros need a void function, so a missing button is reported with EXPECT and
        // answered with null, which the callers check for.
        EXPECT_NE(sell, nullptr);
        if (!sell) return nullptr;
        Tap(sell->gameObject());
        Frames(10);
        return PanelBuilder::NewestPanel();
    }
    static std::string CountShown(engine::RectTransform* detail) {
        for (engine::Text* t : detail->gameObject()->GetComponentsInChildren<engine::Text>()) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. Without a match the result is an empty string.
            if (t->text().rfind("× ", 0) == 0) return t->text();
        }
        return {};
    }

    FakeOwner* owner = nullptr;
    const FlowerVariationOds* clover = nullptr;
    engine::Text* countText = nullptr;
};

// Sells three of three. The sell window opens at its lowest choice, so minus is off; max moves to
// the other end, where plus is off and minus on. After the sale nothing is left to sell or lock,
// so the detail turns both controls off.
TEST_F(AppUtilItemDetailTest, SellingAllDisablesSellAndLockAndZeroesTheCallersLabel) {
    engine::RectTransform* detail = Open(3);
    ASSERT_NE(detail, nullptr);
    EXPECT_VEC2_EQ(detail->sizeDelta(), Vector2(500, 500));
    EXPECT_EQ(CountShown(detail), "× 3");
    const int silver = Save()->GetSilver();

    engine::GameObject* sell = OpenSell(detail);
    ASSERT_NE(sell, nullptr);
    PressButton* plus = Named(sell, AppUtil::kSellPlusButtonName);
    PressButton* minus = Sprite(sell, "icon_mainasu_2");
    ASSERT_TRUE(plus && minus);
    EXPECT_FALSE(minus->interactable());
    Tap(Named(sell, AppUtil::kSellMaxButtonName)->gameObject());
    EXPECT_FALSE(plus->interactable());
    EXPECT_TRUE(minus->interactable());
    Tap(Named(sell, AppUtil::kSellDecideButtonName)->gameObject());
    // The sound is looked for before the next frame runs, right after the tap that starts it.
    EXPECT_NE(Playing(SoundId::se05_buy), nullptr);
    Frame();

    EXPECT_EQ(Save()->GetItemCount(clover->ItemId()), 0);
    EXPECT_EQ(Save()->GetSilver(), silver + 3 * clover->SellingPrice());
    EXPECT_EQ(countText->text(), "×0");
    EXPECT_EQ(CountShown(detail), "× 0");
    EXPECT_FALSE(Named(detail->gameObject(), AppUtil::kSellButtonName)->interactable());
    EXPECT_FALSE(detail->gameObject()->GetComponentInChildren<engine::Toggle>()->interactable());
    EXPECT_EQ(owner->told, std::vector<std::string>{"sold"});
}

// The sell window's choice can be out of date by the time decide is pressed, so the sale has to
// test the save again. A refused sale still closes the window, but it moves no silver or flowers
// and tells the owner nothing.
TEST_F(AppUtilItemDetailTest, TheSaleChecksTheLockAndTheCountAgainAtDecide) {
    // What changed while the sell window was open.
    struct Case {
        const char* change;
        bool sold;
    };
    // Each round holds 2 and chooses 2. Unchanged, the count goes from 2 to 0; locked, it stays at
    // 2; with one taken away, 1 is held against a choice of 2 and stays 1.
    const Case cases[] = {{"nothing", true}, {"locked", false}, {"fewer", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Undoes the lock left by the "locked" round, which would otherwise open the next detail
        // with its sell button off.
        Save()->SetLockFlower(clover->FlowerId(), clover->Color(), false, false);
        owner->told.clear();
        engine::RectTransform* detail = Open(2);
        engine::GameObject* sell = OpenSell(detail);
        ASSERT_NE(sell, nullptr);
        // The choice starts at 1, so one tap on plus reaches both clovers.
        Tap(Named(sell, AppUtil::kSellPlusButtonName)->gameObject());
        const int silver = Save()->GetSilver();
        if (std::string(c.change) == "locked") Save()->SetLockFlower(clover->FlowerId(), clover->Color(), true, false);
        if (std::string(c.change) == "fewer") Save()->AddItem(clover, -1, false);
        // Read after the change, so that the expected count allows for the flower the "fewer"
        // round removed.
        const int held = Save()->GetItemCount(clover->ItemId());

        const engine::Ref<engine::GameObject> sellPanel = sell;
        Tap(Named(sell, AppUtil::kSellDecideButtonName)->gameObject());
        Frame();
        EXPECT_FALSE(sellPanel);
        EXPECT_EQ(Save()->GetItemCount(clover->ItemId()), c.sold ? held - 2 : held);
        EXPECT_EQ(Save()->GetSilver(), c.sold ? silver + 2 * clover->SellingPrice() : silver);
        EXPECT_EQ(owner->told.size(), c.sold ? 1u : 0u);
        // A sale closes the sell window but not the detail, so the detail's whole panel is removed
        // before the next round opens its own.
        engine::Object::Destroy(PanelBuilder::PanelRoot(detail->parent()->gameObject()));
        Frame();
    }
}

// One tap on the toggle has to reach four places at once: the save, the toggle's sprite, the sell
// button and the owner. Reopening then shows that the state is read back from the save.
TEST_F(AppUtilItemDetailTest, TheLockKeepsTheFlowerFromSaleAndTellsTheScene) {
    engine::RectTransform* detail = Open(2);
    auto* lock = detail->gameObject()->GetComponentInChildren<engine::Toggle>();
    PressButton* sell = Named(detail->gameObject(), AppUtil::kSellButtonName);
    ASSERT_TRUE(lock && sell);
    EXPECT_FALSE(lock->isOn());
    EXPECT_EQ(lock->image()->sprite()->name(), AppUtil::lockImages(false));
    EXPECT_TRUE(sell->interactable());

    Tap(lock->gameObject());
    EXPECT_TRUE(Save()->IsLockFlower(clover->FlowerId(), clover->Color()));
    EXPECT_EQ(lock->image()->sprite()->name(), "key_icon_2");
    EXPECT_FALSE(sell->interactable());
    EXPECT_EQ(owner->told, std::vector<std::string>{"lock"});

    // A locked flower opens locked.
    engine::Object::Destroy(PanelBuilder::PanelRoot(detail->parent()->gameObject()));
    Frame();
    detail = Open(2);
    EXPECT_TRUE(detail->gameObject()->GetComponentInChildren<engine::Toggle>()->isOn());
    EXPECT_FALSE(Named(detail->gameObject(), AppUtil::kSellButtonName)->interactable());
}

// With nothing held there is nothing to sell or lock, so both controls are off from the start, not
// just after a sale.
TEST_F(AppUtilItemDetailTest, NoneHeldOpensWithSellAndLockOff) {
    engine::RectTransform* detail = Open(0);
    EXPECT_FALSE(Named(detail->gameObject(), AppUtil::kSellButtonName)->interactable());
    EXPECT_FALSE(detail->gameObject()->GetComponentInChildren<engine::Toggle>()->interactable());
}

TEST_F(AppUtilItemDetailTest, ThePictureBookButtonOpensTheFlowersEntry) {
    const IIllustrationOds* opened = nullptr;
    CareHooks::openIllustrationEntry = [&opened](const IIllustrationOds* entry) { opened = entry; };
    engine::RectTransform* detail = Open(1);
    PressButton* book = Sprite(detail->gameObject(), "item_icon_zukan");
    ASSERT_NE(book, nullptr);
    Tap(book->gameObject());
    // The hook receives the row through its IIllustrationOds base, so the clover is converted to
    // the same base before the pointers are compared.
    EXPECT_EQ(opened, static_cast<const IIllustrationOds*>(clover));
}

TEST_F(AppUtilItemDetailTest, AMixTicketAsksToRecolourAndYesLoadsMix) {
    // The scene is registered first, so that the yes button has a "Mix" to load.
    engine::SceneManager::Register("Mix", {});
    // The ticket is found by its item type and not by a fixed id, so the test holds if rows are
    // renumbered.
    const ItemOds* ticket = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == 3; });
    ASSERT_NE(ticket, nullptr);
    Save()->AddItem(ticket, 1, false);
    engine::RectTransform* detail = AppUtil::OpenItemDetail(ticket, nullptr);
    Frames(10);
    // A ticket gets a larger window than a flower, 600 against 500, and has no sell button at all.
    EXPECT_VEC2_EQ(detail->sizeDelta(), Vector2(600, 600));
    EXPECT_EQ(Named(detail->gameObject(), AppUtil::kSellButtonName), nullptr);
    PressButton* mix = Sprite(detail->gameObject(), "icon_mix");
    ASSERT_NE(mix, nullptr);
    ASSERT_TRUE(mix->interactable());
    Tap(mix->gameObject());
    Frames(2);
    PressButton* yes = Sprite(PanelBuilder::NewestPanel(), "icon_yes");
    if (!yes) {
        // The dialog's yes is its first button.
        yes = PanelBuilder::NewestPanel()->GetComponentInChildren<PressButton>();
    }
    ASSERT_NE(yes, nullptr);
    Tap(yes->gameObject());
    // The switch takes several frames; the fixture's list must then hold exactly one scene.
    Frames(20);
    EXPECT_EQ(switches, std::vector<std::string>{"Mix"});
}

}  // namespace
}  // namespace LocalApplication::dialog_test
