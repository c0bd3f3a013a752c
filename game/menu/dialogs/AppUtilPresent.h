#pragma once
// AppUtil: receiving a gift creature from the present box. The first receipt
// of a game day is free, the next three cost the gift's bloomed flowers'
// receive prices in gold, and 100 gold restores three more. The charge, the
// day's count and action(field) happen in one frame, then the dialog shows;
// action gets -1 when the player cancels, cannot pay or the garden is full.
#include <functional>
#include <memory>

#include "engine/ui/RectTransform.h"
#include "game/data/save/PresentData.h"

namespace LocalApplication::AppUtil {

using PresentAction = std::function<void(int fieldId)>;

inline constexpr int kPresentRestorePrice = 100;

// Opens the restore prompt, the garden-full notice or the receipt window;
// returns that window, null when none could be made.
engine::RectTransform* CreatePresentWindow(std::shared_ptr<Save::PresentData> present, PresentAction action);

// The gold a paid receipt of the gift costs: its bloomed flowers' prices.
long long PresentPrice(const Save::PresentData& present);

}  // namespace LocalApplication::AppUtil
