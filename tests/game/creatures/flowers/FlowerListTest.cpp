/*
 * Runs the flower list over a save with ten known variations and checks its filters, orders,
 * labels and sort window. FlowerListTest fills the save and makes the two labels; opening the list
 * takes a snapshot of the owned flowers, and the sorted lists are worked out from it with the
 * order and filters set at that moment. Those settings outlive an opening, so the fixture resets
 * them before and after each test. FlowerSortWindowTest adds taps on the popup, whose task ends
 * Succeeded with the sorted flowers on confirming and Canceled otherwise.
 */
#include "game/creatures/flowers/FlowerList.h"

#include <gtest/gtest.h>

#include "engine/async/TaskStatus.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizable.h"
#include "game/creatures/flowers/FlowerWorld.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication::flowers_test {
namespace {

using Ids = std::vector<int>;

// Owned variations in the order they were got, with the counts held:
// 18 red, 20 blue, 23 special of an all-year kind (book place 6, rarity 3);
// 1 red, 6 special of a spring kind (1, rarity 1); 46 pink of a spring
// four-hole kind (15, rarity 4); 7 yellow of a summer two-hole kind (2,
// rarity 2); 11 blue of a summer kind (3, rarity 2); 31 red of an all-year
// kind (9, rarity 1); 48 green of the all-year big tree (16, rarity 5).
const struct {
    int variation;
    int count;
} kOwned[] = {{18, 2}, {1, 5}, {46, 1}, {7, 3}, {6, 1}, {23, 4}, {11, 2}, {31, 6}, {20, 0}, {48, 1}};

class FlowerListTest : public FlowerWorld {
protected:
    void SetUp() override {
        // The base goes first: the save filled below and the safe area that holds the labels
        // belong to the world it sets up.
        FlowerWorld::SetUp();
        for (const auto& owned : kOwned) {
            const FlowerVariationOds* variation = Variation(owned.variation);
            ASSERT_NE(variation, nullptr);
            // AddItem enters the variation as got, so the order of kOwned becomes the got order;
            // SetItem then overwrites the count of 1. Variation 20 ends with a count of 0 but
            // stays in the list as a flower once owned.
            Save()->AddItem(variation->ItemId(), 1, false);
            Save()->SetItem(variation->ItemId(), owned.count, false);
        }
        FlowerList::Reset();
        orderLabel = Label("Order");
        filterLabel = Label("Filter");
    }
    void TearDown() override {
        FlowerList::Reset();
        FlowerWorld::TearDown();
    }
    static LocalizationText* Label(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, Util::GetSafeArea()->transform());
        return go->AddComponent<LocalizationText>();
    }
    static Ids IdsOf(const FlowerList::Flowers& flowers) {
        Ids ids;
        for (const auto* flower : flowers) ids.push_back(flower->Id());
        return ids;
    }
    // Expected texts go through the localiser as well, so the label checks do not depend on which
    // language is set.
    static std::string Text(const char* source) { return Localizable::SetLocalize(source)->text(); }
    // The false keeps flowers with a held count of 0; opening with true drops variation 20.
    FlowerList& Open() { return FlowerList::Open(orderLabel, filterLabel, false); }
    LocalizationText* orderLabel = nullptr;
    LocalizationText* filterLabel = nullptr;
};

