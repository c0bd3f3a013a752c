#pragma once
// The "AdTicket" template: the golden flower standing on the ground, its
// tap area (a box over the picture) and the touch trigger whose short tap
// is AdTicket::Click. It lives beside its component: the templates' own
// area lies below the adverts.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class AdTicketPrefab {
public:
    // The picture's size in world units when the atlas has not arrived:
    // about a creature's height, so it reads as a flower beside one.
    static constexpr float kWidth = 160.0f / 120.0f;
    static constexpr float kHeight = 240.0f / 120.0f;
    // The tap box's depth: a flat box would be missed by rays that graze it.
    static constexpr float kTapDepth = 0.3f;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
    // Registers the template and lets the garden place, move and ask after
    // the golden flower.
    static void Install();
};

}  // namespace LocalApplication
