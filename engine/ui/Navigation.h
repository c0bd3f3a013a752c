#pragma once
// Whether a selectable takes the selection when pressed. There is no key
// navigation between selectables; a mode of None keeps an object from
// being selected by a press.
#include <cstdint>

namespace engine {

struct Navigation {
    enum class Mode : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;

    static Navigation defaultNavigation() { return Navigation{}; }
};

}  // namespace engine
