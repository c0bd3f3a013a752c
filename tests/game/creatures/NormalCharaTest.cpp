// The creature actor on the headless game: walking onto ground and raised
// fields, the wanderer's walk chance and its way back onto the mesh,
// re-seating, the tutorial's flowers and giving up the favourite space.
#include <gtest/gtest.h>

#include <set>

#include "game/creatures/NormalCharaWorld.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerData.h"
#include "game/creatures/FavoriteSpace.h"
#include "game/creatures/Field.h"
#include "game/creatures/PlanterField.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/garden/layout/FakeGoods.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/GrowthDataCore.h"

namespace LocalApplication::creaturetest {
namespace {

// Goods a creature plays on, counting how often it chose its animation anew.
class PlayGoods : public season_test::FakeGoods {
public:
    // Grows by one for a forced call and by nothing for an unforced one, because the bool is added
    // as 1 or 0.
    int forcedChanges = 0;
    void ChangeAnime(bool forceChange) override { forcedChanges += forceChange; }
};

class NormalCharaTest : public NormalCharaWorld {
protected:
    // Frames until done, noting every animation that played meanwhile.
    template <typename P>
    bool FramesWatching(engine::Ref<NormalChara> chara, std::set<std::string>& seen, P done, int limit = 600) {
        // The condition is tested before each frame, so one that already holds runs no frame and
        // notes nothing. The set is never cleared here, which lets a caller gather names over
        // several waits.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
            // Sampled once after each frame. The creature may be gone by then, so it is held as a
            // Ref and not as a plain pointer.
            seen.insert(Playing(chara));
        }
        // Asked once more after the loop, or a condition met in the very last frame would be
        // reported as a failure.
        return done();
    }
};

TEST_F(NormalCharaTest, WalkChanceGrowsByHalfRoundingHalvesToEven) {
    struct Case {
        int percent, next;
    };
    // 45 grows to 67.5 and becomes 68, while 3 grows to 4.5 and becomes 4. The second tells
    // rounding to even apart from rounding halves up, which would give 5. Zero stays zero, so a
    // chance that starts there would never grow.
    for (const Case c : {Case{20, 30}, Case{30, 45}, Case{45, 68}, Case{68, 102}, Case{102, 153}, Case{1, 2},
                         Case{3, 4}, Case{5, 8}, Case{0, 0}})
        EXPECT_EQ(NormalChara::NextWalkPercent(c.percent), c.next) << c.percent;
    // Never overflows however long a creature idles.
    int percent = NormalChara::FirstWalkPercent;
    // Growing by half a hundred times multiplies by about 4e17, far beyond an int. A result that
    // wrapped to a negative number would fail the check below.
    for (int i = 0; i < 100; ++i) percent = NormalChara::NextWalkPercent(percent);
    EXPECT_GT(percent, 100);
}

TEST_F(NormalCharaTest, WalksOntoGroundFieldsAndDivesIntoRaisedOnes) {
    AddGround();
    struct Case {
        const char* what;
        engine::Vector3 fieldPos;
        bool dives;
    };
    // The first two share x and z and differ only in height, so the height alone decides the dive
    // there. The third lies at height 0 but past the edge of the ground, and needs the dive for
    // that reason.
    const Case cases[] = {
        {"ground", {2, 0, 1}, false},
        {"raised", {2, 1.5f, 1}, true},
        // Beside the walkable square: walks to its edge, then dives in.
        {"beside", {7, 0, 1}, true},
    };
    // Each case takes a new field id, and 1 + id - 7 turns 7, 8, 9 into the creature kinds 1, 2,
    // 3.
    int id = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandField* field = AddField(c.fieldPos, id);
        NormalChara* chara = MakeChara(1 + id - 7);
        ASSERT_NE(chara, nullptr);
        chara->Init(key, field, false);
        ++id;
        Frames(2);
        // Init has seated the creature at its field, so it is moved to the far corner to have a
        // way to walk.
        chara->transform()->SetPosition({-3, 0, -3});
        bool arrived = false;
        // The callback marks the end of the whole journey, dive included. It writes to a local by
        // reference, so the wait below has to end within this iteration.
        chara->MoveToFieldCore(false, [&] { arrived = true; });
        // The collider goes off in the call itself, before any frame has run, and is back on at
        // arrival.
        EXPECT_FALSE(chara->colliderEnabled());
        std::set<std::string> seen;
        ASSERT_TRUE(FramesWatching(chara, seen, [&] { return arrived; }));
        EXPECT_TRUE(seen.contains("歩く"));
        // 潜る is the dive and 戻る the coming up again. They belong together: a plain walk, 歩く, shows
        // neither.
        EXPECT_EQ(seen.contains("潜る"), c.dives);
        EXPECT_EQ(seen.contains("戻る"), c.dives);
        EXPECT_TRUE(VectorEquality::Approximately(chara->transform()->position(), c.fieldPos));
        EXPECT_TRUE(chara->colliderEnabled());
        EXPECT_FALSE(chara->isReaction);
        EXPECT_TRUE(CharacterBase::IsWaitAnimation(Playing(chara)));
    }
}

