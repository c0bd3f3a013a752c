// Planters on a small goods stand-in: plot ids by goods place, the field a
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
#include "game/data/master/GoodsOds.h"
#include "game/data/master/SeedOds.h"

namespace LocalApplication::fieldtest {
namespace {

constexpr int kOrnamentalPlanter = 4;  // one creature slot
constexpr int kSowingPlanter = 5;      // three creature slots

// The goods side of a planter, as small as the planter needs it.
class TestPlanter : public Planter {
public:
    int place = 3;
    // The place the next move goes to.
    int nextPlace = -1;
    int removed = 0;
    const IGoodsOds* row = nullptr;
    engine::Bounds bounds{{0.0f, 0.5f, 0.0f}, {3.0f, 1.0f, 0.2f}};
    engine::Ref<engine::Transform> holder;

    int placeId() const override { return place; }
    const IGoodsOds* goodsData() const override { return row; }
    bool colliderEnabled() const override { return false; }
    void SetColliderEnabled(bool) override {}
    Vector3 position() const override { return transform()->position(); }
    void SetPosition(Vector3 p) override { transform()->SetPosition(p); }
    Vector3 center() const override { return position() + bounds.center; }
    void SetCenter(Vector3 c) override { SetPosition(c - bounds.center); }
    void SetPlace(IGoodsPlace*, const IGoodsOds* data, PlaceType) override { row = data; }
    void ChangeAnime(bool) override {}
    LocalApplication::Season Season() const override { return LocalApplication::Season::AllYear; }
    engine::Bounds b() const override { return bounds; }
    engine::Transform* CharaParent() const override { return holder.get(); }

protected:
    void GoodsChangePlace(IGoodsPlace*, PlaceType) override { place = nextPlace; }
    void GoodsRemove() override { ++removed; }
};

class PlanterTest : public FieldWorld {
protected:
    TestPlanter* MakePlanter(int goodsId, int place = 3) {
        engine::GameObject* go = engine::GameObject::Create("Planter");
        go->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
        auto* planter = go->AddComponent<TestPlanter>();
        planter->place = place;
        planter->row = GoodsOds::GetData(goodsId);
        EXPECT_NE(planter->row, nullptr);
        planter->holder = engine::GameObject::Create("Charas", go->transform())->transform();
        planter->Init();
        Frames(2);
        return planter;
    }
    static void Sow(int plotId, int itemId, TimeSpan arrival) { Save()->AddSeed(plotId, itemId, arrival, false); }
};

TEST_F(PlanterTest, ItsPlotsFollowTheGoodsPlace) {
    TestPlanter* planter = MakePlanter(kSowingPlanter, 3);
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
    TestPlanter* planter = MakePlanter(kSowingPlanter);
    const engine::Bounds b = planter->b();
    const Vector3 p = planter->transform()->position();
    const float left = p.x + b.min().x;
    const float right = p.x + b.max().x;
    const float front = p.z + b.min().z;
    struct Case {
        float x;
        int field;
    };
    for (const Case c : {Case{left + 0.3f, 0}, Case{(left + right) / 2.0f, 1}, Case{right - 0.02f, 2}}) {
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint({c.x, p.y + 0.5f, front});
        pointers->Down({screen.x, screen.y});
        PlanterField* hit = planter->GetHitField();
        pointers->Up({screen.x, screen.y});
        ASSERT_NE(hit, nullptr) << c.x;
        EXPECT_EQ(hit->localId, c.field) << c.x;
    }
}

TEST_F(PlanterTest, OnlySowingPlantersTakeSeedsAndOpenTheSeedWindow) {
    TestPlanter* ornamental = MakePlanter(kOrnamentalPlanter, 0);
    PlanterField* plain = ornamental->Fields()[0].get();
    EXPECT_FALSE(plain->canSowing());
    EXPECT_EQ(plain->emptyMark.get(), nullptr);
    plain->OnShortTouch();
    EXPECT_EQ(Field::currentField.get(), nullptr);

    TestPlanter* sowing = MakePlanter(kSowingPlanter, 3);
    PlanterField* field = sowing->Fields()[1].get();
    EXPECT_TRUE(field->canSowing());
    ASSERT_NE(field->emptyMark.get(), nullptr);
    EXPECT_TRUE(field->emptyMark->activeSelf());
    field->OnShortTouch();
    EXPECT_EQ(Field::currentField.get(), field);
}

TEST_F(PlanterTest, MovingAPlanterTakesItsSeedAndArrivalToTheNewPlots) {
    TestPlanter* planter = MakePlanter(kSowingPlanter, 3);
    Sow(401, 1001, TimeSpan::FromHours(2.0));
    const engine::DateTime arrival = Save()->GetFieldData(401)->Time;
    planter->nextPlace = 6;
    planter->ChangePlace(nullptr, PlaceType{});
    EXPECT_EQ(planter->Fields()[1]->fieldId(), 701);
    EXPECT_EQ(Save()->GetSeed(701), 1001);
    ASSERT_NE(Save()->GetFieldData(701), nullptr);
    EXPECT_EQ(Save()->GetFieldData(701)->Time, arrival);
    EXPECT_EQ(Save()->GetFieldData(401), nullptr);
}

TEST_F(PlanterTest, ACreatureForADraggedPlanterArrivesOnlyAfterTheDrag) {
    TestPlanter* planter = MakePlanter(kSowingPlanter, 3);
    PlanterField* field = planter->Fields()[0].get();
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
    TestPlanter* planter = MakePlanter(kSowingPlanter, 3);
    const SeedOds* small = SeedOds::GetData(1);
    ASSERT_NE(small, nullptr);
    Save()->SetItem(small->ItemId(), 4, false);
    Sow(400, small->ItemId(), TimeSpan::FromHours(1.0));
    Sow(401, 1000, TimeSpan::FromHours(1.0));
    EXPECT_TRUE(planter->canMove());
    planter->Remove();
    EXPECT_EQ(Save()->GetItemCount(small->ItemId()), 5);
    EXPECT_EQ(Save()->GetItemCount(1000), 0);
    for (int id : {400, 401, 402}) EXPECT_EQ(Save()->GetFieldData(id), nullptr) << id;
    EXPECT_EQ(planter->removed, 1);
}

TEST_F(PlanterTest, FieldsStandOnTheFiguresMarkersAFrameAfterTheyAreMade) {
    engine::GameObject* go = engine::GameObject::Create("Planter");
    auto* planter = go->AddComponent<TestPlanter>();
    planter->row = GoodsOds::GetData(kSowingPlanter);
    engine::GameObject* figure = engine::GameObject::Create("Figure", go->transform());
    figure->AddComponent<engine::AnimPlayer>();
    const Vector3 markers[] = {{9.0f, 9.0f, 0.0f}, {-1.0f, 0.2f, 0.0f}, {0.0f, 0.3f, 0.0f}};
    for (const Vector3& at : markers) {
        engine::GameObject::Create("Marker", figure->transform())->transform()->SetLocalPosition(at);
    }
    planter->Init();
    EXPECT_EQ(planter->Fields()[0]->transform()->localPosition(), Vector3::zero());
    Frames(2);
    EXPECT_EQ(planter->Fields()[0]->transform()->localPosition(), markers[1]);
    EXPECT_EQ(planter->Fields()[1]->transform()->localPosition(), markers[2]);
    EXPECT_EQ(planter->Fields()[2]->transform()->localPosition(), Vector3::zero()) << "no marker of its own";
}

}  // namespace
}  // namespace LocalApplication::fieldtest
