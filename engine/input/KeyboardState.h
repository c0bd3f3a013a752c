#pragma once
// Which keys are held, went down or came up this frame. The back key comes
// from the platform's frame input (it also works headless); the editing
// keys of text fields are read from SDL's keyboard state, which the event
// pump keeps current.
#include <array>
#include <cstddef>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardState {
public:
    // One frame; backPressed is the platform's "Escape went down".
    void Advance(bool backPressed);
    void Clear();

    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return (held_[Index(key)] && !before_[Index(key)]) || backDown(key); }
    bool GetKeyUp(KeyCode key) const { return !held_[Index(key)] && before_[Index(key)]; }

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::End) + 1;
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    bool backDown(KeyCode key) const { return key == KeyCode::Escape && backPressed_; }

    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> before_{};
    bool backPressed_ = false;
};

}  // namespace engine
