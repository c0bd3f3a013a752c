#pragma once
// The spotlight that wanders over the dim panel while the result waits: a
// soft circle that starts at one of five points and glides between them a
// random number of times, never to the point it stands on.
#include <array>

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "game/core/Xorshift.h"

namespace engine {
class RectTransform;
}

namespace LocalApplication {

class ArrangementSpotlight {
public:
    // Fractions of the panel, in this order.
    static constexpr std::array<engine::Vector2, 5> Points{
        engine::Vector2{0.2f, 0.8f}, engine::Vector2{0.83f, 0.85f}, engine::Vector2{0.5f, 0.75f},
        engine::Vector2{0.15f, 0.6f}, engine::Vector2{0.75f, 0.5f}};
    static constexpr engine::Color Tint{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr float Size = 100.0f;
    static constexpr int MinMoves = 5;
    static constexpr int MaxMoves = 10;
    static constexpr float MinMoveSeconds = 0.3f;
    static constexpr float MaxMoveSeconds = 1.0f;
    static constexpr float PauseSeconds = 0.2f;

    // A point index other than current, drawn uniformly until it differs.
    static int NextPoint(int current, Xorshift& random);
    // The circle's whole walk in the panel; ends early when the panel goes.
    static engine::Task<void> PlayAsync(engine::RectTransform* panel);
};

}  // namespace LocalApplication
