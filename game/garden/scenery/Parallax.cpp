#include "game/garden/scenery/Parallax.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/core/Transform.h"
#include "game/core/CameraUtil.h"
#include "game/garden/stage/CameraController.h"

namespace LocalApplication {
namespace {

engine::Vector2 CurrentPan() {
    auto* controller = CameraUtil::GetCameraComponent<CameraController>();
    return controller ? controller->move() : engine::Vector2{};
}

// Clears the running mark however the loop ends (also when the world's
// flows are dropped), so the next enabled layer starts a new one.
struct FollowingMark {
    bool& mark;
    explicit FollowingMark(bool& m) : mark(m) { mark = true; }
    ~FollowingMark() { mark = false; }
};

}  // namespace

void Parallax::SetPosition(engine::Vector2 position) {
    defaultPosition = position;
    Move();
}

void Parallax::Move() { Move(CurrentPan()); }

void Parallax::Move(engine::Vector2 movePos) {
    transform()->SetLocalPosition({movePos.x * speed.x + defaultPosition.x, movePos.y * speed.y + defaultPosition.y,
                                   0.0f});
}

void Parallax::OnEnable() {
    if (!parallaxes_) parallaxes_ = std::make_unique<std::vector<engine::Ref<Parallax>>>();
    // Layers of an ended world may linger in the list: they read as null.
    std::erase_if(*parallaxes_, [](const engine::Ref<Parallax>& p) { return !p; });
    parallaxes_->push_back(this);
    Move();
    if (!following_) FollowLoop().Forget();
}

void Parallax::OnDisable() {
    if (!parallaxes_) return;
    std::erase_if(*parallaxes_, [this](const engine::Ref<Parallax>& p) { return !p || p.get() == this; });
    if (parallaxes_->empty()) parallaxes_.reset();
}

engine::Task<void> Parallax::FollowLoop() {
    FollowingMark mark(following_);
    engine::Vector2 last;
    while (true) {
        co_await engine::Yield(engine::FramePhase::PostLateUpdate);
        auto* controller = CameraUtil::GetCameraComponent<CameraController>();
        if (!parallaxes_ || !controller) co_return;
        const engine::Vector2 pan = controller->move();
        const engine::Vector2 d{pan.x - last.x, pan.y - last.y};
        if (d.x * d.x + d.y * d.y < 1e-10f) continue;
        last = pan;
        // A copy: a layer may switch itself off while it moves.
        const auto layers = *parallaxes_;
        for (const auto& layer : layers) {
            if (layer) layer->Move(pan);
        }
    }
}

}  // namespace LocalApplication
