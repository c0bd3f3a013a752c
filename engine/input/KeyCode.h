#pragma once
#include <cstdint>

namespace engine {

// The keys the game and the text fields read. Escape is the phone's back
// key.
enum class KeyCode : std::uint8_t {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
};

}  // namespace engine
