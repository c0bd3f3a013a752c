/*
 * Builds the real panel over small tables and drives it by what a player sees: cells are found by
 * short names, tabs are switched through their toggles, and results are read back as row ids.
 * SetUp puts tables, save folder, clock and time state in place before the scene and the panel
 * that are built on them, and TearDown takes the scene down before it clears these global
 * settings. Tests change eventOpen and read namings and charaActive, which the panel's callbacks
 * write.
 */
#pragma once
// The wrapping panel on its own tables: styles listed out of table order,
// a closed event, a free background paper and the wrapping ticket, with a
// fresh save, a fixed clock and the panel laid out on the main canvas.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/master/WrappingOds.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsTables.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/PanelQueries.h"
#include "game/share/send/wrapping/RemoveWrappingSelector.h"
#include "game/share/send/wrapping/Wrapping.h"
#include "game/share/send/wrapping/WrappingAnimeSelector.h"
#include "game/share/send/wrapping/WrappingContent.h"
#include "game/share/send/wrapping/WrappingInstall.h"
#include "game/share/send/wrapping/WrappingPurchase.h"
#include "game/share/send/wrapping/WrappingRowSelector.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/WindowScene.h"
#include "support/TempFolder.h"

namespace LocalApplication::wrappingtest {

using dialog_test::PanelQueries::Localized;

// Styles listed out of table order; style 2 has only a row of the closed
// event 1, so it is not offered; style 0's first decoration belongs to the
// event too. Background 30001 is free.
inline nlohmann::json DefaultTables() {
    // The id ranges match the panel's slots: from 1 the wrappings, from 10001 the first
    // decorations, from 20001 the second ones and from 30001 the backgrounds. Backgrounds have no
    // anime, as they go with whatever style is chosen.
    return nlohmann::json::parse(R"({
  "wrappings": [
    {"id": 1, "silver": 100, "gold": 10, "anime": 1},
    {"id": 2, "silver": 150, "gold": 15, "anime": 1},
    {"id": 3, "silver": 50, "gold": 5, "anime": 0},
    {"id": 4, "silver": 70, "gold": 7, "anime": 2, "eventId": 1},
    {"id": 10001, "silver": 30, "gold": 3, "anime": 0, "eventId": 1},
    {"id": 10002, "silver": 20, "gold": 2, "anime": 0},
    {"id": 10003, "silver": 40, "gold": 4, "anime": 1},
    {"id": 10004, "silver": 60, "gold": 6, "anime": 1},
    {"id": 20001, "silver": 10, "gold": 1, "anime": 1},
    {"id": 30001, "silver": 0, "gold": 0},
    {"id": 30002, "silver": 200, "gold": 20},
    {"id": 30003, "silver": 300, "gold": 30, "eventId": 1}
  ],
  "eventDates": [{"id": 1, "start": 401, "end": 430}],
  "item": [{"id": 1, "itemType": 5, "itemId": 1, "gold": -1, "silver": -1, "max": 99}]
})");
}

class WrappingTest : public window_test::WindowScene {
protected:
    // Overridden to run the same panel on other tables.
    virtual nlohmann::json Tables() const { return DefaultTables(); }

