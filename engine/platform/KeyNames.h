#pragma once
// The keys the engine reads, with SDL's code and the name the command line
// gives them (--key Escape@FRAME). One table, so the event pump and the
// scripted keys cannot drift apart.
#include <SDL.h>

#include <array>
#include <optional>
#include <string_view>

#include "engine/platform/RawInput.h"

namespace engine {

struct KeyName {
    RawInput::Key key;
    SDL_Keycode code;
    std::string_view name;
};

inline constexpr std::array<KeyName, 11> kKeyNames = {{
    {RawInput::Key::Backspace, SDLK_BACKSPACE, "Backspace"},
    {RawInput::Key::Tab, SDLK_TAB, "Tab"},
    {RawInput::Key::Return, SDLK_RETURN, "Return"},
    {RawInput::Key::Escape, SDLK_ESCAPE, "Escape"},
    {RawInput::Key::Delete, SDLK_DELETE, "Delete"},
    {RawInput::Key::Left, SDLK_LEFT, "Left"},
    {RawInput::Key::Right, SDLK_RIGHT, "Right"},
    {RawInput::Key::Up, SDLK_UP, "Up"},
    {RawInput::Key::Down, SDLK_DOWN, "Down"},
    {RawInput::Key::Home, SDLK_HOME, "Home"},
    {RawInput::Key::End, SDLK_END, "End"},
}};

inline std::optional<RawInput::Key> KeyOfCode(SDL_Keycode code) {
    if (code == SDLK_KP_ENTER) return RawInput::Key::Return;
    for (const KeyName& k : kKeyNames)
        if (k.code == code) return k.key;
    return std::nullopt;
}

inline std::optional<RawInput::Key> KeyOfName(std::string_view name) {
    for (const KeyName& k : kKeyNames)
        if (k.name == name) return k.key;
    return std::nullopt;
}

inline SDL_Keycode CodeOfKey(RawInput::Key key) {
    for (const KeyName& k : kKeyNames)
        if (k.key == key) return k.code;
    return SDLK_UNKNOWN;
}

}  // namespace engine
