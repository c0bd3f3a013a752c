#pragma once
// A collaboration guest in the garden: it sits at its slot's spot, plays
// the spot's animation on a loop, answers a tap with its cry and moves (or
// goes) when the garden background changes. The template's object is
// tagged "GuestChara" and carries the touch trigger and the box collider
// the stage's touch ray hits.
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "game/core/Sound.h"
#include "game/garden/garden/GuestData.h"
#include "game/garden/scenery/IGuestSeat.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class GuestChara : public engine::Behaviour, public IGuestSeat {
public:
    // The collider's depth: the guest is a flat picture.
    static constexpr float kColliderDepth = 0.1f;

    // Puts the guest into the garden when its slot has a valid spot; the
    // guest's object, or null.
    static engine::GameObject* Create(GuestData& data);

    void Init(GuestData& data);
    // After a change of background: to the spot of the same index, or away.
    void OrganizePosition() override;
    // The short tap of the touch trigger: the cry, unless it still sounds.
    void OnShortTouch();
    // Sizes the collider to the drawn picture; the picture is laid out by
    // the end of the frame's updates.
    engine::Task<void> ChangeColliderSizeAsync();

    GuestData* data = nullptr;
    IAnimeController* anime = nullptr;
    engine::Ref<engine::SortingGroup> sorting;
    Sound* seSound = nullptr;

private:
    void FitCollider();
    engine::Task<void> WaitCryAsync();
};

}  // namespace LocalApplication
