/*
 * Opens the present window on a fresh save, taps its buttons by object name and checks the gold,
 * the receipts left and what the caller's callback is told. Open records each callback in fields,
 * where a number from 0 up is the garden field that took the gift and -1 means it was not taken.
 * How many receipts a test uses up beforehand decides whether it meets the free receipt, the paid
 * one or the prompt to restore. Notices and questions that follow a tap are read from the newest
 * panel through PanelQueries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/RichTextParser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundId.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/PresentDataCore.h"
#include "game/menu/dialogs/AppUtilPresent.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScene.h"
#include "PanelQueries.h"

namespace LocalApplication::dialog_test {
namespace {

using PanelQueries::Localized;

class AppUtilPresentTest : public DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        // Every tutorial window already read, so only these windows open.
        Save()->SetProgressFlag(SaveDataManager::ProgressId::PresentTutorial, true, false);
        // Fields 0 to 3 exist and stand empty, so a gift that is accepted lands on field 0, the
        // number the tests expect.
        for (int id = 0; id < 4; ++id) Save()->AddField(id, false);
    }
    void TearDown() override {
        // The hooks are static and outlive a test. The preview test leaves a lambda there that
        // refers to one of its own locals, so it has to go before another test runs.
        DialogHooks::Reset();
        DialogScene::TearDown();
    }

    // A gift without flowers, so its price is 0 until a test fills Flowers.
    static std::shared_ptr<Save::PresentDataCore> Gift(std::string name = "Momo") {
        auto gift = std::make_shared<Save::PresentDataCore>();
        gift->CharaId = 1;
        gift->Name = std::move(name);
        return gift;
    }
    // Returns null when no window was made for the gift, as with a full garden; the frames run all
    // the same, so the notice shown instead can be read. Outcomes are appended, so a test that
    // opens several windows sees them in order.
    engine::RectTransform* Open(std::shared_ptr<Save::PresentData> gift) {
        engine::RectTransform* window = AppUtil::CreatePresentWindow(std::move(gift), [this](int field) {
            // What the save holds when the field is handed over.
            fields.push_back(field);
            // Read inside the callback rather than after the tap, which is how a test can tell
            // that the receipt was counted before the field was handed over.
            remainingAtHandOver = Save()->GetRemainingPresent();
        });
        Frames(3);
        return window;
    }
    // Moves a new save on from its 4 receipts. With 4 left the gift is free, after one or two uses
    // it is paid, and with 0 left the restore prompt opens instead.
    static void UseReceipts(int count) {
        for (int i = 0; i < count; ++i) Save()->DecrementRemainingPresent(false);
    }
    // The window must not be null here, while Named accepts a null window and passes the null on.
    static engine::Text* TextNamed(engine::RectTransform* window, const char* name) {
        engine::Transform* t = window->Find(name);
        return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    }
    static engine::GameObject* Named(engine::RectTransform* window, const char* name) {
        engine::Transform* t = window ? window->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // An empty string stands for a missing object, image or sprite, so a comparison fails with a
    // message instead of a crash.
    static std::string Sprite(engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    // Destroys the panel without tapping anything on it. Whatever follows the closing of a notice,
    // such as the -1 or a reopened receipt, is there to be checked after this frame.
    void CloseNewest() {
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frame();
    }

    std::vector<int> fields;
    // No receipt count takes this value, so a callback that never ran cannot pass for one that
    // did.
    int remainingAtHandOver = -99;
};

TEST_F(AppUtilPresentTest, TheDaysFirstGiftIsFreeAndIsChargedCountedAndHandedOverBeforeTheDialog) {
    ASSERT_EQ(Save()->GetRemainingPresent(), 4);
    // Some gold is held so that a charge on the free receipt would show as less than 50.
    Save()->SetGold(50, false);
    engine::RectTransform* window = Open(Gift());
    ASSERT_NE(window, nullptr);
    EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(550, 750));
    EXPECT_EQ(Sprite(Named(window, "Receive")), "uketoru_muryou");
    EXPECT_EQ(TextNamed(window, "Price")->text(), "0");
    EXPECT_NE(TextNamed(window, "Question")->text().find(Localized("<color=#488edd>無料</color>")), std::string::npos);
    EXPECT_NE(TextNamed(window, "Question")->text().find("Momo"), std::string::npos);

    Tap(Named(window, "Receive"));
    EXPECT_EQ(fields, std::vector<int>{0});
    EXPECT_EQ(remainingAtHandOver, 3);
    EXPECT_EQ(Save()->GetGold(), 50);
    EXPECT_NE(Playing(SoundId::se16_present), nullptr);
    // All the checks above hold straight after the tap; only the dialog's text needs a frame
    // before it is read.
    Frame();
    EXPECT_NE(PanelQueries::Text().find("Momo"), std::string::npos);
    // Already in the file while the player reads the dialog.
    Save()->Clear();
    // After the clear, the 3 has to come from the stored save and not from the counter the tap
    // changed in memory.
    ASSERT_TRUE(Save()->Load(true));
    EXPECT_EQ(Save()->GetRemainingPresent(), 3);
}

TEST_F(AppUtilPresentTest, LaterGiftsArePaidReceiptsEvenWithoutBloomedFlowers) {
    // 4 - 2 leaves 2 receipts, so taking this gift must end at 1.
    UseReceipts(2);
    engine::RectTransform* window = Open(Gift());
    EXPECT_EQ(Sprite(Named(window, "Receive")), "uketoru_yuryou");
    EXPECT_NE(TextNamed(window, "Question")->text().find(Localized("<color=#ff3e3d>有料</color>")), std::string::npos);
    // Nothing bloomed: nothing to pay and no question, still one receipt.
    EXPECT_EQ(AppUtil::PresentPrice(*Gift()), 0);
    Tap(Named(window, "Receive"));
    EXPECT_EQ(fields, std::vector<int>{0});
    EXPECT_EQ(Save()->GetRemainingPresent(), 1);
}

// Variations 1 and 3 cost 1 and 2 gold on a paid receipt; a growing flower
// costs nothing.
TEST_F(AppUtilPresentTest, APaidReceiptChargesTheBloomedFlowersAfterYesAndRefusesTooLittleGold) {
    auto gift = Gift();
    for (int variation : {1, 3}) {
        auto bloom = std::make_shared<Save::FlowerDataCore>();
        bloom->FlowerId = variation;
        // The key is the map's size before the insertion, so the two blooms get keys 0 and 1 and
        // the growing flower below gets 2.
        gift->Flowers[static_cast<int>(gift->Flowers.size())] = bloom;
    }
    gift->Flowers[2] = std::make_shared<Save::GrowthDataCore>();
    // 1 + 2 for the blooms and 0 for the growing flower.
    ASSERT_EQ(AppUtil::PresentPrice(*gift), 3);
    UseReceipts(1);

    // One gold short of the price of 3. The refusal comes after yes and must leave both gold and
    // receipts as they were.
    Save()->SetGold(2, false);
    Tap(Named(Open(gift), "Receive"));
    Tap(PanelQueries::Button("check"));  // yes
    Frame();
    EXPECT_EQ(PanelQueries::Text(), Localized("金の花びらが足りません"));
    EXPECT_EQ(Save()->GetGold(), 2);
    EXPECT_EQ(Save()->GetRemainingPresent(), 3);
    CloseNewest();
    // The caller hears of the refusal once the notice is closed.
    EXPECT_EQ(fields, std::vector<int>{-1});

    Save()->SetGold(10, false);
    Tap(Named(Open(gift), "Receive"));
    EXPECT_EQ(Save()->GetGold(), 10) << "nothing charged before yes";
    Tap(PanelQueries::Button("check"));
    // 10 - 3 = 7, and the receipts go from 3 to 2.
    EXPECT_EQ(Save()->GetGold(), 7);
    EXPECT_EQ(Save()->GetRemainingPresent(), 2);
    EXPECT_EQ(fields, (std::vector<int>{-1, 0}));
}

TEST_F(AppUtilPresentTest, TheCloseButtonGivesUpTheGiftAndCountsNothing) {
    engine::RectTransform* window = Open(Gift());
    Tap(Named(window, "Close"));
    Frame();
    EXPECT_EQ(fields, std::vector<int>{-1});
    EXPECT_EQ(Save()->GetRemainingPresent(), 4);
}

TEST_F(AppUtilPresentTest, A100GoldRestoreReopensTheReceiptAnd99GoldIsRefused) {
    struct Case {
        int gold;
        bool restored;
    };
    for (const Case c : {Case{99, false}, Case{100, true}}) {
        SCOPED_TRACE(c.gold);
        // A reset gives 3 receipts, not the 4 of a new save, so the three uses below end at 0 in
        // both rounds.
        Save()->ResetRemainingPresent(false);
        UseReceipts(3);
        Save()->SetGold(c.gold, false);
        engine::RectTransform* prompt = Open(Gift());
        ASSERT_NE(prompt, nullptr);
        // The size tells the restore prompt from the receipt window, which is 550 by 750.
        EXPECT_VEC2_EQ(prompt->sizeDelta(), Vector2(580, 420));
        EXPECT_EQ(TextNamed(prompt, "Price")->text(), "100");
        Tap(Named(prompt, "Yes"));
        Frame();
        EXPECT_EQ(Save()->GetGold(), c.restored ? 0 : 99);
        EXPECT_EQ(Save()->GetRemainingPresent(), c.restored ? 3 : 0);
        EXPECT_EQ(PanelQueries::Text(), Localized(c.restored ? "受け取り回数を復活しました" : "金の花びらが足りません"));
        EXPECT_NE(Playing(c.restored ? SoundId::se05_buy : SoundId::se01_sentaku), nullptr);
        CloseNewest();
        // A restore opens the paid receipt again at once; a refusal nothing.
        engine::GameObject* receive = PanelQueries::Button("uketoru_yuryou");
        EXPECT_EQ(receive != nullptr, c.restored);
        if (receive) CloseNewest();
        // The caller is told nothing in either round: neither the refused restore nor the reopened
        // receipt, destroyed without a tap, reports an outcome.
        EXPECT_TRUE(fields.empty());
        Silence();
    }
}

TEST_F(AppUtilPresentTest, AFullGardenSendsTheGiftBackUnlessItWasExpanded) {
    // One creature of each kind on the first four fields.
    for (int id = 0; id < 4; ++id) Save()->SetChara(id, Save()->EntryChara(id, false), false);
    ASSERT_EQ(Save()->GetFieldCharaCount(false), 4);
    // Field 4 is empty, so the refusal comes from the four creatures and not from a lack of room.
    // Once the garden is expanded, the same field takes the gift.
    Save()->AddField(4, false);
    EXPECT_EQ(Open(Gift()), nullptr);
    // rfind with position 0 matches only at the start, so more text may follow the quoted part.
    EXPECT_EQ(PanelQueries::Text().rfind(Localized("お庭がいっぱいのため\nぽめりんを受け取ることができません\n受け取れなかったぽめりんは\nプレゼントBOXに送られます"), 0),
              0u);
    EXPECT_TRUE(fields.empty());
    CloseNewest();
    EXPECT_EQ(fields, std::vector<int>{-1});

    Save()->SetProgressFlag(SaveDataManager::ProgressId::ExpandGarden, true, false);
    engine::RectTransform* window = Open(Gift());
    ASSERT_NE(window, nullptr);
    Tap(Named(window, "Receive"));
    EXPECT_EQ(fields, (std::vector<int>{-1, 4}));
}

TEST_F(AppUtilPresentTest, ANameWithMarkupShowsAsTyped) {
    const std::string typed = "<color=#ff0000>Bob</color>";
    engine::RectTransform* window = Open(Gift(typed));
    engine::RichTextParser::Result shown;
    engine::RichTextParser::Parse(TextNamed(window, "Question")->text(), true, {255, 255, 255, 255}, shown);
    std::u32string visible;
    for (char32_t c : shown.text) {
        // U+200C has no width, so a name broken up with it still looks as typed. It is dropped
        // before the comparison, while a tag taken as markup would be missing from the parsed
        // text.
        if (c != U'\u200C') visible.push_back(c);
    }
    EXPECT_NE(visible.find(U"<color=#ff0000>Bob</color>"), std::u32string::npos);
}

TEST_F(AppUtilPresentTest, ThePreviewButtonShowsTheGift) {
    std::shared_ptr<Save::PresentData> previewed;
    DialogHooks::showPresentPreview = [&previewed](std::shared_ptr<Save::PresentData> p) { previewed = p; };
    const auto gift = Gift();
    engine::RectTransform* window = Open(gift);
    Tap(Named(window, "Preview"));
    // Compares pointers: the hook gets the very gift the window was opened with.
    EXPECT_EQ(previewed, gift);
}

}  // namespace
}  // namespace LocalApplication::dialog_test
