/*
 * Checks visiting creatures built from rows of the event table: the body, skin and effect they
 * get, how the second member of a group is mirrored, and how touches turn into animation and
 * sound. The fixture adds the visitor template to the shared stage, and a helper instantiates it
 * and then calls Init with a row and a member index. Most results are read back as the name of the
 * animation now playing. Body templates and the running operation mode outlive a single visitor,
 * so swapped bodies are restored in TearDown and the mode is reset after each case.
 */
#include "game/creatures/RareChara.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimDataReader.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "game/core/AssetBundleId.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/creatures/Cutting.h"
#include "game/creatures/Holding.h"
#include "game/creatures/OperateWorld.h"
#include "game/creatures/RareCharaPrefab.h"
#include "game/creatures/Skinship.h"
#include "game/creatures/Watering.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/creatures/body/EffectPrefab.h"
#include "game/data/master/EventCharaOds.h"

namespace LocalApplication::operatetest {
namespace {

// The content's visiting groups: 1 is the silver visitor alone (body 7),
// 2 the gold one (body 8), 3 a pair (kind 1 on body 1, the silver one on
// body 7) under falling snow. Every member idles on "idle" or "look" and
// jumps when tapped.
constexpr int kSilverGroup = 1;
constexpr int kGoldGroup = 2;
constexpr int kPairGroup = 3;
constexpr const char* kTap = "jump";

// A body with right-facing twins, standing in for body 7.
constexpr const char* kTwinFigure = R"({
  "cellMaps": [{"name": "skin", "texture": "skin", "cells": [{"name": "body", "uv": [0, 0, 1, 1], "size": [2, 1]}]}],
  "parts": [{"name": "body", "cell": "body", "position": [0, 0.5]}],
  "animations": [
    {"name": "idle", "frames": [0, 9], "tracks": []}, {"name": "idle_R", "frames": [0, 9], "tracks": []},
    {"name": "look", "frames": [0, 9], "tracks": []}, {"name": "look_R", "frames": [0, 9], "tracks": []},
    {"name": "jump", "frames": [0, 9], "tracks": []}, {"name": "jump_R", "frames": [0, 9], "tracks": []}]
})";

class RareCharaTest : public OperateWorld {
protected:
    void SetUp() override {
        OperateWorld::SetUp();
        CharaBodyPrefab::Register();
        EffectPrefab::Register();
        // The base fixture does not register this template, and Visitor would have nothing to
        // instantiate without it.
        RareCharaPrefab::Register();
    }
    void TearDown() override {
        // Tests swap body templates; the next test finds the real ones.
        CharaBodyPrefab::Register();
        OperateWorld::TearDown();
    }
    static const EventCharaOds* Group(int id) {
        const EventCharaOds* row = EventCharaOds::GetData(id);
        // ASSERT cannot be used in a function that returns a value, so a missing row is reported
        // here and null is still returned.
        EXPECT_NE(row, nullptr) << id;
        return row;
    }
    // Makes a visitor without a parent. Init then gives it the member of the group at that index,
    // so its body and animation can be read only after that call.
    static RareChara* Visitor(const EventCharaOds* row, int index) {
        engine::GameObject* go = Util::Instantiate(PrefabId::RareChara, static_cast<engine::Transform*>(nullptr));
        EXPECT_NE(go, nullptr);
        auto* chara = go->GetComponent<RareChara>();
        chara->Init(row, index);
        return chara;
    }
    static std::string Playing(const RareChara* chara) { return chara->anime->currentAnimName(); }
};

