/*
 * Shows how far a flower has grown and whether it is watered by running two coroutines against one
 * cancellation source. SetFlower and Start both go through CheckFlower, which cancels the running
 * pair before it starts a new one, so two pairs never paint the same images. One loop repaints the
 * gauge every frame until growth ends, the other repaints the icon when the watered state changes.
 * Both look the flower up again through its reference instead of keeping the pointer across a
 * wait.
 */
#include "game/creatures/flowers/FlowerTimer.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/master/FlowerVariationOds.h"

namespace LocalApplication {

namespace {
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
}  // namespace

const engine::Color FlowerTimer::blue = Rgb(66, 187, 255);
const engine::Color FlowerTimer::yellow = Rgb(255, 245, 66);
const engine::Color FlowerTimer::red = Rgb(255, 80, 66);
const engine::Color FlowerTimer::wateredColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color FlowerTimer::dryColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);

engine::Color FlowerTimer::GaugeColor(float fill) {
    if (fill >= 0.5f) return blue;
    if (fill >= 0.2f) return yellow;
    return red;
}

// Turns time left into a grown share: with 30 s left of 100 s the share left is 0.3 and the fill
// 0.7, which GaugeColor paints blue; with 85 s left the fill is 0.15 and red. The clamp keeps the
// fill at 0 when more time is left than the total.
float FlowerTimer::GaugeFill(engine::TimeSpan remaining, engine::TimeSpan total) {
    // A variation without a growth time counts as grown.
    if (total.Ticks() <= 0) return 1.0f;
    const double share = std::clamp(remaining.TotalSeconds() / total.TotalSeconds(), 0.0, 1.0);
    return static_cast<float>(1.0 - share);
}

void FlowerTimer::SetFlower(FlowerBase* value) {
    flower = value;
    CheckFlower();
}

void FlowerTimer::Start() { CheckFlower(); }

void FlowerTimer::CheckFlower() {
    // The old loops end first, also when the new flower is null or at stage None and no new loops
    // start.
    if (cancelSource) Cancel();
    FlowerBase* shown = flower.get();
    if (shown == nullptr) return;
    if (shown->flowerState() == FlowerState::None) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    cancelSource.emplace();
    const engine::CancellationToken token = cancelSource->Token();
    UpdateTimerAsync(token).Forget();
    CheckWateringAsync(token).Forget();
}

void FlowerTimer::Cancel() {
    if (!cancelSource) return;
    // Forget the source first: a loop ending inside Cancel must see none.
    engine::CancellationTokenSource source = *cancelSource;
    cancelSource.reset();
    source.Cancel();
}

// Only a finished growth reaches the full blue gauge at the end; a lost flower or a cancel leaves
// the gauge as last painted. The source stays set afterwards, because the watering loop still runs
// on it.
engine::Task<void> FlowerTimer::UpdateTimerAsync(engine::CancellationToken token) {
    FlowerBase* shown = flower.get();
    if (shown == nullptr || shown->variationData == nullptr) co_return;
    // The full growth time, even after an ampoule shortened the flower's own.
    const engine::TimeSpan total = shown->variationData->Time();
    while (!token.IsCancellationRequested()) {
        shown = flower.get();
        if (shown == nullptr) co_return;
        const engine::TimeSpan remaining = shown->time();
        if (remaining.Ticks() <= 0) break;
        const float fill = GaugeFill(remaining, total);
        if (timer) {
            timer->SetFillAmount(fill);
            timer->SetColor(GaugeColor(fill));
        }
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }
    // A cancelled loop must not paint, since a newer loop may already own the gauge.
    if (token.IsCancellationRequested()) co_return;
    if (timer) {
        timer->SetFillAmount(1.0f);
        timer->SetColor(blue);
    }
}

engine::Task<void> FlowerTimer::CheckWateringAsync(engine::CancellationToken token) {
    // Asked again on each poll, so a flower that disappears counts as dry.
    auto watered = [this] {
        FlowerBase* shown = flower.get();
        return shown != nullptr && shown->IsWatered();
    };
    bool isWatered = watered();
    while (!token.IsCancellationRequested()) {
        // Painted before the first wait, so the icon is right from the start and not only after a
        // change.
        if (waterIcon) waterIcon->SetColor(isWatered ? wateredColor : dryColor);
        engine::Task<bool> changed = engine::WaitUntilValueChanged(watered, engine::FramePhase::PreLateUpdate, token);
        isWatered = co_await changed;
    }
}

void FlowerTimer::ShowParts(bool on) {
    if (auto* background = gameObject()->GetComponent<engine::Image>()) background->SetEnabled(on);
    if (timer) timer->gameObject()->SetActive(on);
}

void FlowerTimer::OnEnable() { ShowParts(true); }

void FlowerTimer::OnDisable() { ShowParts(false); }

// Both loops work on this object's members, so they are cancelled before it goes; OnDisable only
// hides parts and cancels nothing.
void FlowerTimer::OnDestroy() { Cancel(); }

}  // namespace LocalApplication
