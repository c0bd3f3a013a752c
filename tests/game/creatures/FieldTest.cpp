// Garden fields: the sowing delay, what a sowing takes and stores, the
// arrival plan from the stored time, the creature limits, the kind a seed
// brings, the retry of a full garden, and what the field shows.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "FieldWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/UtilRandom.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/CharaHashCore.h"

namespace LocalApplication::fieldtest {
namespace {

// Item of seed 0, the free one. The item ids used here are 1000 plus the seed id, so seed 3 is
// item 1003.
constexpr int kDefaultSeedItem = 1000;
constexpr int kSmallSeed = 1;
constexpr int kSpringSeed = 3;  // brings only kinds 1 and 4

// The tests write plots into the save with Sow and Seat and read the result back from it. Whether
// that happens before or after MakeField matters: a field made over a sown plot plans its arrival
// as it starts, while one made first waits for the test to call it.
class FieldTest : public FieldWorld {
protected:
    // The kind of a creature of the save; -1 when unknown.
    static int KindOfKey(const CharaHashPtr& key) {
        // A null key and a key the save doesn't know both end as -1, which matches no kind.
        const auto id = key ? Save()->GetCharaId(key) : std::nullopt;
        return id ? id->CharaId() : -1;
    }
    // Stores a seed on the plot with the arrival that far from now.
    static void Sow(int plotId, TimeSpan arrival, int itemId = kDefaultSeedItem) {
        // The plot must exist before it can take a seed. A negative arrival stores a time that has
        // already passed.
        Save()->AddField(plotId, false);
        Save()->AddSeed(plotId, itemId, arrival, false);
    }
};

TEST_F(FieldTest, ASowingBringsItsCreatureAtOnceTwoTimesInFiveElseWithinHalfAnHour) {
    // A fixed random seed makes the 2000 draws the same on each run.
    Util::SetRandomSeed(0, 20240101u);
    int immediate = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        const TimeSpan delay = Field::SowingDelay();
        if (delay == TimeSpan::Zero()) {
            ++immediate;
            continue;
        }
        EXPECT_GE(delay, TimeSpan::FromMinutes(1.0));
        EXPECT_LT(delay, TimeSpan::FromMinutes(30.0));
    }
    // The tolerance accepts 720 to 880 immediate arrivals out of 2000, around the expected 800.
    EXPECT_NEAR(static_cast<double>(immediate) / draws, 0.4, 0.04);
}

// seedId is the selected seed, while storedItem is the item id found on the plot afterwards. Both
// stock numbers count the small seed, whichever seed is selected.
struct SowCase {
    const char* what;
    int seedId;
    int stock;
    bool alreadySown;
    int storedItem;  // -1: nothing stored
    int stockAfter;
};
// The test framework prints a parameter through this operator, so a failure shows the case's
// description instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const SowCase& c) { return os << c.what; }

class FieldSowingTest : public FieldTest, public ::testing::WithParamInterface<SowCase> {};

TEST_P(FieldSowingTest, TakesTheSelectedSeedOnlyWhenItCan) {
    const SowCase& c = GetParam();
    // A long delay keeps the arrival out of this test.
    if (c.alreadySown) Sow(0, TimeSpan::FromHours(1.0));
    Field* field = MakeField();
    ASSERT_NE(field, nullptr);
    const SeedOds* small = SeedOds::GetData(kSmallSeed);
    ASSERT_NE(small, nullptr);
    Save()->SetItem(small->ItemId(), c.stock, false);
    Field::seedId = c.seedId;
    // Read before the sowing, so that a zero delay still gives a stored time that is not earlier
    // than this one.
    const engine::DateTime before = TimeUtil::GetCheckedCurrentTime(false);
    field->Sowing();
    EXPECT_EQ(Save()->GetSeed(0), c.storedItem);
    EXPECT_EQ(Save()->GetItemCount(small->ItemId()), c.stockAfter);
    // Two sowings in five bring the creature at once, and an occupied field hides its sprite, so
    // the sprite is compared just when nobody came.
    if (Save()->GetFieldChara(0) == nullptr) {
        EXPECT_EQ(Sprite(field), c.storedItem >= 0 ? Field::SeedSprite : Field::SoilSprite);
    }
    // A plot sown beforehand keeps its arrival an hour ahead, which would break the half-hour
    // bound, so it is left out.
    if (c.storedItem >= 0 && !c.alreadySown) {
        const TimeSpan ahead = Save()->GetFieldData(0)->Time - before;
        EXPECT_GE(ahead, TimeSpan::Zero());
        EXPECT_LT(ahead, TimeSpan::FromMinutes(30.0));
    }
}

// For the held seed, a stock of 2 becomes 1 and the plot stores item 1001. Over a plot already
// sown, the stock stays at 2 and the plot keeps item 1000.
INSTANTIATE_TEST_SUITE_P(Cases, FieldSowingTest,
                         ::testing::Values(SowCase{"the free seed costs nothing", 0, 0, false, kDefaultSeedItem, 0},
                                           SowCase{"a held seed is taken from stock", kSmallSeed, 2, false,
                                                   1000 + kSmallSeed, 1},
                                           SowCase{"a seed not held sows nothing", kSmallSeed, 0, false, -1, 0},
                                           SowCase{"no selected seed sows nothing", -1, 0, false, -1, 0},
                                           SowCase{"an unknown seed sows nothing", 99, 0, false, -1, 0},
                                           SowCase{"a sown field keeps its seed", kSmallSeed, 2, true,
                                                   kDefaultSeedItem, 2}));

// atOnce is checked right after ReserveChara, later after laterSeconds of frames.
struct PlanCase {
    const char* what;
    bool sown;
    double arrivalSeconds;  // from now; negative: already passed
    bool isInit;
    bool atOnce;
    double laterSeconds;  // how long the test waits afterwards
    bool later;
};
std::ostream& operator<<(std::ostream& os, const PlanCase& c) { return os << c.what; }

class FieldPlanTest : public FieldTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(FieldPlanTest, FollowsTheStoredTime) {
    const PlanCase& c = GetParam();
    // The field starts on an empty plot and is sown afterwards, so the plan comes from the
    // ReserveChara call below and not from the start.
    Field* field = MakeField();
    if (c.sown) Sow(0, TimeSpan::FromSeconds(c.arrivalSeconds));
    field->ReserveChara(c.isInit);
    EXPECT_EQ(Save()->GetFieldChara(0) != nullptr, c.atOnce);
    Seconds(c.laterSeconds);
    EXPECT_EQ(Save()->GetFieldChara(0) != nullptr, c.later);
}

// Two cases close in on an arrival 10 seconds ahead: nobody after 8 seconds, the creature after
// 12. The unsown plot is watched for 70 seconds, longer than the one-minute retry of a full
// garden.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldPlanTest,
    ::testing::Values(PlanCase{"a passed arrival while the garden opens is there at once", true, -40 * 60.0, true, true,
                               0.0, true},
                      PlanCase{"a passed arrival otherwise walks in at once", true, -5.0, false, true, 0.0, true},
                      PlanCase{"an arrival ahead waits", true, 10.0, false, false, 8.0, false},
                      PlanCase{"an arrival ahead comes at its time", true, 10.0, false, false, 12.0, true},
                      PlanCase{"no arrival time brings nobody", false, 0.0, false, false, 70.0, false}));

