#pragma once
// The two currency counters (silver and gold petals). Each text follows its
// amount in the save every frame and counts towards a new amount instead of
// jumping; a language change rewrites the digit grouping.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace LocalApplication {

class MoneyFrames : public engine::Behaviour {
public:
    // The longest count, in frames, before the final exact value.
    static constexpr int MaxSteps = 90;

    // Silver petals.
    engine::Ref<engine::Text> money1;
    // Gold petals.
    engine::Ref<engine::Text> money2;

    // The values shown from start to end, one a frame: start, the steps,
    // then exactly end. Empty when both are equal.
    static std::vector<int> StartChange(int start, int end);
    // The amount with the current language's digit grouping.
    static std::string Format(int amount);

    // Keeps text showing source(); ends when the text is destroyed.
    static engine::Task<void> SetTask(engine::Ref<engine::Text> text, std::function<int()> source);

protected:
    void Start() override;
};

}  // namespace LocalApplication