TEST_F(NormalCharaTest, AnOwnArrivalWalksInFromTheEntryAndEatsAtTheField) {
    AddGround();
    StandField* field = AddField({1, 0, 2});
    NormalChara* chara = MakeChara();
    ASSERT_NE(chara, nullptr);
    // With true the creature is not put on its field but has to walk there. The field is already
    // its own, as the id check below shows: 7 is what AddField gives when no id is passed.
    chara->Init(key, field, true);
    EXPECT_EQ(chara->transform()->parent(), nullptr);
    EXPECT_EQ(chara->fieldId(), 7);
    std::set<std::string> seen;
    // Both halves are needed. Before the meal isReaction may still be false, and もぐもぐ, the
    // munching, is first seen while the reaction is running.
    ASSERT_TRUE(FramesWatching(chara, seen, [&] { return seen.contains("もぐもぐ") && !chara->isReaction; }));
    EXPECT_TRUE(seen.contains("歩く"));
    EXPECT_TRUE(VectorEquality::Approximately(chara->transform()->position(), field->position));
}

TEST_F(NormalCharaTest, AWandererOffTheWanderingAreaIsWalkedStraightBackOntoIt) {
    AddGround();
    NormalChara* chara = MakeChara();
    ASSERT_NE(chara, nullptr);
    // The start lies two units outside the ground, whose edge is at x = 5. InitWandering keeps the
    // point as given and does not pull it onto the ground.
    chara->InitWandering(key, {7, 0, 0});
    EXPECT_TRUE(VectorEquality::Approximately(chara->transform()->position(), {7, 0, 0}));
    std::set<std::string> seen;
    // The result is not checked here, since the position check below fails if the creature never
    // gets back. Stopping at the first frame inside the edge also shows that it comes to the edge
    // itself and not to some point further in.
    FramesWatching(chara, seen, [&] { return chara->transform()->position().x <= 5.0f + 1e-4f; }, 300);
    EXPECT_TRUE(seen.contains("歩く"));
    EXPECT_NEAR(chara->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_EQ(chara->field(), nullptr);
}

TEST_F(NormalCharaTest, ALostCreatureWithoutPlantsLeavesAndAVisitorStays) {
    AddGround();
    NormalChara* visitor = MakeChara(2);
    // MakeChara puts the newest creature's key into the shared member, so the visitor's has to be
    // copied before the next creature is made.
    const auto visitorKey = key;
    visitor->InitWandering(key, {-1, 0, 1});
    NormalChara* lost = MakeChara(1);
    // What makes a creature lost is its place in the save: the lost field is added first, then the
    // creature is entered there. InitWandering comes after both, so it starts out with that state.
    Save().AddField(SaveDataManager::LostFieldId, true);
    Save().SetChara(SaveDataManager::LostFieldId, key, true);
    ASSERT_TRUE(Save().IsLostChara(key));
    lost->InitWandering(key, {1, 0, 1});
    // The creature destroys itself later. The Ref then turns false, where the plain pointer would
    // dangle.
    const engine::Ref<NormalChara> leaving(lost);
    // Leaving has two stages. The save forgets the creature within 120 frames, while its body may
    // take up to 900 more to go.
    ASSERT_TRUE(FramesUntil([&] { return !Save().GetCharaId(key).has_value(); }, 120));
    EXPECT_FALSE(Save().IsLostChara(key));
    ASSERT_TRUE(FramesUntil([&] { return !leaving; }, 900));
    // The visitor is nobody's lost creature: it keeps wandering.
    EXPECT_TRUE(Save().GetCharaId(visitorKey).has_value());
    EXPECT_TRUE(engine::Ref<NormalChara>(visitor));
}

TEST_F(NormalCharaTest, WithoutAGardenBackgroundThereIsNoWanderingPoint) {
    NormalChara* chara = MakeChara();
    ASSERT_NE(chara, nullptr);
    chara->InitWandering(key, {3, 0, 3});
    // Filled with ones so that the zero vector checked below must have been written by the failing
    // call.
    engine::Vector3 pos{1, 1, 1};
    EXPECT_FALSE(chara->GetWanderingPos(pos));
    EXPECT_TRUE(pos == engine::Vector3{});
    // A room: no mesh of its own, so the creature stays where it was put.
    Frames(60);
    EXPECT_TRUE(VectorEquality::Approximately(chara->transform()->position(), {3, 0, 3}));
    EXPECT_FALSE(chara->mover->IsMove());
}

TEST_F(NormalCharaTest, ReSeatingPutsFieldCreaturesBackAndWanderersOnAWanderingPoint) {
    AddGround();
    StandField* field = AddField({1, 0, 1});
    NormalChara* seated = MakeChara(1);
    seated->Init(key, field, false);
    NormalChara* wanderer = MakeChara(2);
    wanderer->InitWandering(key, {2, 0, 2});
    Frames(3);
    // Moved off its seat first, or the check would pass even if OrganizePosition did nothing.
    seated->transform()->SetPosition({-4, 0, -4});
    seated->OrganizePosition(false);
    EXPECT_TRUE(VectorEquality::Approximately(seated->transform()->position(), field->position));
    EXPECT_TRUE(CharacterBase::IsWaitAnimation(Playing(seated)));
    // Without a garden background there is no wandering point: the origin.
    wanderer->OrganizePosition(false);
    EXPECT_TRUE(VectorEquality::Approximately(wanderer->transform()->position(), {0, 0, 0}));
    EXPECT_EQ(wanderer->field(), nullptr);
}

TEST_F(NormalCharaTest, APlanterGoneWithTheOldStyleSendsItsCreatureAwayOrWandering) {
    AddGround();
    struct Case {
        const char* what;
        bool hasPlants;
        bool isExpanding;
        bool kept, seated;
    };
    // Plants decide whether a creature whose planter goes is kept as a wanderer or leaves for
    // good. An expansion keeps it seated even without plants.
    const Case cases[] = {
        {"no plants", false, false, false, false},
        {"with plants", true, false, true, false},
        {"expansion keeps planters", false, true, true, true},
    };
    int kind = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* holder = engine::GameObject::Create("Planter");
        auto* planterField = engine::GameObject::Create("PlanterField0", holder)->AddComponent<PlanterField>();
        planterField->transform()->SetPosition({2, 1, 2});
        Frames(1);
        NormalChara* chara = MakeChara(kind++);
        ASSERT_NE(chara, nullptr);
        // The plant is written to the save before Init, and the creature is expected to carry it
        // on its body afterwards.
        if (c.hasPlants)
            Save().SetCharaFlower(key, 0,
                                  Save::GrowthData::Create(*FlowerVariationOds::Weed(), 0,
                                                           TimeUtil::GetCheckedCurrentTime(false)),
                                  true);
        // Init is given the field object, but the place in the save is entered separately. Both
        // must name the same planter for the empty-field check below to mean something.
        Save().SetChara(planterField->fieldId(), key, true);
        chara->Init(key, planterField, false);
        Frames(2);
        // In the first case the creature is destroyed, so everything after OrganizePosition goes
        // through this Ref and no longer through chara.
        const engine::Ref<NormalChara> ref(chara);
        chara->OrganizePosition(c.isExpanding);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(ref), c.kept);
        EXPECT_EQ(Save().GetCharaId(key).has_value(), c.kept);
        if (!ref) {
            // A creature that leaves must also free its place in the save, or the planter would
            // stay taken by nobody.
            EXPECT_TRUE(Save().IsEmptyField(planterField->fieldId()));
        } else {
            EXPECT_EQ(ref->field() != nullptr, c.seated);
            // Works both ways: the seated creature must be exactly at the planter, and the one
            // sent wandering must no longer be there.
            EXPECT_EQ(VectorEquality::Approximately(ref->transform()->position(), {2, 1, 2}), c.seated);
            EXPECT_EQ(ref->flowers.size(), c.hasPlants ? 1u : 0u);
        }
        // Takes the planter away with its parent, so the next case starts with a single one again.
        engine::Object::Destroy(holder);
        Frames(1);
    }
}