TEST_F(FieldTest, AGardenOpenedAfterTheArrivalTimeHasTheCreatureOnItsFieldAlready) {
    // Sown before the field is made, so the field's own start brings the creature without a call
    // to ReserveChara.
    Sow(0, TimeSpan::FromMinutes(-45.0));
    Field* field = MakeField();
    EXPECT_NE(Save()->GetFieldChara(0), nullptr);
    EXPECT_EQ(Sprite(field), "hidden");
}

// onPlots and lost count towards the limit; favourite does not.
struct LimitCase {
    const char* what;
    bool expanded;
    int onPlots;
    bool lost;
    bool favourite;
    bool comes;
};
std::ostream& operator<<(std::ostream& os, const LimitCase& c) { return os << c.what; }

class FieldLimitTest : public FieldTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(FieldLimitTest, CreaturesComeWhileFewerThanFourOrNineOnceTheGardenIsExpanded) {
    const LimitCase& c = GetParam();
    // Kinds the free seed does not draw fill plots first, so that kinds of
    // its own stay free for the newcomer.
    const int fillers[] = {101, 106, 107, 108, 0, 1, 2, 3, 4, 5};
    Save()->SetProgressFlag(SaveDataManager::ProgressId::ExpandGarden, c.expanded, false);
    // One index runs through plots, lost field and favourite space, so no kind is entered twice.
    // With nine on plots, kind 5 is still free, so a refusal comes from the limit and not from a
    // lack of kinds.
    int next = 0;
    for (int i = 0; i < c.onPlots; ++i) Seat(10 + i, fillers[next++]);
    if (c.lost) Seat(SaveDataManager::LostFieldId, fillers[next++]);
    if (c.favourite) {
        const CharaHashPtr key = Save()->EntryChara(fillers[next++], 0, false);
        Save()->SetChara(SaveDataManager::FavoriteFieldId, key, false);
    }
    Field* field = MakeField();
    EXPECT_EQ(field->CanComeChara(), c.comes);
    // The arrival passed a second ago and the field has already started, so EntryChara is what
    // brings the creature. Its outcome must agree with CanComeChara.
    Sow(0, TimeSpan::FromSeconds(-1.0));
    field->EntryChara();
    EXPECT_EQ(Save()->GetFieldChara(0) != nullptr, c.comes);
}

