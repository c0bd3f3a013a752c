#pragma once
// Which keys are held, went down or came up this frame, from the platform's
// key events of the frame (so they work headless too). A key's automatic
// repeat while held counts as going down again, so held editing keys repeat.
// The back key (Escape) goes down once per press (or when the platform
// reports back pressed), never from a repeat.
#include <array>
#include <cstddef>

#include "engine/input/KeyCode.h"
#include "engine/platform/RawInput.h"

namespace engine {

class KeyboardState {
public:
    // One frame of the platform's input.
    void Advance(const RawInput::Frame& frame);
    void Clear();

    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    // The key's press of this frame is used up: later readers see no press.
    void UseKeyDown(KeyCode key) { down_[Index(key)] = false; }

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::End) + 1;
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> up_{};
};

}  // namespace engine