TEST_F(FlowerListTest, FiltersAndOrdersTheOwnedFlowers) {
    // Values inside one filter are alternatives, but the filters must all match: one hole with red
    // or blue leaves out 7 for its two holes and 6 for its special colour. An empty set filters
    // nothing. In the rarity and count orders, ties stay in ascending book order even when
    // descending: 6, 46 and 48 are held once each and keep that sequence both ways. An order
    // outside 0 to 3 gives an empty list, not a fallback to book order.
    const struct {
        const char* what;
        std::unordered_set<Season> seasons;
        std::unordered_set<int> holes;
        std::vector<FlowerColor> colors;
        int order;
        bool descending;
        Ids expected;
    } cases[] = {
        {"book order, held none included", {}, {}, {}, 0, false, {1, 6, 7, 11, 18, 20, 23, 31, 46, 48}},
        {"spring drops all-year kinds", {Season::Spring}, {}, {}, 0, false, {1, 6, 46}},
        {"all year keeps only all-year kinds", {Season::AllYear}, {}, {}, 0, false, {18, 20, 23, 31, 48}},
        {"any of two seasons", {Season::Summer, Season::Winter}, {}, {}, 0, false, {7, 11}},
        {"one special entry keeps every special colour", {}, {}, {FlowerColor(0, true)}, 0, false, {6, 23}},
        {"one hole, red or blue", {}, {1}, {FlowerColor::Red(), FlowerColor::Blue()}, 0, false, {1, 11, 18, 20, 31}},
        {"whole back", {}, {10}, {}, 0, false, {48}},
        {"book order descending", {}, {}, {}, 0, true, {48, 46, 31, 23, 20, 18, 11, 7, 6, 1}},
        {"as got", {}, {}, {}, 1, false, {18, 1, 46, 7, 6, 23, 11, 31, 20, 48}},
        {"latest got first", {}, {}, {}, 1, true, {48, 20, 31, 11, 23, 6, 7, 46, 1, 18}},
        {"rarity", {}, {}, {}, 2, false, {1, 6, 31, 7, 11, 18, 20, 23, 46, 48}},
        {"rarity descending, ties in book order", {}, {}, {}, 2, true, {48, 46, 18, 20, 23, 7, 11, 1, 6, 31}},
        {"held count", {}, {}, {}, 3, false, {20, 6, 46, 48, 11, 18, 7, 23, 1, 31}},
        {"held count descending", {}, {}, {}, 3, true, {31, 1, 23, 7, 11, 18, 6, 46, 48, 20}},
        {"no such order", {}, {}, {}, 4, false, {}},
    };
    FlowerList& list = Open();
    for (const auto& c : cases) {
        // One list serves all the cases, so every setting is overwritten each time; a skipped one
        // would carry over from the case before.
        list.seasonFilter = c.seasons;
        list.holeFilter = c.holes;
        list.colorFilter = FlowerList::ColorSet(c.colors.begin(), c.colors.end());
        list.orderType = c.order;
        list.isDescending = c.descending;
        EXPECT_EQ(IdsOf(list.GetSortedFlowerList()), c.expected) << c.what;
        EXPECT_EQ(IdsOf(list.GetFlowerList()), c.expected) << c.what;
    }
}

// For a hashed set, entries that compare equal must also hash alike. Special colours 1 and 3 count
// as equal, so special colours share the hash -1, while a normal colour keeps its own.
TEST(ColorFilterComparerTest, AllSpecialColoursAreOneEntryAndNeverANormalOne) {
    const ColorFilterComparer& same = ColorFilterComparer::Instance;
    EXPECT_TRUE(same.Equals(FlowerColor(1, true), FlowerColor(3, true)));
    EXPECT_FALSE(same.Equals(FlowerColor(1, true), FlowerColor::Red()));
    EXPECT_TRUE(same.Equals(FlowerColor::Blue(), FlowerColor::Blue()));
    EXPECT_FALSE(same.Equals(FlowerColor::Blue(), FlowerColor::Red()));
    EXPECT_EQ(same.GetHashCode(FlowerColor(2, true)), -1);
    EXPECT_EQ(same.GetHashCode(FlowerColor::Blue()), FlowerColor::Blue().GetHashCode());
}

TEST_F(FlowerListTest, OpeningTakesTheCallersPredicateAndANewSnapshot) {
    // With true only flowers held now are listed, so 20 with its count of 0 is missing from the
    // ten.
    EXPECT_EQ(IdsOf(FlowerList::Open(orderLabel, filterLabel, true).GetSortedFlowerList()),
              (Ids{1, 6, 7, 11, 18, 23, 31, 46, 48}));
    // The predicate takes the place of the held-count choice: 7, 46 and 48 take up more than one
    // hole. The filter label may be null.
    FlowerList& list = FlowerList::Open(orderLabel, nullptr, [](const FlowerVariationOds& f) { return f.Size() > 1; });
    EXPECT_EQ(IdsOf(list.GetSortedFlowerList()), (Ids{7, 46, 48}));
    // Got after the snapshot: seen from the next opening on.
    Save()->AddItem(Variation(2)->ItemId(), 1, false);
    EXPECT_EQ(IdsOf(list.GetSortedFlowerList()), (Ids{7, 46, 48}));
    // Eleven are the ten from the set-up, 20 included, plus the newly got variation 2.
    EXPECT_EQ(IdsOf(Open().GetSortedFlowerList()).size(), 11u);
}

TEST_F(FlowerListTest, LabelsShowTheOrderAndWhetherAFilterIsOn) {
    FlowerList& list = Open();
    EXPECT_EQ(orderLabel->text(), Text("No.順"));
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>OFF</color>"));
    // Setting the fields does not touch the labels; ChangeText has to follow for them to show the
    // new state.
    list.orderType = FlowerList::RarityOrder;
    list.colorFilter.insert(FlowerColor::Red());
    list.ChangeText();
    EXPECT_EQ(orderLabel->text(), Text("レアリティ順"));
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>ON</color>"));

    // The reset keeps the labels as they are until the next opening.
    FlowerList::Reset();
    // The reset works in place, so the reference taken before it still reads the list, now with
    // default settings.
    EXPECT_EQ(list.orderType, FlowerList::BookOrder);
    EXPECT_FALSE(list.isDescending);
    EXPECT_FALSE(list.IsFiltering());
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>ON</color>"));
    Open();
    EXPECT_EQ(orderLabel->text(), Text("No.順"));
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>OFF</color>"));
}