// Three on plots and a lost one make four, which is no longer below the limit of four. Three and a
// favourite still count as three. Eight is below nine, and nine is not.
INSTANTIATE_TEST_SUITE_P(Cases, FieldLimitTest,
                         ::testing::Values(LimitCase{"three on plots", false, 3, false, false, true},
                                           LimitCase{"four on plots", false, 4, false, false, false},
                                           LimitCase{"three and a lost one", false, 3, true, false, false},
                                           LimitCase{"three and one on the favourite space", false, 3, false, true,
                                                     true},
                                           LimitCase{"eight in an expanded garden", true, 8, false, false, true},
                                           LimitCase{"nine in an expanded garden", true, 9, false, false, false}));

TEST_F(FieldTest, AFullGardenKeepsTheSeedAndTriesAgainWithinAMinuteOfAPlotFreeingUp) {
    const int fillers[] = {101, 106, 107, 108};
    // Needs a filler for each of the DefaultMaxChara plots. They start at 10, which leaves plot 0
    // to the field under test.
    for (int i = 0; i < Field::DefaultMaxChara; ++i) Seat(10 + i, fillers[i]);
    Sow(0, TimeSpan::FromSeconds(-1.0));
    // The arrival has passed, so the start already tries once and fails; the seed must survive
    // that.
    Field* field = MakeField();
    EXPECT_EQ(Save()->GetFieldChara(0), nullptr);
    EXPECT_EQ(Save()->GetSeed(0), kDefaultSeedItem);
    EXPECT_EQ(Sprite(field), Field::SeedSprite);

    // Long enough to cover at least one retry in the full garden.
    Seconds(70.0);
    EXPECT_EQ(Save()->GetFieldChara(0), nullptr) << "still full";
    Save()->SetEmptyField(10, false);
    // The plot can free up anywhere between two retries, so the wait is a full minute and a second
    // more.
    Seconds(61.0);
    EXPECT_NE(Save()->GetFieldChara(0), nullptr);
}

// existing holds the kinds seated beforehand, allowed those that the draw may return.
struct KindCase {
    const char* what;
    int seedId;
    std::vector<int> existing;
    std::set<int> allowed;  // empty: nobody comes
};
std::ostream& operator<<(std::ostream& os, const KindCase& c) { return os << c.what; }

class FieldKindTest : public FieldTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FieldKindTest, TheSeedsWeightsChooseAmongKindsThatDoNotExistYet) {
    const KindCase& c = GetParam();
    int plot = 10;
    for (int kind : c.existing) Seat(plot++, kind);
    Field* field = MakeField();
    // An hour ahead, so no arrival takes a kind before the direct call to ChoiceHedgehog.
    Sow(0, TimeSpan::FromHours(1.0), 1000 + c.seedId);
    const CharaHashPtr key = field->ChoiceHedgehog();
    if (c.allowed.empty()) {
        EXPECT_EQ(key, nullptr);
        return;
    }
    ASSERT_NE(key, nullptr);
    // The draw is random by weight, so the test asks for membership in the set and not for one
    // kind.
    EXPECT_TRUE(c.allowed.count(KindOfKey(key))) << KindOfKey(key);
}

