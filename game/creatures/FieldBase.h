#pragma once
// A place a creature belongs to: a garden field, a planter's field or the
// favourite space. It knows its plot id in the save, where its creature
// stands and which creature object stands there, makes the stored creature
// when it starts and takes a carried creature down onto itself.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/device/TimeSpan.h"
#include "game/data/save/CharaHash.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class NormalChara;

class FieldBase : public engine::Behaviour, public IField {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;

    // The layer of place objects: a dropped creature's ray looks for it.
    static constexpr int kLayer = 9;

    // The creature object standing here; null when none.
    engine::Ref<NormalChara> chara;

    // The place's key in the save's plot table.
    int fieldId() const override = 0;
    // Where the creature stands, in world space.
    virtual engine::Vector3 fieldPosition() const = 0;
    // What holds the creature objects of the place; null keeps them at the
    // scene root.
    virtual engine::Transform* CharaParent() const { return nullptr; }
    // Sets the place up once its stored creature has been made.
    virtual void Init() = 0;
    // Puts a carried creature on the place; false when it cannot stand here.
    virtual bool CharaTakeDown(NormalChara* target);
    // Forgets the creature object.
    void RemoveChara() override;
    // Only garden fields show an empty mark.
    void CheckEmptyMark(bool) override {}

    // Makes the creature object from the "NormalChara" template; a key the
    // save no longer knows empties the plot instead.
    void InstantiateChara(const CharaHashPtr& key, bool isEntry);
    void InstantiateChara(const CharaHashPtr& key, engine::TimeSpan elapsed);

protected:
    void Start() override;

private:
    NormalChara* MakeChara(const CharaHashPtr& key);
};

}  // namespace LocalApplication