TEST_F(RareCharaTest, AVisitorWearsItsBodyAndSkinAndIdles) {
    RareChara* chara = Visitor(Group(kSilverGroup), 0);
    engine::Transform* body = chara->transform()->GetChild(0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), "chara7");
    auto* player = body->GetComponent<engine::AnimPlayer>();
    ASSERT_NE(player, nullptr);
    const auto skin = ResourceManager::GetTexture(AssetBundleId::CharaTexture, "rare_anime107");
    ASSERT_NE(skin, nullptr);
    // The skin takes the place of the texture the body came with, in its first cell map.
    EXPECT_EQ(player->cellMapTexture(0), skin);
    const std::string idle = Playing(chara);
    // Either idle may come first, so both names are accepted.
    EXPECT_TRUE(idle == "idle" || idle == "look") << idle;
    EXPECT_EQ(chara->AlbumId(), EventCharaOds::Silver);
    EXPECT_FALSE(chara->CharaName().empty());

    Frames(1);
    const engine::Vector3 box = chara->collider->size();
    EXPECT_GT(box.x, 0.0f);
    EXPECT_GT(box.y, 0.0f);
    EXPECT_FLOAT_EQ(box.z, RareChara::ColliderDepth);
    EXPECT_GT(chara->transform()->localScale().x, 0.0f);
}

TEST_F(RareCharaTest, SilverAndGoldVisitorsSparkleWithoutAnEffectOfTheirGroup) {
    const struct {
        int group, index;
        const char* effect;
    } cases[] = {
        {kSilverGroup, 0, RareChara::SilverEffect},
        {kGoldGroup, 0, RareChara::GoldEffect},
        {kPairGroup, 0, "snow"},
        {kPairGroup, 1, "snow"},
    };
    // A group's own effect wins over the one for the kind: member 1 of the pair is the silver
    // visitor, yet it shows snow. The silver and gold groups have none and fall back to the effect
    // of the kind.
    for (const auto& c : cases) {
        const EventCharaOds* row = Group(c.group);
        const int kind = (*row)[c.index];
        EXPECT_EQ(RareChara::EffectName(*row, kind), c.effect) << c.group << "/" << c.index;
        EXPECT_EQ(RareChara::EffectOffset(*row, kind), engine::Vector3(0.0f, 3.0f, 0.0f));

        RareChara* chara = Visitor(row, c.index);
        engine::Transform* effect = chara->transform()->Find(PrefabId::Effect);
        ASSERT_NE(effect, nullptr) << c.group << "/" << c.index;
        EXPECT_EQ(effect->GetComponent<AnimeController>()->currentAnimName(), c.effect);
        // Three world units above the actor, at the effect's own size and facing.
        EXPECT_EQ(effect->position(), chara->transform()->position() + engine::Vector3(0.0f, 3.0f, 0.0f));
        // Member 1 of the pair has an actor with a negative x scale, so the effect's local scale
        // must undo its parent's to reach the same world scale for both members.
        EXPECT_EQ(effect->lossyScale(), engine::Vector3(-1.0f, 1.0f, 1.0f));
        engine::Object::Destroy(chara->gameObject());
        Frames(1);
    }
}

TEST_F(RareCharaTest, OddMembersAreMirroredAndPlayTheirTwinsWhereTheBodyHasThem) {
    // The template is replaced before any visitor is made, because the body is built from it when
    // the visitor is set up.
    engine::TemplateRegistry::Register("chara7", [](engine::Transform* parent) {
        engine::GameObject* body = engine::GameObject::Create("chara7", parent);
        body->AddComponent<engine::AnimPlayer>()->SetData(engine::AnimDataReader::Read(kTwinFigure).data);
        return body;
    });
    const EventCharaOds* pair = Group(kPairGroup);
    RareChara* first = Visitor(pair, 0);
    RareChara* second = Visitor(pair, 1);
    Frames(1);
    EXPECT_GT(first->transform()->localScale().x, 0.0f);
    EXPECT_LT(second->transform()->localScale().x, 0.0f);
    EXPECT_LT(second->collider->size().x, 0.0f);
    // CheckAnime adds _R for a mirrored member when the body has that animation: idle becomes
    // idle_R, but the figure has no sit_R, so sit stays sit. Member 0 is not mirrored and keeps
    // the plain name.
    EXPECT_EQ(second->CheckAnime("idle"), "idle_R");
    EXPECT_EQ(second->CheckAnime("sit"), "sit") << "no twin: the name itself";
    EXPECT_EQ(first->CheckAnime("idle"), "idle");

    // The tap asks for jump, which the mirrored member turns into jump_R. That animation runs from
    // frame 0 to 9, so the twelve frames below outlast it.
    second->OnShortTouch();
    EXPECT_EQ(Playing(second), "jump_R");
    // The idle cycle takes the twins too, once the tap animation has ended.
    Frames(12);
    const std::string idle = Playing(second);
    EXPECT_TRUE(idle == "idle_R" || idle == "look_R") << idle;
}