TEST_F(NormalCharaTest, ACreatureOnGoodsRunsBackToItsFieldJumpingDownFirstWhenOffTheMesh) {
    AddGround();
    struct Case {
        const char* what;
        engine::Vector3 onGoods;
        bool jumps;
    };
    // Only the first point lies on the mesh. The second is above it by 0.6 and the third is past
    // its edge at x = 5, and both call for the jump.
    const Case cases[] = {
        {"on the mesh", {1, 0, -2}, false},
        {"up on the goods", {1, 0.6f, -2}, true},
        {"beside the mesh", {7, 0, -2}, true},
    };
    int id = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandField* field = AddField({-2, 0, 2}, id);
        NormalChara* chara = MakeChara(1 + id - 7);
        ++id;
        ASSERT_NE(chara, nullptr);
        chara->Init(key, field, false);
        auto* goods = engine::GameObject::Create("Goods")->AddComponent<PlayGoods>();
        Frames(2);
        // Being a child of the goods is what counts as being on them. The last part of this test
        // calls ReturnToField on a creature without such a parent, and nothing happens.
        chara->transform()->SetParent(goods->transform());
        chara->transform()->SetPosition(c.onGoods);
        chara->ReturnToField();
        // Detached at once but left at the same world position, so the way back starts from where
        // the creature was seen on the goods.
        EXPECT_EQ(chara->transform()->parent(), nullptr);
        EXPECT_TRUE(VectorEquality::Approximately(chara->transform()->position(), c.onGoods));
        // The goods lose their player and are made to choose their animation anew, exactly once.
        EXPECT_EQ(goods->forcedChanges, 1);
        EXPECT_FALSE(chara->colliderEnabled());
        // Straight off at a run, or first a jump down onto the mesh.
        EXPECT_EQ(Playing(chara) == "走る", !c.jumps);
        std::set<std::string> seen;
        // Position and collider are awaited together, since reaching the field is not enough: the
        // creature must be touchable again too.
        ASSERT_TRUE(FramesWatching(chara, seen, [&] {
            return chara->colliderEnabled() && VectorEquality::Approximately(chara->transform()->position(), field->position);
        }));
        EXPECT_TRUE(seen.contains("走る"));
        // The run must not leave its pace behind: after arrival the mover is back at the
        // creature's own speed.
        EXPECT_FLOAT_EQ(chara->mover->speed(), chara->odsData->Speed());
    }
    // Not on goods: nothing happens.
    NormalChara* seated = MakeChara(5);
    StandField* field = AddField({3, 0, 3}, 20);
    seated->Init(key, field, false);
    Frames(2);
    seated->ReturnToField();
    EXPECT_TRUE(seated->colliderEnabled());
    EXPECT_NE(Playing(seated), "走る");
}

