#include "engine/input/KeyboardState.h"

#include <SDL.h>

namespace engine {
namespace {

SDL_Scancode ScancodeOf(KeyCode key) {
    switch (key) {
        case KeyCode::Backspace: return SDL_SCANCODE_BACKSPACE;
        case KeyCode::Tab: return SDL_SCANCODE_TAB;
        case KeyCode::Return: return SDL_SCANCODE_RETURN;
        case KeyCode::Escape: return SDL_SCANCODE_ESCAPE;
        case KeyCode::Delete: return SDL_SCANCODE_DELETE;
        case KeyCode::LeftArrow: return SDL_SCANCODE_LEFT;
        case KeyCode::RightArrow: return SDL_SCANCODE_RIGHT;
        case KeyCode::UpArrow: return SDL_SCANCODE_UP;
        case KeyCode::DownArrow: return SDL_SCANCODE_DOWN;
        case KeyCode::Home: return SDL_SCANCODE_HOME;
        case KeyCode::End: return SDL_SCANCODE_END;
        case KeyCode::None: break;
    }
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

void KeyboardState::Advance(bool backPressed) {
    before_ = held_;
    backPressed_ = backPressed;
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    for (std::size_t i = 0; i < kKeys; ++i) {
        const SDL_Scancode code = ScancodeOf(static_cast<KeyCode>(i));
        held_[i] = keys != nullptr && code != SDL_SCANCODE_UNKNOWN && code < count && keys[code] != 0;
    }
}

void KeyboardState::Clear() {
    held_.fill(false);
    before_.fill(false);
    backPressed_ = false;
}

}  // namespace engine
