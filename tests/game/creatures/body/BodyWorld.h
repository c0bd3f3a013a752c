#pragma once
// A world for the creature-body tests: the flower tests' world (built
// bundles, a fresh save, a Tokyo device and a manual game clock) with the
// flower template registered and a small creature figure of our own: a body
// part, the back locator (child 1) and the ribbon locator (child 2), the
// idle animations with a right-facing twin of "ひくひく", the walk, "tilt",
// which turns the back, and "hide", which steps the back and the ribbon to
// the origin and back.
#include <memory>
#include <string>

#include "engine/anim/AnimDataReader.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/body/CharaFlowerPrefab.h"
#include "game/creatures/body/Character.h"
#include "game/creatures/flowers/FlowerWorld.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/save/PresentDataCore.h"

namespace LocalApplication::body_test {

using namespace flowers_test;

inline constexpr const char* kFigure = R"({
  "cellMaps": [{"name": "skin", "texture": "skin", "cells": [
    {"name": "body", "uv": [0, 0, 1, 1], "size": [2, 1.5], "pivot": [0.5, 0]}]}],
  "parts": [
    {"name": "body", "cell": "body", "position": [0, 0.01]},
    {"name": "back", "position": [0, 1.2]},
    {"name": "ribbon", "position": [0.4, 1.0]}
  ],
  "animations": [
    {"name": "ひくひく", "frames": [0, 9], "tracks": []},
    {"name": "ひくひく_R", "frames": [0, 9], "tracks": []},
    {"name": "まばたき", "frames": [0, 9], "tracks": []},
    {"name": "きょろきょろ", "frames": [0, 9], "tracks": []},
    {"name": "首傾げる", "frames": [0, 9], "tracks": []},
    {"name": "寝る", "frames": [0, 9], "tracks": []},
    {"name": "歩く", "frames": [0, 9], "tracks": []},
    {"name": "tilt", "frames": [0, 10], "tracks": [
      {"part": "back", "rotation": [{"f": 0, "v": 0}, {"f": 10, "v": 30}]}]},
    {"name": "hide", "frames": [0, 30], "tracks": [
      {"part": "back", "position": [{"f": 0, "v": [0, 1.2], "step": true}, {"f": 10, "v": [0, 0], "step": true},
                                    {"f": 20, "v": [0, 1.3], "step": true}]},
      {"part": "ribbon", "position": [{"f": 0, "v": [0.4, 1.0], "step": true}, {"f": 10, "v": [0, 0], "step": true},
                                      {"f": 20, "v": [0.4, 1.1], "step": true}]}]}
  ]
})";

// The garden creature without the actor's own behaviour.
class TestChara : public Character {};

inline engine::GameObject* MakeBody(engine::Transform* parent) {
    static const std::shared_ptr<const engine::AnimData> data = engine::AnimDataReader::Read(kFigure).data;
    engine::GameObject* body = engine::GameObject::Create("p", parent);
    body->AddComponent<engine::AnimPlayer>()->SetData(data);
    return body;
}

class BodyWorld : public FlowerWorld {
protected:
    void SetUp() override {
        FlowerWorld::SetUp();
        CharaFlowerPrefab::Register();
        CareHooks::Reset();
    }
    void TearDown() override {
        FlowerWorld::TearDown();
        CareHooks::Reset();
    }

    // A creature object as the garden's template lays it out: the flower
    // holder (inactive) first, then the wrapper, touch box, walker and body.
    static TestChara* MakeChara(engine::Vector3 scale = engine::Vector3::one()) {
        engine::GameObject* root = engine::GameObject::Create("Chara");
        root->transform()->SetLocalScale(scale);
        engine::GameObject::Create("Flowers", root)->SetActive(false);
        auto* chara = root->AddComponent<TestChara>();
        chara->anime = root->AddComponent<AnimeController>();
        chara->collider = root->AddComponent<engine::BoxCollider>();
        chara->mover = root->AddComponent<CharaMover>();
        chara->p = &MakeBody;
        return chara;
    }
    static TestChara* StartChara(const SaveDataManager::CharaHashPtr& key,
                                 engine::Vector3 scale = engine::Vector3::one()) {
        TestChara* chara = MakeChara(scale);
        chara->InitChara(key);
        return chara;
    }
    static engine::AnimPlayer* Player(const CharacterBase* chara) {
        return chara->body() ? chara->body()->GetComponent<engine::AnimPlayer>() : nullptr;
    }
    // A received gift of kind on plot fieldId, with layout 0.
    static SaveDataManager::CharaHashPtr GiftChara(int kind, int fieldId = 1) {
        auto present = std::make_shared<Save::PresentDataCore>();
        present->CharaId = kind;
        present->HolesId = 0;
        auto key = Save()->SetPresentChara(present, false);
        Save()->AddField(fieldId, false);
        Save()->SetChara(fieldId, key, false);
        return key;
    }
};

}  // namespace LocalApplication::body_test