TEST_F(NormalCharaTest, ABareCreatureEatsTheSeedOfAGardenFieldOnly) {
    AddGround();
    const SeedOds* seed = SeedOds::GetData(SeedOds::SmallSeedId);
    ASSERT_NE(seed, nullptr);
    // Plot 0: the first child of the fields' parent.
    engine::GameObject* fields = engine::GameObject::Create("Fields");
    engine::GameObject* plot = engine::GameObject::Create("Field1", fields);
    plot->transform()->SetPosition({1, 0, 1});
    Field* field = plot->AddComponent<Field>();
    Frames(1);
    ASSERT_EQ(field->fieldId(), 0);
    Save().AddSeed(0, seed->ItemId(), engine::TimeSpan::Zero(), true);
    StandField* stand = AddField({2, 0, 2}, 5);
    Save().AddField(5, true);
    // The stand gets the same seed as the garden plot, so only the type of the place can explain
    // why one is eaten and the other is not.
    Save().AddSeed(5, seed->ItemId(), engine::TimeSpan::Zero(), true);

    struct Case {
        const char* what;
        FieldBase* place;
        int plot;
        bool eats;
    };
    const std::vector<Case> cases = {{"garden field", field, 0, true}, {"not a field", stand, 5, false}};
    int kind = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NormalChara* chara = MakeChara(kind++);
        ASSERT_NE(chara, nullptr);
        const engine::TimeSpan elapsed = engine::TimeSpan::FromMinutes(10);
        // Taken before Init, so it is no later than the time Init itself reads, and the bound on
        // the finish time holds.
        const engine::DateTime before = TimeUtil::GetCheckedCurrentTime(false);
        chara->Init(key, c.place, elapsed);
        const auto& records = Save().GetCharaFlowers(key);
        EXPECT_EQ(!records.empty(), c.eats);
        // Eating takes the seed out of the plot in the same call, while the stand must still hold
        // its own.
        EXPECT_EQ(Save().GetSeed(c.plot) == seed->ItemId(), !c.eats);
        for (const auto& [hole, record] : records) {
            std::shared_ptr<Save::GrowthData> growing;
            ASSERT_TRUE(Save::GrowthData::IsGrowthData(record, growing)) << hole;
            EXPECT_EQ(growing->FeedId, seed->ItemId());
            // Counted from when the creature really came.
            const auto* variation = FlowerVariationOds::GetData(growing->FlowerId);
            // The ten minutes already passed shorten the growth: a plant needing 60 minutes has to
            // finish within 50 of now. The extra second covers the clock moving on between the two
            // readings.
            EXPECT_LE(growing->FinishTime, before + variation->Time() - elapsed + engine::TimeSpan::FromSeconds(1));
        }
        EXPECT_EQ(chara->flowers.size(), records.size());
    }
}

