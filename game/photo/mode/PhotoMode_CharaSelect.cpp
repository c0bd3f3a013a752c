// Photo mode's creature select: a button over every creature, following it.
#include "engine/async/FrameWaits.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/photo/mode/PhotoMode.h"
#include "game/ui/builders/ButtonBuilder.h"

namespace LocalApplication {
namespace {

constexpr const char* kCharacterTag = "Character";

// The point the button aims at: the centre of the creature's first
// renderer, or its object's position without one.
engine::Vector3 AimPoint(engine::GameObject* chara) {
    if (auto* renderer = chara->GetComponentInChildren<engine::Renderer>(true)) return renderer->bounds().center;
    return chara->transform()->position();
}

}  // namespace

// Starts from empty lists and makes one button per tagged object that is a photo target. Each
// button goes into the release pool and gets its own follower.
void PhotoMode::EnterCharaSelect() {
    chars_.clear();
    selectButtons_.clear();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kCharacterTag)) {
        auto* chara = go->GetComponent<IPhotoTarget>();
        if (!chara) continue;
        chars_.push_back(chara);

        const engine::Vector2 p = CanvasPosition(AimPoint(go)) + SafeAreaOffset();
        ButtonBuilder button;
        button.SetImage(kTargetSprite);
        button.SetSizeBySprite();
        button.SetPosition(p);
        engine::Ref<engine::GameObject> charaObject = go;
        button.SetAction([self = engine::Ref<PhotoMode>(this), charaObject] {
            if (!self || !charaObject) return;
            // The component is looked up again at the tap, because a raw pointer kept from the
            // start could outlive its creature.
            if (auto* picked = charaObject->GetComponent<IPhotoTarget>()) self->Pick(picked);
        });
        button.SetParent(parent_.get());
        engine::GameObject* made = button.Show();
        // The creature is already in chars_ here, so the two lists can differ in length and must
        // not be matched by index.
        if (!made) continue;
        releasePool_->Add(made);
        selectButtons_.emplace_back(made);
        FollowAsync(engine::Ref<PhotoMode>(this), charaObject, made).Forget();
    }
}

void PhotoMode::ExitCharaSelect() {
    chars_.clear();
    selectButtons_.clear();
    // Destroying the buttons also ends their followers, whose loops run only while the button
    // exists.
    releasePool_->Destroy();
}

std::vector<engine::GameObject*> PhotoMode::selectButtons() const {
    std::vector<engine::GameObject*> live;
    for (const auto& button : selectButtons_) {
        if (button && !button->IsBeingDestroyed()) live.push_back(button.get());
    }
    return live;
}

void PhotoMode::Pick(IPhotoTarget* chara) {
    // A tap that arrives after the state has changed is ignored, so one visit picks one creature.
    if (!chara || !states_ || states_->current() != charSelectState_) return;
    target_ = chara;
    targetObject_ = chara->gameObject();
    engine::GameObject* go = chara->gameObject();
    const engine::Vector2 p = go ? CanvasPosition(AimPoint(go)) : engine::Vector2{};
    // A 300 x 225 frame centred on the creature: p = (0, 0) gives x from -150 to 150 and y from
    // -112.5 to 112.5. It is set before the state changes, as is the target.
    photoRect_ = {p.x - 150.0f, p.y - 112.5f, 300.0f, 225.0f};
    states_->Change(charPhotoState_);
}

// Runs detached, one per button, and tests its handles again after each frame, since any of them
// may have gone meanwhile.
engine::Task<void> PhotoMode::FollowAsync(engine::Ref<PhotoMode> self, engine::Ref<engine::GameObject> chara,
                                          engine::Ref<engine::GameObject> button) {
    engine::Vector2 last = chara ? CanvasPosition(AimPoint(chara.get())) : engine::Vector2{};
    while (button) {
        auto next = engine::NextFrame(engine::FramePhase::PreLateUpdate);
        co_await next;
        if (!button) break;
        // A creature that leaves the scene takes its button along.
        if (!chara) {
            engine::Object::Destroy(button.get());
            break;
        }
        const engine::Vector2 now = CanvasPosition(AimPoint(chara.get()));
        // A creature that stands still costs no layout change.
        if (now == last) continue;
        last = now;
        auto* rt = dynamic_cast<engine::RectTransform*>(button->transform());
        const engine::Vector2 offset = self ? self->SafeAreaOffset() : engine::Vector2{};
        if (rt) rt->SetAnchoredPosition(now + offset);
    }
}

}  // namespace LocalApplication
