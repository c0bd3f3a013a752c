#pragma once
// The growth gauge of one flower and its watering icon. It reads the flower
// every frame and changes nothing in the game state; the action menu, the
// survey window and the care screen show it.
#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/creatures/flowers/FlowerBase.h"

namespace engine {
class Image;
}

namespace LocalApplication {

class FlowerTimer : public engine::Behaviour {
public:
    static constexpr const char* kTemplateName = "FlowerTimer";

    static const engine::Color blue;
    static const engine::Color yellow;
    static const engine::Color red;
    static const engine::Color wateredColor;
    static const engine::Color dryColor;

    engine::Ref<engine::Image> timer;
    engine::Ref<engine::Image> waterIcon;

    FlowerBase* Flower() const { return flower.get(); }
    void SetFlower(FlowerBase* value);
    // Restarts the widget for the current flower.
    void CheckFlower();
    void Cancel();
    bool IsRunning() const { return cancelSource.has_value(); }

    // The gauge's colour for a grown share of the growth time.
    static engine::Color GaugeColor(float fill);
    // The grown share, 0..1, of a plant with that much of its full growth left.
    static float GaugeFill(engine::TimeSpan remaining, engine::TimeSpan total);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<void> UpdateTimerAsync(engine::CancellationToken token);
    engine::Task<void> CheckWateringAsync(engine::CancellationToken token);
    void ShowParts(bool on);

    engine::Ref<FlowerBase> flower;
    std::optional<engine::CancellationTokenSource> cancelSource;
};

}  // namespace LocalApplication