// Seed 3 brings kinds 1 and 4: with both present there is no key, and with one present the other
// is the sole choice. The free seed still has all of 0 to 5, as the seated 101 and 106 are not
// among its kinds.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldKindTest,
    ::testing::Values(KindCase{"both kinds of the seed exist", kSpringSeed, {1, 4}, {}},
                      KindCase{"one of them exists", kSpringSeed, {4}, {1}},
                      KindCase{"the other one exists", kSpringSeed, {1}, {4}},
                      KindCase{"the free seed draws ordinary kinds", 0, {101, 106}, {0, 1, 2, 3, 4, 5}}));

struct MarkCase {
    const char* what;
    bool guide;
    bool sown;
    bool shown;
};
std::ostream& operator<<(std::ostream& os, const MarkCase& c) { return os << c.what; }

class FieldMarkTest : public FieldTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(FieldMarkTest, ShowsOnlyOnAnEmptyFieldWithTheSowingGuideOn) {
    const MarkCase& c = GetParam();
    // Set before the field is made, because its start decides whether the mark shows. The base
    // SetUp turns the guide on again for the next test.
    Settings::Flags().Set(Settings::showSowGuide, c.guide);
    if (c.sown) Sow(0, TimeSpan::FromHours(1.0));
    Field* field = MakeField();
    ASSERT_NE(field->emptyMark.get(), nullptr);
    EXPECT_EQ(field->emptyMark->activeSelf(), c.shown);
    // Passing false hides the mark even where the plot is empty and the guide is on.
    field->CheckEmptyMark(false);
    EXPECT_FALSE(field->emptyMark->activeSelf()) << "hidden when asked";
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldMarkTest,
                         ::testing::Values(MarkCase{"empty, guide on", true, false, true},
                                           MarkCase{"empty, guide off", false, false, false},
                                           MarkCase{"sown, guide on", true, true, false}));

TEST_F(FieldTest, AGardenFieldIsATouchablePlaceThatCarriedCreaturesFind) {
    Field* field = MakeField();
    EXPECT_EQ(field->gameObject()->layer(), FieldBase::kLayer);
    EXPECT_NE(field->GetComponent<engine::BoxCollider>(), nullptr);
    ASSERT_NE(field->GetComponent<TouchTrigger>(), nullptr);
    EXPECT_EQ(Field::SetUp(field->gameObject()), field) << "set up once";
    // Fires the tap's event directly, without touch input. The window's field is static, and the
    // base fixture clears it between tests.
    field->GetComponent<TouchTrigger>()->shortTouch.Invoke();
    EXPECT_EQ(Field::currentField.get(), field) << "a short tap opens the seed window";
}

TEST_F(FieldTest, ALeavingCreatureUncoversTheSeedOrTheSoil) {
    Field* field = MakeField();
    // Nobody stands here; the call still picks the sprite from what the save holds for the plot.
    // Sow then changes just the save, and no frame runs before the second call, so that call is
    // what swaps soil for seed.
    field->RemoveChara();
    EXPECT_EQ(Sprite(field), Field::SoilSprite);
    Sow(0, TimeSpan::FromHours(1.0));
    field->RemoveChara();
    EXPECT_EQ(Sprite(field), Field::SeedSprite);
}

TEST_F(FieldTest, APlotWhoseCreatureTheSaveLostIsEmptiedWhenTheFieldStarts) {
    Save()->AddField(0, false);
    // This key was not made by EntryChara, so the plot names a creature the save has no record of.
    // It is stored before MakeField, as the clearing happens when the field starts.
    Save()->SetChara(0, std::make_shared<Save::CharaHashCore>(4242u), false);
    Field* field = MakeField();
    EXPECT_EQ(Save()->GetFieldChara(0), nullptr);
    EXPECT_EQ(Sprite(field), Field::SoilSprite);
}

}  // namespace
}  // namespace LocalApplication::fieldtest