    void SetUp() override {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without
        // its tables.
        ASSERT_TRUE(goodstest::UseTables(Tables()));
        engine::Paths::SetPersistentDataPath(data_.Path());
        clock_ = std::make_shared<engine::ManualClock>(engine::DateTime(2024, 7, 1, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock_);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        WindowScene::SetUp();
        // The hook answers from eventOpen whatever event is asked about, and reads it at each
        // call, so a test can open the event midway. It captures the fixture, so TearDown resets
        // the environment before the fixture is gone.
        MasterEnvironment::enableEvent = [this](const EventDateOds&) { return eventOpen; };
        WrappingInstall::Install();
        panel = WrappingLayout::Build(static_cast<engine::RectTransform*>(Util::GetSafeArea()->transform()->GetChild(0)),
                                      nullptr);
        ASSERT_NE(panel, nullptr);
        // Naming is just counted, so tests can tell both that going on happened and how often.
        panel->onNameSelect = [this] { ++namings; };
        panel->setCharaActive = [this](bool active) { charaActive = active; };
        Frame();
    }
    // The scene goes first, while the tables, clock and save path it was built on are still in
    // place. The other settings are global and would otherwise reach into the next test.
    void TearDown() override {
        WindowScene::TearDown();
        MasterEnvironment::Reset();
        MenuEnvironment::Reset();
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
        goodstest::ResetTables();
    }

    static SaveDataManager& Store() { return *SaveDataManager::Instance(); }
    // Follows the pointer without a check, so the id has to be in the current tables.
    static const WrappingOds& Row(int id) { return *WrappingOds::GetData(id); }

    // Reads the rows the panel holds and gives -1 for an empty slot, so tests can compare four
    // plain numbers.
    std::vector<int> Slots() const {
        std::vector<int> ids;
        for (const WrappingOds* row : panel->WrappingItems()) ids.push_back(row ? row->Id() : -1);
        return ids;
    }
    // The cells the list shows now, in order.
    std::vector<WrappingContent*> Cells() const {
        engine::RectTransform* content = panel->contentsParent.get();
        return content ? content->gameObject()->GetComponentsInChildren<WrappingContent>() : std::vector<WrappingContent*>{};
    }
    // What each shown cell stands for: "-" no wrapping, "s<anime>" a style,
    // "<id>" a row.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (WrappingContent* cell : Cells()) {
            if (!cell->key) continue;
            // No wrapping and styles are asked for first, because such cells are named by their
            // kind: a style cell reads s1, not the id of a row.
            if (cell->key->IsNoWrapping()) names.push_back("-");
            else if (cell->key->StyleRow()) names.push_back("s" + std::to_string(cell->key->Anime()));
            else names.push_back(std::to_string(cell->key->Row()->Id()));
        }
        return names;
    }
    // Gives null when the open tab does not list the name, so the right tab has to be opened
    // first.
    WrappingContent* CellOf(const std::string& name) const {
        const std::vector<std::string> names = Listed();
        const std::vector<WrappingContent*> cells = Cells();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return cells[i];
        return nullptr;
    }
    void Click(const std::string& name) {
        WrappingContent* cell = CellOf(name);
        // A fatal assertion in a helper ends the helper, not the test that called it.
        ASSERT_NE(cell, nullptr) << name;
        cell->Click();
        Frame();
    }
    // Shows the tab's list afresh, as a tap on the tab does.
    void OpenTab(int tab) {
        engine::Toggle* toggle = panel->toggles[static_cast<std::size_t>(tab)].get();
        // Setting a toggle that is already on would be no change and show nothing afresh, so
        // another tab is switched on first: tab 1 when tab 0 is wanted, tab 0 for the others.
        if (toggle->isOn()) panel->toggles[tab == 0 ? 1 : 0]->SetIsOn(true);
        toggle->SetIsOn(true);
        Frame();
    }
    bool TabUsable(int tab) const { return panel->toggles[static_cast<std::size_t>(tab)]->interactable(); }
    // Opens the style tab itself, so it can be called from whichever tab is showing.
    void Style(int anime) {
        OpenTab(0);
        Click("s" + std::to_string(anime));
    }
    static std::string DialogText() { return dialog_test::PanelQueries::Text(); }
    static void CloseNewest() {
        // Destroys the panel without pressing a button, which stands for leaving a question
        // unanswered.
        if (engine::GameObject* newest = PanelBuilder::NewestPanel()) engine::Object::Destroy(newest);
        Frame();
        Frame();
    }
    // Null while no purchase window is open, which tests take as the sign that going on was free.
    WrappingPurchase* Purchase() const {
        engine::GameObject* window = panel->purchaseWindow();
        return window ? window->GetComponentInChildren<WrappingPurchase>() : nullptr;
    }

    Wrapping* panel = nullptr;
    bool eventOpen = false;
    int namings = 0;
    bool charaActive = false;

private:
    testsupport::TempFolder data_;
    std::shared_ptr<engine::ManualClock> clock_;
};

}  // namespace LocalApplication::wrappingtest
