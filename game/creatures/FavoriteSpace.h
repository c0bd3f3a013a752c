#pragma once
// The favourite space of the garden, beside its feed box: one of the
// player's own creatures may sit here to be fed. While it is empty its
// collider takes touches and the box is hidden; while occupied the box
// shows. The switch follows the save a frame after it changes.
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/creatures/FieldBase.h"

namespace LocalApplication {

class FavoriteSpace : public FieldBase, public IFavoriteSpace {
public:
    static constexpr int FavoriteSpaceId = -1;
    // Where the feed box stands from the creature's seat.
    static constexpr engine::Vector3 FeedBoxOffset{-3.5f, 1.5f, 0.0f};

    // Where the creature sits, in world space.
    engine::Vector3 position;
    engine::Ref<engine::GameObject> feedBox;
    engine::Ref<engine::Collider> collider;
    // A hint object, removed when the favourite tutorial is shown.
    engine::Ref<engine::GameObject> tutorialButton;

    // Makes the favourite space of the garden's space part: its seat, its
    // touch box (tagged as a place, so a carried creature can be dropped
    // there), its feed box and its hint. Returns the existing one when set up.
    static FavoriteSpace* SetUp(engine::GameObject* go);

    int fieldId() const override { return FavoriteSpaceId; }
    engine::Vector3 fieldPosition() const override { return position; }
    // Starts the occupancy watcher.
    void Init() override;

    engine::Vector3 spacePosition() const { return position; }
    // Also moves the feed box beside the seat.
    void SetSpacePosition(engine::Vector3 value) override;
    // Feed box shown and collider off exactly while a creature sits here.
    void SetActive(bool charaEnable);
    engine::Task<void> CheckCharacter();
};

}  // namespace LocalApplication
