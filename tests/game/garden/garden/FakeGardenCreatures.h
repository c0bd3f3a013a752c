/*
 * Header-only doubles that let tests drive the garden's creature code without the real components.
 * FakeField, FakeMover and FakeChara are each a Behaviour that also implements one garden
 * interface, so a test adds them to a game object and reads back counters and flags afterwards. A
 * FakeChara takes its plot id from the field it points to, which ties the two together.
 */
#pragma once
// Small stand-ins of the creatures' components, as the garden finds them:
// by the interfaces the garden declares. Each records what the garden asked
// of it.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication::gardentest {

class FakeField : public engine::Behaviour, public IField {
public:
    int id = 0;
    bool markShown = true;
    int released = 0;
    int fieldId() const override { return id; }
    void CheckEmptyMark(bool show) override { markShown = show; }
    void RemoveChara() override { ++released; }
};

class FakeMover : public engine::Behaviour, public ICharaMover {
public:
    bool walking = true;
    void SetMoverEnabled(bool enabled) override { walking = enabled; }
};

class FakeChara : public engine::Behaviour, public INormalChara {
public:
    std::shared_ptr<Save::CharaHash> key;
    IField* onField = nullptr;
    engine::Vector3 at;
    int wanderings = 0;
    int details = 0;

    std::shared_ptr<Save::CharaHash> charaHash() const override { return key; }
    // Centred on the transform, so moving the creature moves the point its button should lie on.
    engine::Bounds rendererBounds() const override { return {transform()->position(), {1.0f, 1.0f, 0.0f}}; }
    // The key is kept but the position is dropped, so the creature stays where its transform
    // stands.
    void InitWandering(std::shared_ptr<Save::CharaHash> k, engine::Vector3) override {
        key = std::move(k);
        ++wanderings;
    }
    void OrganizePosition(bool) override {}
    void CreateDetail() override { ++details; }
    IField* field() const override { return onField; }
    // Off a plot the id is NoFieldId; onField is not owned, so the field must outlive its use
    // here.
    int fieldId() const override { return onField ? onField->fieldId() : SaveDataManager::NoFieldId; }
    bool NoPlant() const override { return true; }
    void ReturnToField() override {}
    void CheckWanderingPos() override {}
};

}  // namespace LocalApplication::gardentest
