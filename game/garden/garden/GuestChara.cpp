/*
 * Brings a guest into the garden, fits its touch box to the drawn picture and plays its cry when
 * tapped. Create makes the object and hands it to Init; OrganizePosition later applies changed
 * guest data to the same object. Both lead to a delayed FitCollider, since the box is measured
 * from what is drawn.
 */
#include "game/garden/garden/GuestChara.h"

#include <algorithm>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/core/SoundManager.h"

namespace LocalApplication {

engine::GameObject* GuestChara::Create(GuestData& data) {
    if (!data.enabled()) return nullptr;
    const engine::Object::Template prefab = data.guestPrefab();
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(prefab);
    if (!made) return nullptr;
    made->transform()->SetPositionAndRotation(data.Position(), engine::Quaternion::identity());
    if (auto* guest = made->GetComponent<GuestChara>()) guest->Init(data);
    return made;
}

void GuestChara::Init(GuestData& guest) {
    // Kept as a pointer, not a copy: the guest data must outlive this object, and later calls read
    // its current values.
    data = &guest;
    if (!anime) anime = gameObject()->GetComponentInChildren<IAnimeController>(true);
    if (!sorting) sorting = gameObject()->GetComponent<engine::SortingGroup>();
    if (anime) {
        if (auto coat = guest.texture()) anime->ChangeTex(0, std::move(coat));
        anime->ChangeAnim(guest.AnimeId(), false);
    }
    ChangeColliderSizeAsync().Forget();
    if (sorting) sorting->SetSortingOrder(guest.SortingOrder());
}

void GuestChara::OrganizePosition() {
    if (!data) return;
    // A negative index leaves no animation to show, so the guest is removed rather than moved.
    if (data->AnimeId() < 0) {
        engine::Object::Destroy(gameObject());
        return;
    }
    transform()->SetPosition(data->Position());
    if (anime) anime->ChangeAnim(data->AnimeId(), false);
    ChangeColliderSizeAsync().Forget();
    if (sorting) sorting->SetSortingOrder(data->SortingOrder());
}

engine::Task<void> GuestChara::ChangeColliderSizeAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // Gives the animation change a chance to reach the renderer; measured at once, the bounds
    // could still be those of the former picture.
    co_await engine::Yield(engine::FramePhase::PreLateUpdate, token);
    FitCollider();
}

void GuestChara::FitCollider() {
    auto* collider = gameObject()->GetComponent<engine::BoxCollider>();
    if (!collider) return;
    engine::Renderer* drawn = nullptr;
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        // Skips a renderer on the guest itself and takes the first one found on a child.
        if (renderer->gameObject() != gameObject()) {
            drawn = renderer;
            break;
        }
    }
    if (!drawn) return;
    // The bounds are in world space; the collider lives in the guest's own.
    // The picture leans towards the camera, so the box takes its depth too:
    // a flat box would catch only the lower part of what the player sees.
    const engine::Bounds bounds = drawn->bounds();
    collider->SetCenter(transform()->InverseTransformPoint(bounds.center));
    collider->SetSize({bounds.size().x, bounds.size().y, std::max(bounds.size().z, kColliderDepth)});
}

void GuestChara::OnShortTouch() {
    if (!data) return;
    SoundManager* sounds = SoundManager::Instance();
    // While the last cry still sounds, further taps are ignored, so one guest's cries do not
    // overlap.
    if (seSound && sounds->IsPlayingSe(seSound)) return;
    seSound = sounds->PlaySe(data->soundId(), false);
    if (seSound) WaitCryAsync().Forget();
}

engine::Task<void> GuestChara::WaitCryAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    while (seSound && SoundManager::Instance()->IsPlayingSe(seSound)) co_await engine::NextFrame(engine::FramePhase::Update, token);
    // Forgets the finished sound, so the next tap starts a new cry.
    seSound = nullptr;
}

}  // namespace LocalApplication
