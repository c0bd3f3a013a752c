// A garden field with real creatures on the headless game: the free visitor
// takes a freshly sown field and walks there, a carried creature is taken
// down only on an empty field, and a freed field calls in lost creatures.
#include <gtest/gtest.h>

#include "NormalCharaWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/creatures/Field.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/garden/GardenVisitor.h"

namespace LocalApplication::creaturetest {
namespace {

// The tests place a real creature and one field on the ground, then compare two records of who
// stands where: the plot in the save and the field's own chara. The save can name a creature for a
// plot while its body is still on the way.
class FieldArrivalTest : public NormalCharaWorld {
protected:
    void SetUp() override {
        NormalCharaWorld::SetUp();
        // The selected seed and the free visitor are static and outlive a test, so they are
        // cleared both here and in TearDown. A leftover visitor could otherwise take the next
        // field sown.
        Field::seedId = -1;
        GardenScene::RemoveFreeChara();
    }
    void TearDown() override {
        Field::seedId = -1;
        GardenScene::RemoveFreeChara();
        NormalCharaWorld::TearDown();
    }
    // A garden field at a point of the ground, started.
    Field* MakeField(engine::Vector3 at) {
        // Each call makes a new parent, so the field is its first child and stands for plot 0, the
        // plot the tests read.
        engine::GameObject* parent = engine::GameObject::Create("Fields");
        engine::GameObject* go = engine::GameObject::Create("Field1", parent->transform());
        go->SetTag(Field::kTag);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SpriteRenderer>();
        Field* field = Field::SetUp(go);
        // The tag, position and renderer are in place before this frame starts the field.
        Frame();
        return field;
    }
};

TEST_F(FieldArrivalTest, TheFreeVisitorTakesASownFieldAndWalksThere) {
    AddGround();
    NormalChara* visitor = MakeChara(2);
    ASSERT_NE(visitor, nullptr);
    GardenVisitor::freeChara = key;
    visitor->InitWandering(key, {-3, 0, -3});
    visitor->gameObject()->SetTag("Character");
    Field* field = MakeField({3, 0, 3});
    // Seed 0 is the free one, so the sowing needs no stock. It is selected for this one call and
    // cleared right after.
    Field::seedId = 0;
    field->Sowing();
    Field::seedId = -1;
    EXPECT_EQ(GardenScene::freeChara(), nullptr);
    ASSERT_NE(Save().GetFieldChara(0), nullptr);
    EXPECT_TRUE(*Save().GetFieldChara(0) == *key);
    EXPECT_EQ(field->chara.get(), visitor);
    // The plot named the visitor as soon as Sowing returned. The visitor's own fieldBase follows
    // when it gets there, for which the test allows up to 900 frames.
    ASSERT_TRUE(FramesUntil([&] { return visitor->fieldBase() == field; }, 900));
}

TEST_F(FieldArrivalTest, ACarriedCreatureIsTakenDownOnlyOnAnEmptyField) {
    AddGround();
    NormalChara* carried = MakeChara(1);
    ASSERT_NE(carried, nullptr);
    // Plot 5 is where the creature belongs before it is carried; the end of the test checks that
    // taking it down on plot 0 frees this one.
    Save().AddField(5, true);
    Save().SetChara(5, key, true);
    carried->InitWandering(key, {-3, 0, -3});
    Field* field = MakeField({3, 0, 3});
    // An arrival an hour ahead keeps the plot sown but without a creature, so the seed alone is
    // the reason for the refusal.
    Save().AddSeed(0, 1000, engine::TimeSpan::FromHours(1.0), true);
    EXPECT_FALSE(field->CharaTakeDown(carried)) << "a sown field";
    EXPECT_EQ(field->chara.get(), nullptr);
    // Clears the seed, so the same call with the same creature now succeeds.
    Save().SetEmptyField(0, true);
    EXPECT_TRUE(field->CharaTakeDown(carried));
    EXPECT_EQ(field->chara.get(), carried);
    EXPECT_EQ(Save().GetFieldChara(5), nullptr);
    ASSERT_NE(Save().GetFieldChara(0), nullptr);
    EXPECT_TRUE(*Save().GetFieldChara(0) == *key);
    EXPECT_FALSE(field->renderer()->enabled()) << "an occupied field hides its soil";
}

// The parameter says whether the lost creature carries a plant.
class FieldLostTest : public FieldArrivalTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FieldLostTest, AFreedFieldTakesALostCreatureOnlyWhenItHasPlants) {
    const bool plants = GetParam();
    AddGround();
    NormalChara* lost = MakeChara(1);
    ASSERT_NE(lost, nullptr);
    Save().AddField(SaveDataManager::LostFieldId, true);
    Save().SetChara(SaveDataManager::LostFieldId, key, true);
    if (plants) {
        const FlowerVariationOds* clover = FlowerVariationOds::ThreeLeafClover();
        ASSERT_NE(clover, nullptr);
        std::shared_ptr<IFlowerData> record = Save::FlowerData::CreateData(*clover, Save::GrowthType::FromSeed, 0, 0);
        Save().SetCharaFlower(key, 0, record, true);
    }
    lost->InitWandering(key, {-3, 0, -3});
    lost->gameObject()->SetTag("Character");
    Field* field = MakeField({3, 0, 3});
    // Out of the lost creature's own search for fields: only the field's
    // call for lost creatures can bring it.
    field->gameObject()->SetTag("Untagged");
    // The task is not awaited; the three frames give it time to run. The save is then read, so the
    // test sees the plot being assigned and doesn't wait for the walk.
    field->CheckLostCharaAsync().Forget();
    Frames(3);
    const auto standing = Save().GetFieldChara(0);
    // With plants the plot must hold this very creature; without them it must not.
    EXPECT_EQ(standing != nullptr && *standing == *key, plants);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutPlants, FieldLostTest, ::testing::Bool());

}  // namespace
}  // namespace LocalApplication::creaturetest
