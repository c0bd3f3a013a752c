#pragma once
// The shop lesson's spotlight inside the item detail and its sell window.
// The detail hides the lesson's spotlight and shows its own, first on the
// sell button, then (once enough silver is held) on the close button. The
// sell window takes the detail's spotlight over: the plus and max buttons
// until the chosen sale reaches the lesson's target, then the decide
// button, and gives the detail's spotlight and arrow back when it closes.
// Both stop quietly when a window, a spotlight or a button is gone.
#include <cstdint>
#include <memory>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"

namespace LocalApplication {
class FlowerVariationOds;
}

namespace LocalApplication::AppUtil {

struct ItemDetailState;

class ItemDetailSpotlight {
public:
    // The hole is the button grown by this much along each axis; the
    // arrow's tip stands this far above the hole's centre.
    static constexpr float kHoleMargin = 20.0f;
    static constexpr float kArrowLift = 30.0f;
    // The detail points at its close button once this much silver is held.
    static constexpr int kLessonSilver = 45;
    // The lesson sells three-leaf clovers: ten of them and 40 more silver.
    static constexpr int kCloverKind = 1104;
    static constexpr int kCloverCount = 10;
    static constexpr int kSilverBeyondClovers = 40;
    // The clover the lesson sells (its kind's most likely colour), and the
    // silver at which the lesson stops asking for more.
    static const FlowerVariationOds* LessonClover();
    static std::int64_t LessonTarget();

    // lesson: the lesson's spotlight hole. Started without waiting.
    static engine::Task<void> RunDetailAsync(engine::Unmask* lesson, std::shared_ptr<ItemDetailState> state);
    // detail: the detail's spotlight hole; price: the silver of one flower.
    static engine::Task<void> RunSellAsync(engine::Unmask* detail, engine::RectTransform* window,
                                           std::shared_ptr<engine::ReactiveProperty<int>> sellNum,
                                           std::int64_t price);
};

}  // namespace LocalApplication::AppUtil
