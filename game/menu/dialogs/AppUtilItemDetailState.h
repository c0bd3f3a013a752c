#pragma once
// What the item detail window and its sell window share while they are
// open: the item, the caller's count label, the held count they show, the
// lock and the buttons the lesson's spotlight points at. Held by the
// window's buttons and flows; the count's observers are released with the
// window.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/ReactiveProperty.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/builders/PressButton.h"

namespace LocalApplication {
class FlowerVariationOds;
class IItemOds;
}  // namespace LocalApplication

namespace LocalApplication::AppUtil {

// Names of the buttons the lesson's spotlight looks for.
inline constexpr const char* kSellButtonName = "SellButton";
inline constexpr const char* kSellPlusButtonName = "SellPlusButton";
inline constexpr const char* kSellMaxButtonName = "SellMaxButton";
inline constexpr const char* kSellDecideButtonName = "SellDecideButton";

struct ItemDetailState {
    const IItemOds* item = nullptr;
    // The item as a flower variation; null for other items.
    const FlowerVariationOds* flower = nullptr;
    engine::Ref<engine::Text> countText;
    engine::ReactiveProperty<int> itemCount;
    bool isLock = false;
    engine::Ref<engine::RectTransform> window;
    engine::Ref<PressButton> sellButton;
    engine::Ref<engine::Toggle> lockToggle;
    engine::Ref<PressButton> closeButton;
};

// A count as the windows show it, grouped by the culture: "× 1,234", or
// "×1,234" without the blank as the lists' labels read.
std::string FormatCount(std::int64_t count, bool withBlank);

// The sell window of the detail's flower; null when the popup cannot be made.
engine::RectTransform* OpenSellWindow(const std::shared_ptr<ItemDetailState>& state);
// Sells count of the detail's flower when it is still unlocked and held:
// the save loses them and gains their silver in the same frame, the
// caller's label and the detail follow, and the scene is told. False when
// nothing was sold.
bool SellFromDetail(ItemDetailState& state, int count);

}  // namespace LocalApplication::AppUtil