class FlowerSortWindowTest : public FlowerListTest {
protected:
    // A failed ASSERT here leaves only this helper, not the calling test, so the steps after it
    // still run. The two frames let the tap take effect before the next lookup by name.
    void TapNamed(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Tap(go);
        Frames(2);
    }
    // The task comes back still pending; it completes only when the window is confirmed, closed or
    // removed.
    engine::Task<FlowerList::Flowers> OpenWindow(FlowerList& list) {
        engine::Task<FlowerList::Flowers> task = list.OpenSortWindow();
        Frames(15);  // the popup grows in
        return task;
    }
};

TEST_F(FlowerSortWindowTest, ClearingAllThenClosingChangesNothing) {
    FlowerList& list = Open();
    // Spring and count order differ from the defaults, so a cancel that reset the list instead of
    // leaving it alone would show up below.
    list.seasonFilter = {Season::Spring};
    list.orderType = FlowerList::CountOrder;
    auto task = OpenWindow(list);
    TapNamed("FilterTab");
    // This clears the window's own ticks; the list's filter stays as it was until the choices are
    // confirmed.
    TapNamed("ClearAll");
    TapNamed("Close");
    Frames(15);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(list.seasonFilter, (std::unordered_set<Season>{Season::Spring}));
    EXPECT_EQ(list.orderType, FlowerList::CountOrder);
}

TEST_F(FlowerSortWindowTest, ConfirmingCommitsTheWindowsChoices) {
    FlowerList& list = Open();
    // Starting with a filter on makes the label read ON, so the OFF at the end proves that
    // confirming refreshed it.
    list.holeFilter = {1};
    list.ChangeText();
    ASSERT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>ON</color>"));
    auto task = OpenWindow(list);
    // The number in the name is the order type, so Order2 picks RarityOrder. It is tapped while
    // the order page is still showing, before the switch to the filter tab.
    TapNamed("Order2");
    TapNamed("Descending");
    TapNamed("FilterTab");
    TapNamed("ClearAll");
    TapNamed("Check");
    Frames(15);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(list.orderType, FlowerList::RarityOrder);
    EXPECT_TRUE(list.isDescending);
    EXPECT_FALSE(list.IsFiltering());
    // With the hole filter cleared all ten flowers return, by rarity from 5 down to 1 and with
    // ties in book order.
    EXPECT_EQ(IdsOf(task.Result()), (Ids{48, 46, 18, 20, 23, 7, 11, 1, 6, 31}));
    EXPECT_EQ(orderLabel->text(), Text("レアリティ順"));
    EXPECT_EQ(filterLabel->text(), Text("絞りこみ/<color=#ff3e3d>OFF</color>"));
    EXPECT_EQ(engine::GameObject::Find("Check"), nullptr);
}

TEST_F(FlowerSortWindowTest, AFilterTickedInTheWindowHoldsAfterConfirm) {
    FlowerList& list = Open();
    auto task = OpenWindow(list);
    TapNamed("FilterTab");
    engine::GameObject* special = nullptr;
    // The special colour's toggle is picked out by the sprite on its image; toggles without an
    // image or sprite are passed over.
    for (auto* toggle : engine::GameObject::Find("filterMenu")->GetComponentsInChildren<engine::Toggle>()) {
        auto* image = toggle->image();
        if (image && image->sprite() && image->sprite()->name() == "color_sp") special = toggle->gameObject();
    }
    ASSERT_NE(special, nullptr);
    Tap(special);
    Frames(2);
    TapNamed("Check");
    Frames(15);
    ASSERT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    // One tick is stored as one colour entry yet keeps both special flowers, 6 and 23. Opening
    // again takes a new snapshot but leaves the filter on.
    EXPECT_EQ(IdsOf(task.Result()), (Ids{6, 23}));
    EXPECT_EQ(list.colorFilter.size(), 1u);
    EXPECT_EQ(IdsOf(Open().GetSortedFlowerList()), (Ids{6, 23}));
}

TEST_F(FlowerSortWindowTest, RemovingThePanelAnyOtherWayCancels) {
    FlowerList& list = Open();
    auto task = OpenWindow(list);
    // The tap gives the window a choice to lose: with the panel destroyed, got order must not
    // reach the list, and the task must still complete so that whoever awaits it is not left
    // waiting.
    TapNamed("Order1");
    engine::GameObject* panel = engine::GameObject::FindWithTag("UiPanel");
    ASSERT_NE(panel, nullptr);
    engine::Object::Destroy(panel);
    Frames(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(list.orderType, FlowerList::BookOrder);
}

}  // namespace
}  // namespace LocalApplication::flowers_test
