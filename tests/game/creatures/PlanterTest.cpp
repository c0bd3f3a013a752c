// Planters made from their template: plot ids by goods place, the field a
// touch on the front face reaches, sowing only on sowing planters, moving
// and removing a planter with its plots, arrivals held while it is dragged,
// and the fields laid out on the figure's markers.
#include <gtest/gtest.h>

#include <ostream>

#include "FieldWorld.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/core/Bounds.h"
#include "game/creatures/Planter.h"
#include "game/creatures/PlanterField.h"
#include "game/creatures/PlanterPrefab.h"
#include "game/garden/goods/IGoodsPlace.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/SeedOds.h"

namespace LocalApplication::fieldtest {
namespace {

constexpr int kOrnamentalPlanter = 4;  // one creature slot
constexpr int kSowingPlanter = 5;      // three creature slots

// A goods place that answers only its id and where goods stand on it.
class TestPlace : public engine::Behaviour, public IGoodsPlace {
public:
    // Plot ids follow from this id as 100 * (id + 1) plus the field's index: place 3 gives 400 to
    // 402 on a three-field planter, and place 6 gives 701 for index 1.
    int id = 3;

    Vector3 position() const override { return transform()->position(); }
    int placeId() const override { return id; }
    PlaceType placeType() const override { return PlaceType(PlaceType::Floor); }
    IGoods* goods() const override { return nullptr; }
    int SortingOrder() const override { return 0; }
    engine::Transform* transform() const override { return Behaviour::transform(); }
    bool isEmpty() const override { return true; }
    Vector3 GetPosition(GoodsSize) const override { return position(); }
    bool AdaptGoods(const IGoodsOds*) override { return true; }
    bool AdaptGoods(IGoods*) override { return true; }
    bool CanLocation(IGoods*) const override { return true; }
    bool CanLocation(const IGoodsOds*) const override { return true; }
    bool Location(IGoods*) override { return false; }
    bool Location(const IGoodsOds*) override { return false; }
};

class PlanterTest : public FieldWorld {
protected:
    // Shifts each place by its id so that the planters of one test stand apart: place 3 is at x 0,
    // place 0 at x -3 and place 6 at x 3.
    static TestPlace* MakePlace(int id) {
        auto* place = engine::GameObject::Create("Place" + std::to_string(id))->AddComponent<TestPlace>();
        place->id = id;
        place->transform()->SetPosition({static_cast<float>(id) - 3.0f, 0.0f, 0.0f});
        return place;
    }
    // A planter made from its template and placed, as a goods place does it.
    Planter* MakePlanter(int goodsId, int place = 3, bool started = true) {
        engine::GameObject* go = PlanterPrefab::Create(nullptr);
        auto* planter = go->GetComponent<Planter>();
        const GoodsOds* row = GoodsOds::GetData(goodsId);
        EXPECT_NE(row, nullptr);
        planter->SetPlace(MakePlace(place), row, PlaceType(PlaceType::Floor));
        // These frames let the planter start before a test reads its fields. With started false
        // the caller runs them, which leaves room to add a figure below the planter first.
        if (started) Frames(2);
        return planter;
    }
    static void Sow(int plotId, int itemId, TimeSpan arrival) { Save()->AddSeed(plotId, itemId, arrival, false); }
};

TEST_F(PlanterTest, ItsPlotsFollowTheGoodsPlace) {
    Planter* planter = MakePlanter(kSowingPlanter, 3);
    ASSERT_EQ(planter->Fields().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(planter->Fields()[i]->fieldId(), 400 + i);
        EXPECT_NE(Save()->GetFieldData(400 + i), nullptr) << "plot " << 400 + i << " recorded";
        // Two world units square, whatever the planter's own scale.
        const Vector3 scale = planter->Fields()[i]->transform()->lossyScale();
        EXPECT_NEAR(scale.x, 2.0f, 1e-4f);
        EXPECT_NEAR(scale.y, 2.0f, 1e-4f);
    }
    EXPECT_EQ(MakePlanter(kOrnamentalPlanter, 0)->Fields()[0]->fieldId(), 100);
}

struct RatioCase {
    float ratio;
    int fields;
    int index;
};
// GoogleTest finds this operator through the argument's namespace and prints a failing case with
// it, instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const RatioCase& c) { return os << c.ratio << " of " << c.fields; }

class PlanterRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(PlanterRatioTest, AShareOfTheFrontFaceReachesOneField) {
    EXPECT_EQ(Planter::FieldIndexAt(GetParam().ratio, GetParam().fields), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanterRatioTest,
                         ::testing::Values(RatioCase{0.0f, 3, 0}, RatioCase{0.33f, 3, 0}, RatioCase{0.34f, 3, 1},
                                           RatioCase{0.67f, 3, 2}, RatioCase{1.0f, 3, 2}, RatioCase{1.7f, 3, 2},
                                           RatioCase{-0.4f, 3, 0}, RatioCase{0.5f, 2, 1},
                                           RatioCase{0.99f, 1, 0}));

TEST_F(PlanterTest, ATouchOnTheFrontFaceReachesTheFieldUnderTheFinger) {
    Planter* planter = MakePlanter(kSowingPlanter);
    const engine::Bounds b = planter->bounds();
    const Vector3 p = planter->transform()->position();
    // The bounds are offsets from the planter's position, so the position is added to get world
    // coordinates. The front face is the one at the smallest z.
    const float left = p.x + b.min().x;
    const float right = p.x + b.max().x;
    const float front = p.z + b.min().z;
    struct Case {
        float x;
        int field;
    };
    // One point for each field. The last stays 0.02 inside the right edge so that the touch still
    // lands on the planter.
    for (const Case c : {Case{left + 0.3f, 0}, Case{(left + right) / 2.0f, 1}, Case{right - 0.02f, 2}}) {
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint({c.x, p.y + 0.5f, front});
        pointers->Down({screen.x, screen.y});
        // The hit is read while the pointer is down. The release comes before the assertion,
        // because a failed ASSERT leaves the test at once and would skip it.
        PlanterField* hit = planter->GetHitField();
        pointers->Up({screen.x, screen.y});
        ASSERT_NE(hit, nullptr) << c.x;
        EXPECT_EQ(hit->localId, c.field) << c.x;
    }
}

TEST_F(PlanterTest, OnlySowingPlantersTakeSeedsAndOpenTheSeedWindow) {
    // The ornamental planter is tried first: currentField is static and the sowing planter's touch
    // sets it, which would spoil the check for null.
    Planter* ornamental = MakePlanter(kOrnamentalPlanter, 0);
    PlanterField* plain = ornamental->Fields()[0].get();
    EXPECT_FALSE(plain->canSowing());
    EXPECT_EQ(plain->emptyMark.get(), nullptr);
    plain->OnShortTouch();
    EXPECT_EQ(Field::currentField.get(), nullptr);

    Planter* sowing = MakePlanter(kSowingPlanter, 3);
    PlanterField* field = sowing->Fields()[1].get();
    EXPECT_TRUE(field->canSowing());
    ASSERT_NE(field->emptyMark.get(), nullptr);
    EXPECT_TRUE(field->emptyMark->activeSelf());
    field->OnShortTouch();
    EXPECT_EQ(Field::currentField.get(), field);
}

TEST_F(PlanterTest, MovingAPlanterTakesItsSeedAndArrivalToTheNewPlots) {
    Planter* planter = MakePlanter(kSowingPlanter, 3);
    Sow(401, 1001, TimeSpan::FromHours(2.0));
    // Read before the move, since the record of plot 401 is gone afterwards. The move must carry
    // this moment over unchanged, not start the two hours again.
    const engine::DateTime arrival = Save()->GetFieldData(401)->Time;
    planter->ChangePlace(MakePlace(6), PlaceType(PlaceType::Floor));
    EXPECT_EQ(planter->Fields()[1]->fieldId(), 701);
    EXPECT_EQ(Save()->GetSeed(701), 1001);
    ASSERT_NE(Save()->GetFieldData(701), nullptr);
    EXPECT_EQ(Save()->GetFieldData(701)->Time, arrival);
    EXPECT_EQ(Save()->GetFieldData(401), nullptr);
}

TEST_F(PlanterTest, ACreatureForADraggedPlanterArrivesOnlyAfterTheDrag) {
    Planter* planter = MakePlanter(kSowingPlanter, 3);
    PlanterField* field = planter->Fields()[0].get();
    // The arrival lies a second in the past, so the drag is what holds the creature back.
    Sow(400, 1000, TimeSpan::FromSeconds(-1.0));
    planter->SetMoving(true);
    field->EntryChara();
    Seconds(2.0);
    EXPECT_EQ(Save()->GetFieldChara(400), nullptr);
    planter->SetMoving(false);
    Frame();
    EXPECT_NE(Save()->GetFieldChara(400), nullptr);
    EXPECT_FALSE(planter->canMove()) << "a planter with a creature stays where it is";
}

TEST_F(PlanterTest, RemovingAPlanterReturnsBoughtSeedsButNotTheFreeOne) {
    Planter* planter = MakePlanter(kSowingPlanter, 3);
    const SeedOds* small = SeedOds::GetData(1);
    ASSERT_NE(small, nullptr);
    // The stock starts at 4 and the seed in plot 400 comes back on top of it, 4 + 1 = 5. Item
    // 1000, the free seed in plot 401, must add nothing.
    Save()->SetItem(small->ItemId(), 4, false);
    Sow(400, small->ItemId(), TimeSpan::FromHours(1.0));
    Sow(401, 1000, TimeSpan::FromHours(1.0));
    EXPECT_TRUE(planter->canMove());
    // A Ref turns empty once its object is destroyed, so the planter's end can be checked without
    // touching the raw pointer.
    const engine::Ref<Planter> held(planter);
    planter->Remove();
    EXPECT_EQ(Save()->GetItemCount(small->ItemId()), 5);
    EXPECT_EQ(Save()->GetItemCount(1000), 0);
    for (int id : {400, 401, 402}) EXPECT_EQ(Save()->GetFieldData(id), nullptr) << id;
    Frame();
    EXPECT_FALSE(held) << "the goods goes with its plots";
}

TEST_F(PlanterTest, FieldsStandOnTheFiguresMarkersAFrameAfterTheyAreMade) {
    Planter* planter = MakePlanter(kSowingPlanter, 3, false);
    engine::GameObject* figure = engine::GameObject::Create("Figure", planter->transform());
    figure->AddComponent<engine::AnimPlayer>();
    // Field i takes child i + 1 of the figure. The first child is skipped, and its far-off
    // position would show up if it were used, so three children serve two fields and the third
    // field has none.
    const Vector3 markers[] = {{9.0f, 9.0f, 0.0f}, {-1.0f, 0.2f, 0.0f}, {0.0f, 0.3f, 0.0f}};
    for (const Vector3& at : markers) {
        engine::GameObject::Create("Marker", figure->transform())->transform()->SetLocalPosition(at);
    }
    // After this first frame the fields exist but still sit at their parent's origin; they move to
    // the markers in the frames that follow.
    Frame();
    ASSERT_EQ(planter->Fields().size(), 3u);
    EXPECT_EQ(planter->Fields()[0]->transform()->localPosition(), Vector3::zero());
    Frames(2);
    EXPECT_EQ(planter->Fields()[0]->transform()->localPosition(), markers[1]);
    EXPECT_EQ(planter->Fields()[1]->transform()->localPosition(), markers[2]);
    EXPECT_EQ(planter->Fields()[2]->transform()->localPosition(), Vector3::zero()) << "no marker of its own";
}

}  // namespace
}  // namespace LocalApplication::fieldtest