TEST_F(NormalCharaTest, ADishGrowsOnePlantThatShowsOnceTheCreatureHasEaten) {
    NormalChara* chara = MakeChara();
    ASSERT_NE(chara, nullptr);
    chara->InitWandering(key, {1, 0, 1});
    Frames(2);
    const SeedOds* seed = SeedOds::GetData(SeedOds::SmallSeedId);
    chara->SetFeed(seed, nullptr);
    // The record is in the save at once, though the body shows no plant until the munching has
    // ended. Whatever happens during the animation, the meal already counts.
    ASSERT_EQ(Save().GetCharaFlowers(key).size(), 1u);
    std::shared_ptr<Save::GrowthData> growing;
    ASSERT_TRUE(Save::GrowthData::IsGrowthData(Save().GetCharaFlowers(key).begin()->second, growing));
    EXPECT_EQ(growing->FeedId, seed->ItemId());
    EXPECT_TRUE(chara->isReaction);
    EXPECT_TRUE(chara->flowers.empty());
    std::set<std::string> seen;
    ASSERT_TRUE(FramesWatching(chara, seen, [&] { return !chara->isReaction; }));
    EXPECT_TRUE(seen.contains("もぐもぐ"));
    EXPECT_EQ(chara->flowers.size(), 1u);
}

TEST_F(NormalCharaTest, TakingAFreedFieldEatsItsSeedOnlyWithoutPlants) {
    AddGround();
    engine::GameObject* fields = engine::GameObject::Create("Fields");
    engine::GameObject* plot = engine::GameObject::Create("Field1", fields);
    plot->transform()->SetPosition({2, 0, 2});
    Field* field = plot->AddComponent<Field>();
    Frames(1);
    const SeedOds* seed = SeedOds::GetData(SeedOds::SmallSeedId);
    struct Case {
        const char* what;
        bool hasPlants;
    };
    int kind = 1;
    // The first creature brings a plant and the second comes bare. Both take the same plot, which
    // is sown again for each of them.
    for (const Case c : {Case{"lost with plants", true}, Case{"visitor without", false}}) {
        SCOPED_TRACE(c.what);
        Save().AddSeed(0, seed->ItemId(), engine::TimeSpan::Zero(), true);
        NormalChara* chara = MakeChara(kind++);
        ASSERT_NE(chara, nullptr);
        if (c.hasPlants)
            Save().SetCharaFlower(key, 0,
                                  Save::GrowthData::Create(*FlowerVariationOds::Weed(), 0,
                                                           TimeUtil::GetCheckedCurrentTime(false)),
                                  true);
        chara->InitWandering(key, {-3, 0, -3});
        Frames(3);
        chara->MoveToField(field);
        EXPECT_EQ(chara->field(), field);
        // Settled in the call, before the creature has walked a step: with plants the seed stays
        // in the plot, without them it is gone.
        EXPECT_EQ(Save().GetSeed(0) == seed->ItemId(), c.hasPlants);
        std::set<std::string> seen;
        // Arriving is not the end for a bare creature, which still eats. Waiting for isReaction to
        // clear as well lets the munching be noted and the plants appear.
        ASSERT_TRUE(FramesWatching(chara, seen, [&] {
            return chara->colliderEnabled() && !chara->isReaction &&
                   VectorEquality::Approximately(chara->transform()->position(), plot->transform()->position());
        }));
        EXPECT_TRUE(seen.contains("発見"));
        EXPECT_EQ(seen.contains("もぐもぐ"), !c.hasPlants);
        // True for both, by different ways: one brought its plant along and the other grew it from
        // the seed.
        EXPECT_FALSE(chara->flowers.empty());
        engine::Object::Destroy(chara->gameObject());
        Frames(1);
    }
}

