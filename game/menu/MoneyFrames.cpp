/*
 * Runs one task per currency counter, each reading its amount from the save once a frame. When the
 * amount differs from the last target, StartChange lays out the whole count in advance and the
 * task then shows one value a frame. The two tasks share no counting state, and each ends when its
 * text is gone.
 */
#include "game/menu/MoneyFrames.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/device/CultureInfo.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageCode.h"
#include "game/core/Settings.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

std::vector<int> MoneyFrames::StartChange(int start, int end) {
    std::vector<int> values;
    // Widened to 64 bits first, since the difference of two ints can overflow an int.
    const std::int64_t d = static_cast<std::int64_t>(end) - start;
    if (d == 0) return values;
    // Small changes move by one: 10 to 13 gives 10, 11, 12, 13. Larger ones are spread over 90
    // steps: 0 to 900 moves by 10 and makes 91 values with the end.
    const std::int64_t n = std::min<std::int64_t>(std::llabs(d), MaxSteps);
    values.reserve(static_cast<std::size_t>(n) + 1);
    for (std::int64_t i = 0; i < n; ++i) {
        // Single precision with halves to even, so the steps come out as the
        // counters always counted.
        const float fraction = static_cast<float>(i) / static_cast<float>(n);
        const float step = static_cast<float>(d) * fraction;
        values.push_back(static_cast<int>(start + static_cast<std::int64_t>(std::nearbyint(step))));
    }
    values.push_back(end);
    return values;
}

std::string MoneyFrames::Format(int amount) {
    return engine::CultureInfo::CurrentCulture().FormatNumber(static_cast<double>(amount), 0);
}

engine::Task<void> MoneyFrames::SetTask(engine::Ref<engine::Text> text, std::function<int()> source) {
    if (!text || !source) co_return;
    LanguageCode language = Settings::Language();
    int target = source();
    text->SetText(Format(target));
    co_await engine::NextFrame();

    std::optional<std::vector<int>> count;
    std::size_t next = 0;
    // The text is fetched anew on each pass because it may be destroyed during the wait.
    while (engine::Text* shown = text.get()) {
        const int amount = source();
        if (amount != target) {
            // Continue from the number on screen, not from the old target.
            const int from = count && next > 0 ? (*count)[next - 1] : target;
            // If a count from 0 to 900 has reached 300 when the amount becomes 500, the new count
            // runs from 300 to 500.
            count = StartChange(from, amount);
            next = 0;
            target = amount;
        }
        if (count && next < count->size()) {
            shown->SetText(Format((*count)[next++]));
        } else {
            // Needed only at rest, as a running count formats each value anew anyway.
            if (Settings::Language() != language) shown->SetText(Format(amount));
            count.reset();
        }
        language = Settings::Language();
        co_await engine::NextFrame();
    }
}

void MoneyFrames::Start() {
    SetTask(money1, [] { return SaveDataManager::Instance()->GetSilver(); }).Forget();
    SetTask(money2, [] { return SaveDataManager::Instance()->GetGold(); }).Forget();
}

}  // namespace LocalApplication
