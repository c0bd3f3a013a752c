/*
 * Checks how the goods list is filtered and ordered, how the two labels follow the setting, and
 * how the window changes it. One sorter is shared by every list that opens it, so its setting
 * outlives a window and a list, and the fixture resets it around each test. Sorting tests set the
 * fields directly; window tests tap buttons by name and then look at the returned task. The task
 * succeeds only by way of the check button, and only then do the chosen values reach the sorter.
 */
#include "game/garden/goods/GoodsSorter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/async/TaskStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/Localizable.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/windows/WindowScene.h"
#include "GoodsTables.h"

namespace LocalApplication::goodstest {
namespace {

using Ids = std::vector<int>;
using engine::Vector2;

// Five goods whose ids, sort ids, sizes and seasons all disagree, so that
// each order shows: table order (by sort id) is 2, 3, 1, 4, 5.
nlohmann::json Tables() {
    return nlohmann::json::parse(R"({
  "goods": [
    {"id": 1, "sortId": 3, "size": 0, "season": "spring", "location": 2, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 2, "sortId": 1, "size": 1, "season": "allYear", "location": 2, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 3, "sortId": 2, "size": 3, "season": "winter", "location": 1, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 4, "sortId": 4, "size": 2, "season": "winter", "location": 1, "gold": 10, "silver": -1, "maxValue": 99},
    {"id": 5, "sortId": 5, "size": 0, "season": "allYear", "location": 4, "gold": 10, "silver": -1, "maxValue": 99}
  ]
})");
}

// Got in this order, with these counts; goods 3 and 5 never owned.
const struct {
    // Goods 2 and 4 are held in equal number, which gives the count order a tie to settle. The
    // order got, 4, 1, 2, matches neither the ids nor the table.
    int id;
    int count;
} kOwned[] = {{4, 2}, {1, 5}, {2, 2}};

class GoodsSorterTest : public window_test::WindowScene {
protected:
    // Tables, data folder, clock and game state all come before the base's set-up; the save is
    // filled after it.
    void SetUp() override {
        ASSERT_TRUE(UseTables(Tables()));
        engine::Paths::SetPersistentDataPath(data_.Path());
        engine::DeviceClock::SetSource(
            std::make_shared<engine::ManualClock>(engine::DateTime(2024, 7, 1, 3, 0, 0, engine::DateTimeKind::Utc)));
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        WindowScene::SetUp();
        for (const auto& owned : kOwned) {
            const IGoodsOds* row = GoodsLists::GetGoodsData(owned.id);
            ASSERT_NE(row, nullptr) << owned.id;
            // Adding one at a time in this sequence fixes the order got. SetItem then gives the
            // final count without changing that order.
            SaveDataManager::Instance()->AddItem(row->ItemId(), 1, false);
            SaveDataManager::Instance()->SetItem(row->ItemId(), owned.count, false);
        }
        // The setting is shared, so without this a test would start with what the last one chose.
        GoodsSorter::Reset();
        orderLabel = Label("Order");
        filterLabel = Label("Filter");
    }
    void TearDown() override {
        GoodsSorter::Reset();
        WindowScene::TearDown();
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
        ResetTables();
    }

