/*
 * Turns a place's raw number into its Japanese label; numbers above 2 reach the default branch.
 */
#include "game/data/master/PlaceType.h"

namespace LocalApplication {

std::string PlaceType::ToString() const {
    switch (value) {
        case Wall: return "壁";
        case Floor: return "床";
        case Table: return "棚";
        default: return {};
    }
}

}  // namespace LocalApplication
