#pragma once
// Stand-ins of the creatures the room meets, beside the garden's fakes: a
// creature that is not the player's own, and an own creature whose flowers
// the test decides.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication::roomtest {

// An event creature or a guest: a character, but not the player's own.
class FakeRareChara : public engine::Behaviour, public ICharacter {
public:
    std::shared_ptr<Save::CharaHash> key;
    std::shared_ptr<Save::CharaHash> charaHash() const override { return key; }
    engine::Bounds rendererBounds() const override { return {}; }
};

class FakeNormalChara : public engine::Behaviour, public INormalChara {
public:
    std::shared_ptr<Save::CharaHash> key;
    IField* onField = nullptr;
    int onFieldId = SaveDataManager::NoFieldId;
    bool noPlant = true;
    int wanderings = 0;
    engine::Vector3 wanderingAt;

    std::shared_ptr<Save::CharaHash> charaHash() const override { return key; }
    engine::Bounds rendererBounds() const override { return {}; }
    void InitWandering(std::shared_ptr<Save::CharaHash> k, engine::Vector3 position) override {
        key = std::move(k);
        wanderingAt = position;
        ++wanderings;
    }
    void OrganizePosition(bool) override {}
    void CreateDetail() override {}
    IField* field() const override { return onField; }
    int fieldId() const override { return onFieldId; }
    bool NoPlant() const override { return noPlant; }
    void ReturnToField() override {}
    void CheckWanderingPos() override {}
};

}  // namespace LocalApplication::roomtest