    // Labels are made under the safe area, as the lists that own them would have them, with a
    // RectTransform as UI text needs.
    static LocalizationText* Label(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, Util::GetSafeArea()->transform());
        return go->AddComponent<LocalizationText>();
    }
    // The rows in id order, so that no order comes for free.
    static GoodsSorter::Rows Rows() {
        GoodsSorter::Rows rows;
        for (int id = 1; id <= 5; ++id) rows.push_back(GoodsLists::GetGoodsData(id));
        return rows;
    }
    static Ids IdsOf(const GoodsSorter::Rows& rows) {
        Ids ids;
        for (const IGoodsOds* row : rows) ids.push_back(row->GoodsId());
        return ids;
    }
    // Expected texts pass through the same localization as the labels, so the checks hold in any
    // language.
    static std::string Text(const char* source) { return Localizable::SetLocalize(source)->text(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The assertion only leaves this helper, not the test that called it, so a missing button is
    // reported by name and the test goes on.
    void TapNamed(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Tap(go);
        Frames(2);
    }
    GoodsSorter& Open() { return GoodsSorter::Open(orderLabel, filterLabel); }
    // Returns while the window is still open. The task stays pending until the window closes, so
    // the caller can tap first and check the status later.
    engine::Task<void> OpenWindow(GoodsSorter& sorter) {
        engine::Task<void> task = sorter.OpenSortWindow();
        Frames(15);  // the popup grows in
        return task;
    }

    ::testsupport::TempFolder data_;
    LocalizationText* orderLabel = nullptr;
    LocalizationText* filterLabel = nullptr;
};

TEST_F(GoodsSorterTest, FiltersBySeasonThenOrdersWithTiesInTableOrder) {
    // Sizes 1 and 2 rank alike as medium: ascending gives 1, 5, then 2, 4, then 3. Descending
    // turns the groups round but not the ties, giving 3, then 2, 4, then 1, 5. By count, goods 3
    // and 5 hold 0, goods 2 and 4 hold 2, and goods 1 holds 5.
    const struct {
        const char* what;
        std::unordered_set<Season> seasons;
        int order;
        bool descending;
        Ids expected;
    } cases[] = {
        {"table order", {}, 0, false, {2, 3, 1, 4, 5}},
        {"table order descending", {}, 0, true, {5, 4, 1, 3, 2}},
        {"size: small, medium, then large", {}, 1, false, {1, 5, 2, 4, 3}},
        {"size descending, ties ascending", {}, 1, true, {3, 2, 4, 1, 5}},
        {"as got, never owned last", {}, 2, false, {4, 1, 2, 3, 5}},
        {"latest got first, never owned ahead", {}, 2, true, {3, 5, 2, 1, 4}},
        {"count held", {}, 3, false, {3, 5, 2, 4, 1}},
        {"count held descending, ties ascending", {}, 3, true, {1, 2, 4, 3, 5}},
        {"winter alone hides all-year goods", {Season::Winter}, 0, false, {3, 4}},
        {"winter and all year", {Season::Winter, Season::AllYear}, 0, false, {2, 3, 4, 5}},
        {"a season with no goods", {Season::Summer}, 0, false, {}},
        {"an unknown order keeps the given order", {Season::Spring, Season::AllYear}, 7, true, {1, 2, 5}},
    };
    GoodsSorter& sorter = Open();
    for (const auto& c : cases) {
        // Every case writes all three fields, so nothing is left over from the case before on the
        // shared sorter.
        sorter.seasonFilter = c.seasons;
        sorter.orderType = c.order;
        sorter.isDescending = c.descending;
        // The rows arrive in id order. That is what order 7 gives back after filtering, 1, 2, 5,
        // even with descending set.
        EXPECT_EQ(IdsOf(sorter.Sort(Rows())), c.expected) << c.what;
    }
    GoodsSorter::Rows withGap = Rows();
    // The gap sits between two real rows, so a sorter that stopped there or read it would lose
    // rows or crash.
    withGap.insert(withGap.begin() + 1, nullptr);
    sorter.seasonFilter.clear();
    sorter.orderType = GoodsSorter::NumberOrder;
    sorter.isDescending = false;
    EXPECT_EQ(IdsOf(sorter.Sort(withGap)), (Ids{2, 3, 1, 4, 5})) << "a missing row is skipped";
}

TEST_F(GoodsSorterTest, LabelsFollowTheSettingAndTheLastOpening) {
    GoodsSorter& sorter = Open();
    // Opening writes the labels at once, before any choice is made.
    EXPECT_EQ(orderLabel->text(), Text("No.順"));
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>OFF</color>"));
    sorter.orderType = GoodsSorter::SizeOrder;
    sorter.seasonFilter = {Season::AllYear};
    // Setting the fields does not touch the labels; they follow only when the text is renewed.
    sorter.ChangeText();
    EXPECT_EQ(orderLabel->text(), Text("サイズ順"));
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>ON</color>"));

    // Another list opening the sorter sees the same setting; the first
    // list's labels are no longer written.
    LocalizationText* shopOrder = Label("ShopOrder");
    // This list has no filter label, so both opening and renewing the text have to cope with null.
    GoodsSorter& shop = GoodsSorter::Open(shopOrder, nullptr);
    EXPECT_EQ(&shop, &sorter);
    EXPECT_EQ(shopOrder->text(), Text("サイズ順"));
    shop.orderType = GoodsSorter::CountOrder;
    shop.ChangeText();
    EXPECT_EQ(shopOrder->text(), Text("所持数順"));
    EXPECT_EQ(orderLabel->text(), Text("サイズ順"));

    // The title's reset leaves the labels until the next opening.
    GoodsSorter::Reset();
    // The fields are back at their defaults at once, while the label below still shows the count
    // order.
    EXPECT_EQ(sorter.orderType, GoodsSorter::NumberOrder);
    EXPECT_FALSE(sorter.isDescending);
    EXPECT_FALSE(sorter.IsFiltering());
    EXPECT_EQ(shopOrder->text(), Text("所持数順"));
    Open();
    EXPECT_EQ(orderLabel->text(), Text("No.順"));
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>OFF</color>"));
}

TEST_F(GoodsSorterTest, ClosingTheWindowChangesNothingAndCheckAppliesAllThree) {
    GoodsSorter& sorter = Open();
    // Spring is on from the start, so tapping Season0 switches it off and tapping Season3 adds
    // winter. That tests removal and addition together.
    sorter.seasonFilter = {Season::Spring};
    sorter.ChangeText();

    auto closed = OpenWindow(sorter);
    TapNamed("Order3");
    TapNamed("Descending");
    TapNamed("Season0");  // spring off
    TapNamed("Season3");  // winter on
    TapNamed("Close");
    // Time for the window to shrink away; the task is looked at only afterwards.
    Frames(15);
    ASSERT_TRUE(closed.IsCompleted());
    EXPECT_EQ(closed.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(sorter.orderType, GoodsSorter::NumberOrder);
    EXPECT_FALSE(sorter.isDescending);
    EXPECT_EQ(sorter.seasonFilter, (std::unordered_set<Season>{Season::Spring}));
    EXPECT_EQ(orderLabel->text(), Text("No.順"));

    // The same taps again. Had the closed window left anything behind, Season0 would now switch
    // spring back on and the result would differ.
    auto checked = OpenWindow(sorter);
    TapNamed("Order3");
    TapNamed("Descending");
    TapNamed("Season0");
    TapNamed("Season3");
    TapNamed("Check");
    Frames(15);
    ASSERT_TRUE(checked.IsCompleted());
    EXPECT_EQ(checked.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(sorter.orderType, GoodsSorter::CountOrder);
    EXPECT_TRUE(sorter.isDescending);
    EXPECT_EQ(sorter.seasonFilter, (std::unordered_set<Season>{Season::Winter}));
    EXPECT_EQ(orderLabel->text(), Text("所持数順"));
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>ON</color>"));
    // Winter leaves goods 3 and 4, with 0 and 2 held, so descending by count gives 4, 3.
    EXPECT_EQ(IdsOf(sorter.Sort(Rows())), (Ids{4, 3}));
    EXPECT_EQ(engine::GameObject::Find("Check"), nullptr);
}

TEST_F(GoodsSorterTest, TheWindowShowsEachChoiceInItsPlaceWithTheCurrentOneOn) {
    GoodsSorter& sorter = Open();
    // The fields are set before the window opens, because the buttons take their state from the
    // sorter at that moment.
    sorter.orderType = GoodsSorter::AcquisitionOrder;
    sorter.isDescending = true;
    sorter.seasonFilter = {Season::AllYear};
    auto task = OpenWindow(sorter);
    const struct {
        const char* name;
        Vector2 position;
        bool on;
    } cases[] = {
        {"Order0", {-100, 50}, false},     {"Order1", {100, 50}, false},     {"Order2", {-100, -50}, true},
        {"Order3", {100, -50}, false},     {"Ascending", {-100, -170}, false}, {"Descending", {100, -170}, true},
        {"Season0", {-160, 170}, false},   {"Season4", {160, 170}, true},
    };
    for (const auto& c : cases) {
        engine::GameObject* go = engine::GameObject::Find(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        EXPECT_EQ(Rect(go)->anchoredPosition(), c.position) << c.name;
        auto* toggle = go->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle, nullptr) << c.name;
        // Exactly one order and one direction may be on, while seasons are switched independently
        // of each other.
        EXPECT_EQ(toggle->isOn(), c.on) << c.name;
    }
    // A label keeps 5 units inside its button on every side.
    auto* label = engine::GameObject::Find("Order2")->GetComponentInChildren<LocalizationText>();
    ASSERT_NE(label, nullptr);
    // With stretched anchors the offsets are distances from the parent's corners, so the upper
    // right one is negative for a margin inwards.
    EXPECT_EQ(Rect(label)->offsetMin(), Vector2(5, 5));
    EXPECT_EQ(Rect(label)->offsetMax(), Vector2(-5, -5));
    EXPECT_EQ(label->text(), Text("入手順"));
}

TEST_F(GoodsSorterTest, RemovingThePanelAnyOtherWayCancels) {
    GoodsSorter& sorter = Open();
    auto task = OpenWindow(sorter);
    TapNamed("Order1");
    engine::GameObject* panel = engine::GameObject::FindWithTag("UiPanel");
    ASSERT_NE(panel, nullptr);
    // The panel goes without any of its buttons. The task must still end, or whoever waits for it
    // would wait forever.
    engine::Object::Destroy(panel);
    Frames(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    // The tap on Order1 changed only the window's own choice, which is lost with the panel.
    EXPECT_EQ(sorter.orderType, GoodsSorter::NumberOrder);
}

}  // namespace
}  // namespace LocalApplication::goodstest