TEST_F(RareCharaTest, AMissingBodyLeavesAnEmptyActor) {
    engine::TemplateRegistry::Register("chara7", [](engine::Transform*) -> engine::GameObject* { return nullptr; });
    RareChara* chara = Visitor(Group(kSilverGroup), 0);
    EXPECT_EQ(chara->transform()->childCount(), 0);
    EXPECT_EQ(Playing(chara), "");
    // No expectation follows: the tap and two frames only have to run through with no animation to
    // play.
    chara->OnShortTouch();
    Frames(2);
}

// Which touches react in which mode: the stroking mode on both, carrying
// only when the touch begins, none in watering and cutting, and with no
// mode only the short tap.
TEST_F(RareCharaTest, TouchesReactByTheRunningMode) {
    enum class Mode { None, Skinship, Holding, Watering, Cutting };
    const struct {
        Mode mode;
        bool onStart, onShort;
    } cases[] = {
        {Mode::None, false, true},      {Mode::Skinship, true, true}, {Mode::Holding, true, false},
        {Mode::Watering, false, false}, {Mode::Cutting, false, false},
    };
    RareChara* chara = Visitor(Group(kSilverGroup), 0);
    Frames(1);
    for (const auto& c : cases) {
        // Each mode gets a target of its own, as the one before is destroyed at the end of the
        // loop. The visitor stays the same throughout.
        NormalChara* target = TargetAt({});
        switch (c.mode) {
            case Mode::None: break;
            case Mode::Skinship: Skinship::Create(target, nullptr); break;
            case Mode::Holding: Holding::Create(target, nullptr); break;
            case Mode::Watering: Watering::Create(target, nullptr); break;
            case Mode::Cutting: Cutting::Create(target, nullptr); break;
        }
        // Back to an idle first, or a jump left from an earlier touch would count as a reaction to
        // this one.
        chara->SetDefaultAnime();
        chara->OnStartTouch();
        // Comparing two truth values checks both ways: a jump where one is due, and none where the
        // mode ignores the touch.
        EXPECT_EQ(Playing(chara) == kTap, c.onStart) << "start, mode " << static_cast<int>(c.mode);
        chara->SetDefaultAnime();
        chara->OnShortTouch();
        EXPECT_EQ(Playing(chara) == kTap, c.onShort) << "short, mode " << static_cast<int>(c.mode);
        // Ends the mode before its target is destroyed, so that it neither runs on without a
        // creature nor reaches into the next case.
        CharaOperate::ResetForTests();
        engine::Object::Destroy(target->gameObject());
        Frames(1);
    }
}

TEST_F(RareCharaTest, AReactionPlaysTheTouchSoundAndTheIdleResumes) {
    RareChara* chara = Visitor(Group(kSilverGroup), 0);
    Silence();
    chara->Reaction();
    EXPECT_EQ(Playing(chara), kTap);
    EXPECT_NE(SoundManager::Instance()->FindSeSound(EventCharaOds::defaultSoundId), nullptr) << "no sound of its own: the default";
    int frames = 0;
    // The limit of 120 frames turns a jump that never ends into a failed check below instead of a
    // hang.
    while (Playing(chara) == kTap && frames < 120) {
        Frames(1);
        ++frames;
    }
    const std::string idle = Playing(chara);
    EXPECT_TRUE(idle == "idle" || idle == "look") << idle;
}

}  // namespace
}  // namespace LocalApplication::operatetest
