/*
 * Moves one petal frame by frame until it passes the shared end line, then switches its object
 * off; that switched-off state is what IsFinished reports and what Restart undoes. The image is
 * tested before use, so a petal whose image is gone counts as finished and is left alone.
 */
#include "game/core/scenes/FlowerFaller.h"

#include "engine/core/GameObject.h"
#include "game/core/UtilRandom.h"

namespace LocalApplication {

FlowerFaller::FlowerFaller(engine::Image* image) : target(image) { SetSpeed(); }

engine::RectTransform* FlowerFaller::rt() const {
    return target ? static_cast<engine::RectTransform*>(target->transform()) : nullptr;
}

bool FlowerFaller::IsFinished() const { return !target || !target->gameObject()->activeSelf(); }

void FlowerFaller::SetSpeed() {
    speed = {0.0f, Util::RandomFloat(1.0f, 1.5f), 0.0f};
    rotate = Util::RandomFloat(1.0f, 1.5f);
    if (Util::RandomTrue()) rotate = -rotate;
}

void FlowerFaller::Restart(std::shared_ptr<engine::Sprite> sprite, float x, float y) {
    if (!target) return;
    target->gameObject()->SetActive(true);
    target->SetSprite(std::move(sprite));
    rt()->SetAnchoredPosition({x, y});
    SetSpeed();
}

void FlowerFaller::Fall() {
    if (IsFinished()) return;
    engine::RectTransform* r = rt();
    const engine::Vector2 at = r->anchoredPosition();
    // A petal 50 high with the end line at -400 ends at y -430 or lower.
    if (at.y <= endLine_ - 0.6f * r->rect().height) {
        target->gameObject()->SetActive(false);
        return;
    }
    // The drift is a running sum of small random steps, so it changes gradually; a positive value
    // lowers x below.
    speed.x += Util::RandomFloat(-0.015f, 0.015f);
    r->SetAnchoredPosition({at.x - speed.x, at.y - speed.y});
    r->Rotate({0.0f, 0.0f, rotate});
}

}  // namespace LocalApplication
