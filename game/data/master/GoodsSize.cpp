/*
 * Turns size flags into a readable name and a size number into a sprite name.
 */
#include "game/data/master/GoodsSize.h"

namespace LocalApplication {

std::string GoodsSize::ToString() const {
    // Both flags must be tested first, or flags 3 would stop at the wide case.
    if (IsWide() && IsTall()) return "Large";
    if (IsWide()) return "Medium (Wide)";
    if (IsTall()) return "Medium (Tall)";
    return "Small";
}

std::optional<std::string> GoodsSize::SizeIcon(int size) {
    switch (size) {
        case 1: return "icon_size_s";
        case 2: return "icon_size_m";
        case 3: return "icon_size_l";
        default: return std::nullopt;
    }
}

}  // namespace LocalApplication
