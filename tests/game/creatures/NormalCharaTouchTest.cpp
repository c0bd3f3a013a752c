// A creature under a scripted finger in each operation mode: cutting (and
// leaving when nothing is left), the withered-plants guidance, stroking
// and the bath under the watering can.
#include <gtest/gtest.h>

#include <set>

#include "game/creatures/Cutting.h"
#include "game/creatures/Skinship.h"
#include "game/creatures/Watering.h"
#include "game/data/master/HedgehogOds.h"
#include "engine/anim/AnimDataReader.h"
#include "engine/anim/AnimPlayer.h"
#include "OperateWorld.h"

namespace LocalApplication::operatetest {
namespace {

// Adds nothing of its own: the save, the scripted pointer and the noted guidance all come from the
// world it derives from.
class NormalCharaTouchTest : public OperateWorld {};

TEST_F(NormalCharaTouchTest, CuttingTakesOnlyTheBloomsAndTheCreatureWithPlantsStays) {
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Save()->AddField(SaveDataManager::LostFieldId, false);
    // Made a lost creature on purpose, as that is the one that leaves when its last bloom is cut.
    // Staying here is then due to the plants it still carries.
    Save()->SetChara(SaveDataManager::LostFieldId, key, false);
    // Blooms and growing plants alternate, so a cut that took neighbours or simply the first two
    // would be noticed. All are entered before Start, which puts the four on the body.
    Bloom(0);
    Grow(1);
    Bloom(2);
    Grow(3);
    Start(chara, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(chara->flowers.size(), 4u);
    // Kept as a baseline, so the checks below measure only what this one cut adds.
    const int before0 = Held(0), before2 = Held(2);
    Cutting::Create(chara, nullptr);
    Frames(2);

    // Down, held past the stroke time, up and a short tap: one cut only.
    const Vector2 at = On(chara);
    pointers->Down(at);
    pointers->Idle(6);
    pointers->Up(at);
    // Each bloom gives exactly one. A long touch that cut once while held and again on release
    // would give more or fail on the records.
    EXPECT_EQ(Held(0), before0 + 1);
    EXPECT_EQ(Held(2), before2 + 1);
    EXPECT_EQ(Save()->GetCharaFlowers(key).size(), 2u);
    EXPECT_EQ(chara->flowers.size(), 2u);
    EXPECT_TRUE(chara->isReaction);

    const engine::Ref<NormalChara> ref(chara);
    // Ends on either outcome, so a creature that wrongly left fails with the message below and
    // does not hang the wait.
    ASSERT_TRUE(FramesUntil([&] { return !ref || !ref->isReaction; }));
    ASSERT_TRUE(ref) << "a creature that still carries plants stays";
    EXPECT_TRUE(NormalChara::IsWaitAnimation(Playing(ref)));
    EXPECT_NE(Save()->GetCharaId(key), std::nullopt);
}

TEST_F(NormalCharaTouchTest, ALostCreatureWhoseLastBloomIsCutLeavesForGood) {
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Save()->AddField(SaveDataManager::LostFieldId, false);
    Save()->SetChara(SaveDataManager::LostFieldId, key, false);
    Bloom(0);
    Start(chara, {0.0f, 0.0f, 0.0f});
    Cutting::Create(chara, nullptr);
    Frames(2);
    const auto leaving = key;
    ASSERT_TRUE(Save()->IsLostChara(leaving));
    // One tap cuts the only bloom and leaves nothing, so the lost place is given up before a
    // single reaction frame is awaited.
    pointers->Tap(On(chara));
    // Its place is given up at once.
    EXPECT_FALSE(Save()->IsLostChara(leaving));
    const engine::Ref<NormalChara> ref(chara);
    std::set<std::string> seen;
    ASSERT_TRUE(FramesUntil([&] {
        // Noted before the Ref is tested, so Playing is also called once when the creature has
        // just gone and must accept an empty Ref.
        seen.insert(Playing(ref));
        return !ref;
    })) << "still playing " << Playing(ref);
    // Either of the two reactions may be played on leaving, so one of them is enough.
    EXPECT_TRUE(seen.contains("汗汗") || seen.contains("びっくり_short"));
    EXPECT_EQ(Save()->GetCharaId(leaving), std::nullopt);
}

TEST_F(NormalCharaTouchTest, NothingCuttableShowsTheWitheredGuidanceUntilItsFlagIsSet) {
    struct Case {
        const char* name;
        bool withered;  // an old bloom, else no flowers at all
        bool flagSet;
        bool guidance;
    };
    // The guidance needs both a withered bloom and an unset flag. The last case has the flag unset
    // too, which shows that having no flowers at all is not enough.
    const Case cases[] = {
        {"withered bloom", true, false, true},
        {"withered bloom, guidance ticked off", true, true, false},
        {"own creature without flowers", false, false, false},
    };
    int kind = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guidance.clear();
        NormalChara* chara = MakeCreature(kind++);
        ASSERT_NE(chara, nullptr);
        if (c.withered) Bloom(0, 10);
        // Written in every case, also when false, or the true of the second case would carry over
        // into the third.
        Save()->SetProgressFlag(SaveDataManager::ProgressId::WithedCutGuidance, c.flagSet, false);
        Start(chara, {0.0f, 0.0f, 0.0f});
        Cutting::Create(chara, nullptr);
        // Called directly, without a finger, so only the choice between cutting and guidance is
        // tested.
        chara->CutFlowers();
        EXPECT_EQ(!guidance.empty(), c.guidance);
        if (c.guidance) EXPECT_EQ(guidance.front(), "枯れた植物はカットできません#25");
        EXPECT_FALSE(chara->isReaction);
        // The mode is ended before its creature is destroyed, and the next case creates its own.
        CharaOperate::FinishOperate();
        engine::Object::Destroy(chara->gameObject());
        Frame();
    }
}

TEST_F(NormalCharaTouchTest, ATapInTheStrokingModeReactsAndCountsAsStrokedUntilItEnds) {
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Start(chara, {0.0f, 0.0f, 0.0f});
    CharaOperate* mode = Skinship::Create(chara, nullptr);
    Frames(2);
    const int strokes = Save()->GetSkinshipCount(1);
    pointers->Tap(On(chara));
    const engine::Ref<NormalChara> ref(chara);
    EXPECT_TRUE(chara->isReaction);
    // The mode keeps the creature on its list for as long as the reaction lasts and must let go of
    // it at the end, as checked below.
    EXPECT_TRUE(mode->hasCaressingCharas());
    // Which of the three plays is left open, so any of them passes.
    const std::set<std::string> taps{"ぷるぷる", "イヤイヤ", "ぱちぱち"};
    EXPECT_TRUE(taps.contains(Playing(ref))) << Playing(ref);
    ASSERT_TRUE(FramesUntil([&] { return !ref->isReaction; }));
    EXPECT_FALSE(mode->hasCaressingCharas());
    // A tap is no stroke.
    EXPECT_EQ(Save()->GetSkinshipCount(1), strokes);
}

TEST_F(NormalCharaTouchTest, AStrokeNeedsAHeldFingerThatMovesOverAnIdleCreature) {
    struct Case {
        const char* name;
        int heldFrames;  // before the finger moves
        float move;      // pixels in one frame
        bool strokes;
    };
    // Each failing case changes one thing from the first. The distance that counts lies above 4
    // and at most 6 pixels, and the time held above 0 and at most 8 frames.
    const Case cases[] = {
        {"held and moved", 8, 6.0f, true},
        {"moved too little", 8, 4.0f, false},
        {"moved at once", 0, 6.0f, false},
    };
    int kind = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NormalChara* chara = MakeCreature(kind);
        ASSERT_NE(chara, nullptr);
        Start(chara, {0.0f, 0.0f, 0.0f});
        Skinship::Create(chara, nullptr);
        Frames(2);
        const int strokes = Save()->GetSkinshipCount(kind);
        const Vector2 at = On(chara);
        pointers->Down(at);
        pointers->Idle(c.heldFrames);
        pointers->Move(at + Vector2(c.move, 0.0f));
        // Read while the finger is still down, since lifting it may start a reaction of its own
        // that is no stroke.
        const bool reacted = chara->isReaction;
        pointers->Up(at + Vector2(c.move, 0.0f));
        EXPECT_EQ(reacted, c.strokes);
        // Strokes are counted per kind, and each case uses a new kind, so one case cannot add to
        // another's count.
        EXPECT_EQ(Save()->GetSkinshipCount(kind), strokes + (c.strokes ? 1 : 0));
        CharaOperate::FinishOperate();
        engine::Object::Destroy(chara->gameObject());
        Frames(2);
        ++kind;
    }
}

TEST_F(NormalCharaTouchTest, TheBathUnderTheCanShowsOneSparkleAndWatersEveryFlower) {
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Grow(0);
    Grow(1);
    Start(chara, {0.0f, 0.0f, 0.0f});
    Watering::Create(chara, nullptr);
    // The can's spout is where the stage is touched; the test touches the
    // creature itself.
    TouchManager::Instance().touchOffset = Vector2::zero();
    Frames(2);
    const engine::Ref<NormalChara> ref(chara);
    pointers->Tap(On(chara));
    EXPECT_EQ(Playing(ref), "水浴び");
    ASSERT_NE(chara->effect, nullptr);
    // Remembered to compare after the second bath, which has to use the same object again.
    engine::GameObject* sparkle = chara->effect;
    // All flowers are watered by the one tap, with no wait for the bath animation to end.
    for (const auto& flower : chara->flowers) EXPECT_TRUE(flower && flower->IsWatered());
    ASSERT_TRUE(FramesUntil([&] { return !ref->isReaction; }));
    // Only tapped once the first bath is over, so that this starts a second bath.
    pointers->Tap(On(chara));
    EXPECT_EQ(chara->effect, sparkle);
    // The same pointer alone would not reveal a further sparkle left on the body, so the children
    // are counted by name as well.
    int sparkles = 0;
    for (int i = 0; i < chara->transform()->childCount(); ++i) {
        if (chara->transform()->GetChild(i)->gameObject()->name() == PrefabId::Effect) ++sparkles;
    }
    EXPECT_EQ(sparkles, 1);
}

// A body that only idles: every reaction name is unknown to it.
constexpr const char* kIdleOnlyFigure = R"({
  "cellMaps": [{"name": "skin", "texture": "skin", "cells": [
    {"name": "body", "uv": [0, 0, 1, 1], "size": [2, 1.5], "pivot": [0.5, 0]}]}],
  "parts": [{"name": "body", "cell": "body", "position": [0, 0.01]}, {"name": "back", "position": [0, 1.2]}],
  "animations": [
    {"name": "ひくひく", "frames": [0, 9], "tracks": []}, {"name": "まばたき", "frames": [0, 9], "tracks": []},
    {"name": "きょろきょろ", "frames": [0, 9], "tracks": []}, {"name": "首傾げる", "frames": [0, 9], "tracks": []},
    {"name": "寝る", "frames": [0, 9], "tracks": []}]
})";

