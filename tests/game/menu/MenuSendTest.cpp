/*
 * Checks the rules for sending a creature to someone else. CheckCharaFlowers() either refuses with
 * a dialog and returns false, or passes the creature to the shareChara slot and returns true. The
 * fixture fills that slot with a recorder, so each test can see both the answer and what was
 * handed over. Creatures and flowers are made through the save's own functions, with dates
 * relative to today.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/TimeUtil.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/IFlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/PresentDataCore.h"
#include "game/menu/MenuEnvironment.h"
#include "game/ui/builders/TextBuilder.h"
#include "MenuWorld.h"

namespace LocalApplication::menu_test {
namespace {

class MenuSendTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // The recorder keeps the handed-over key in shared, so a null value means that nothing was
        // sent.
        MenuEnvironment::shareChara = [this](std::shared_ptr<Save::CharaHash> chara) { shared = std::move(chara); };
        variation = FlowerVariationOds::GetData([](const FlowerVariationOds& row) { return row.Size() == 1; });
        // Every flower below is built from this row, so a missing one ends the test before it is
        // dereferenced.
        ASSERT_NE(variation, nullptr);
        // Kept as a calendar day number, which lets Bloom() go back by whole days with a plain
        // subtraction.
        today = FlowerBase::CalendarDay(TimeUtil::GetCheckedCurrentTime(true));
    }
    // The slot captures this fixture and has to be cleared before it is destroyed.
    void TearDown() override {
        MenuEnvironment::Reset();
        MenuWorld::TearDown();
    }

    // Both day arguments get the same value, so Bloom(3) is a flower whose two dates lie three
    // days back.
    std::shared_ptr<IFlowerData> Bloom(int daysAgo) const {
        return Save::FlowerData::CreateData(*variation, Save::GrowthType::FromSeed, today - daysAgo, today - daysAgo);
    }
    std::shared_ptr<IFlowerData> Growing() const {
        return Save::GrowthData::Create(*variation, variation->ItemId(), TimeUtil::GetCheckedCurrentTime(false));
    }
    // An own creature of a kind the save has none of yet (one creature a kind).
    static std::shared_ptr<Save::CharaHash> NewCreature() {
        // Kinds are tried in table order until EntryChara() returns a key. If none does, the
        // result is null, which the caller must check.
        for (const HedgehogOds* kind : HedgehogOds::GetDataList()) {
            if (auto key = Save()->EntryChara(kind->Id(), 30, false)) return key;
        }
        return nullptr;
    }
    // The text of the newest dialog, or "" when none is open.
    static std::string DialogText() {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        auto* text = panel ? panel->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }
    // Refusals are constants holding the source text, while the dialog shows the localized one, so
    // the expected text goes through the same TextBuilder.
    static std::string Localized(const char* source) { return TextBuilder::MakeText(source, true)->text(); }

    const FlowerVariationOds* variation = nullptr;
    int today = 0;
    std::shared_ptr<Save::CharaHash> shared;
};

// At least one flower must have bloomed, none may still be growing, and none may have been left
// too long. Two days since watering still passes and three does not. A lone growing flower counts
// as having no flower, not as the growing case.
TEST_F(MenuSendTest, OnlyOwnCreaturesWithEveryFlowerFreshlyBloomedGo) {
    using Flowers = std::vector<std::shared_ptr<IFlowerData>>;
    const struct {
        const char* name;
        Flowers flowers;
        const char* refusal;  // null: sent
    } cases[] = {
        {"no flowers", {}, MenuButton::kNoFlowerRefusal},
        {"only growing", {Growing()}, MenuButton::kNoFlowerRefusal},
        {"two bloomed, one growing", {Bloom(0), Bloom(0), Growing()}, MenuButton::kGrowingRefusal},
        {"watered three days ago", {Bloom(0), Bloom(3)}, MenuButton::kWitheredRefusal},
        {"watered two days ago", {Bloom(0), Bloom(2)}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh creature, so flowers planted for an earlier case cannot affect
        // the answer.
        auto key = NewCreature();
        ASSERT_NE(key, nullptr);
        int hole = 0;
        // Flowers take holes 0, 1, 2 and so on in list order. With an empty list the creature
        // stays bare.
        for (const auto& flower : c.flowers) Save()->SetCharaFlower(key, hole++, flower, false);
        // Cleared for each case, so a key recorded earlier is not mistaken for a new one.
        shared = nullptr;

        const bool sent = MenuButton::CheckCharaFlowers(key, nullptr);
        Frame();
        EXPECT_EQ(sent, c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(DialogText(), Localized(c.refusal));
            EXPECT_EQ(shared, nullptr);
            // The refusal dialog must be gone before the next case, as DialogText() reads the
            // newest panel.
            engine::Object::Destroy(PanelBuilder::NewestPanel());
            Frame();
        } else {
            // The very same key object must arrive, not an equal copy, as shared pointers compare
            // by address.
            EXPECT_EQ(shared, key);
            EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
        }
    }
}

// The two refusals differ: a null creature is turned down silently, while a creature received as a
// gift gets its own message.
TEST_F(MenuSendTest, GiftsAndNoCreatureAreRefused) {
    EXPECT_FALSE(MenuButton::CheckCharaFlowers(nullptr, nullptr));
    Frame();
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr) << "no creature: nothing shown";

    const auto present = std::make_shared<Save::PresentDataCore>();
    present->CharaId = 0;
    const auto gift = Save()->SetPresentChara(present, false);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(MenuButton::CheckCharaFlowers(gift, nullptr));
    Frame();
    // The gift has no flowers either, so this text also shows that the gift rule is checked before
    // the flower rules.
    EXPECT_EQ(DialogText(), Localized(MenuButton::kGiftRefusal));
    EXPECT_EQ(shared, nullptr);
}

// The popup still opens without a sharing screen, but its garden button cannot be pressed. The
// history button stays disabled in both cases.
TEST_F(MenuSendTest, WithoutASharingScreenTheCreatureButtonsAreDisabled) {
    FinishTutorial();
    SetFlags({Progress::SendCharaTutorial});
    for (bool connected : {false, true}) {
        SCOPED_TRACE(connected);
        // The slot is set before the popup is built, and a new popup is opened for each state.
        if (!connected) MenuEnvironment::shareChara = nullptr;
        else MenuEnvironment::shareChara = [](std::shared_ptr<Save::CharaHash>) {};
        engine::RectTransform* window = menu->OpenSendPopup();
        ASSERT_NE(window, nullptr);
        auto* garden = window->Find("menu_garden")->gameObject()->GetComponent<engine::Selectable>();
        EXPECT_EQ(garden->interactable(), connected);
        auto* history = window->Find("icon_rireki")->gameObject()->GetComponent<engine::Selectable>();
        EXPECT_FALSE(history->interactable()) << "no history screen either way";
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frame();
    }
}

}  // namespace
}  // namespace LocalApplication::menu_test