TEST_F(NormalCharaTest, ALostCreatureWithPlantsTakesTheNearestEmptyField) {
    AddGround();
    engine::GameObject* fields = engine::GameObject::Create("Fields");
    Field* far = nullptr;
    Field* near = nullptr;
    // From the start at (-3, 0, -3) the first plot is about 9.9 away and the second about 2.8. As
    // the far one is created first, simply taking the first empty field would fail.
    for (engine::Vector3 at : {engine::Vector3{4, 0, 4}, engine::Vector3{-1, 0, -1}}) {
        engine::GameObject* plot = engine::GameObject::Create("Field", fields);
        // Here the creature has to find a plot by itself, while the other tests hand the field
        // over and leave it untagged.
        plot->SetTag(Field::kTag);
        plot->transform()->SetPosition(at);
        (far ? near : far) = plot->AddComponent<Field>();
    }
    Frames(1);
    NormalChara* chara = MakeChara();
    ASSERT_NE(chara, nullptr);
    Save().SetCharaFlower(key, 0,
                          Save::GrowthData::Create(*FlowerVariationOds::Weed(), 0, TimeUtil::GetCheckedCurrentTime(false)),
                          true);
    Save().AddField(SaveDataManager::LostFieldId, true);
    Save().SetChara(SaveDataManager::LostFieldId, key, true);
    chara->InitWandering(key, {-3, 0, -3});
    std::set<std::string> seen;
    // The field is claimed well before it is reached. The save has to follow in the same step: the
    // creature is entered at the new field and no longer counts as lost.
    ASSERT_TRUE(FramesWatching(chara, seen, [&] { return chara->field() != nullptr; }, 60));
    EXPECT_EQ(chara->field(), near);
    EXPECT_EQ(Save().GetFieldChara(near->fieldId()), key);
    EXPECT_FALSE(Save().IsLostChara(key));
    // The same set is carried on, so 発見, the discovery, counts whether it played before or after
    // the field was claimed.
    ASSERT_TRUE(FramesWatching(chara, seen, [&] {
        return chara->colliderEnabled() && VectorEquality::Approximately(chara->transform()->position(), {-1, 0, -1});
    }));
    EXPECT_TRUE(seen.contains("発見"));
    EXPECT_FALSE(seen.contains("もぐもぐ"));
    EXPECT_TRUE(Save().IsEmptyField(far->fieldId()));
}

TEST_F(NormalCharaTest, TutorialFlowersAreFourCloversAndWeedsInEveryOtherHole) {
    struct Case {
        int holesId;
        int clovers, weeds;
    };
    int kind = 1;
    // Four clovers are a ceiling and not a promise: holes 30 take ten plants, 4 clovers and 6
    // weeds, while holes 0 have room for only 3 clovers.
    for (const Case c : {Case{30, 4, 6}, Case{1, 4, 0}, Case{0, 3, 0}}) {
        SCOPED_TRACE(c.holesId);
        NormalChara* chara = MakeChara(kind++, c.holesId);
        ASSERT_NE(chara, nullptr);
        chara->InitWandering(key, {1, 0, 1});
        Frames(2);
        auto task = chara->SetTutorialFlowerAsync();
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        int clovers = 0, weeds = 0;
        std::set<int> holes;
        for (const auto& [hole, record] : Save().GetCharaFlowers(key)) {
            // The plants must be finished blooms. A record that is still growing would stop the
            // test here.
            std::shared_ptr<Save::FlowerData> bloom;
            ASSERT_TRUE(Save::FlowerData::IsFlowerData(record, bloom)) << hole;
            // The record names a variation, and the clover and weed ids are those of kinds, so the
            // variation has to be looked up first.
            const int kindId = FlowerVariationOds::GetData(bloom->FlowerId)->FlowerId();
            clovers += kindId == FlowerKindOds::ThreeLeafCloverId;
            weeds += kindId == FlowerKindOds::WeedId;
            holes.insert(hole);
        }
        EXPECT_EQ(clovers, c.clovers);
        EXPECT_EQ(weeds, c.weeds);
        // A plant of some third kind would add a hole without adding to either count, and would
        // show up here.
        EXPECT_EQ(static_cast<int>(holes.size()), c.clovers + c.weeds);
        EXPECT_EQ(static_cast<int>(chara->flowers.size()), c.clovers + c.weeds);
        EXPECT_TRUE(Save().IsCollectionFlower(FlowerKindOds::ThreeLeafCloverId));
    }
}

}  // namespace
}  // namespace LocalApplication::creaturetest