TEST_F(NormalCharaTouchTest, AReactionTheBodyCannotPlayEndsAtOnce) {
    // Has to come before MakeCreature, as the body is built from whatever template is registered
    // by then.
    engine::TemplateRegistry::Register(NormalCharaPrefab::kBodyTemplate, [](engine::Transform* parent) {
        // Read once and then shared: the static keeps the data alive for each body made from the
        // template.
        static const std::shared_ptr<const engine::AnimData> data = engine::AnimDataReader::Read(kIdleOnlyFigure).data;
        engine::GameObject* body = engine::GameObject::Create("p", parent);
        body->AddComponent<engine::AnimPlayer>()->SetData(data);
        return body;
    });
    NormalChara* chara = MakeCreature(1);
    ASSERT_NE(chara, nullptr);
    Start(chara, {0.0f, 0.0f, 0.0f});
    CharaOperate* mode = Skinship::Create(chara, nullptr);
    Frames(2);
    // Started without a finger, so the outcome hangs only on the missing animation. A reaction
    // that waited for the end of something that never began would leave isReaction set and the
    // creature on the mode's list.
    chara->OnShortTouch();
    Frame();
    EXPECT_FALSE(chara->isReaction);
    EXPECT_FALSE(mode->hasCaressingCharas());
    EXPECT_TRUE(NormalChara::IsWaitAnimation(chara->anim()->currentAnimName()));
}

}  // namespace
}  // namespace LocalApplication::operatetest
