/*
 * Folds a frame's key events into flag arrays indexed by KeyCode, where held flags carry over from
 * frame to frame while down and up flags are rebuilt by every Advance.
 */
#include "engine/input/KeyboardState.h"

namespace engine {
namespace {

KeyCode KeyCodeOf(RawInput::Key key) {
    switch (key) {
        case RawInput::Key::Backspace: return KeyCode::Backspace;
        case RawInput::Key::Tab: return KeyCode::Tab;
        case RawInput::Key::Return: return KeyCode::Return;
        case RawInput::Key::Escape: return KeyCode::Escape;
        case RawInput::Key::Delete: return KeyCode::Delete;
        case RawInput::Key::Left: return KeyCode::LeftArrow;
        case RawInput::Key::Right: return KeyCode::RightArrow;
        case RawInput::Key::Up: return KeyCode::UpArrow;
        case RawInput::Key::Down: return KeyCode::DownArrow;
        case RawInput::Key::Home: return KeyCode::Home;
        case RawInput::Key::End: return KeyCode::End;
    }
    // A value outside the cases lands in the slot of None, which keeps the index within the
    // arrays.
    return KeyCode::None;
}

}  // namespace

void KeyboardState::Advance(const RawInput::Frame& frame) {
    down_.fill(false);
    up_.fill(false);
    // A press and release in the same frame set both down and up and leave the key not held.
    for (const RawInput::KeyEvent& event : frame.keys) {
        const KeyCode code = KeyCodeOf(event.key);
        const std::size_t i = Index(code);
        if (event.type == RawInput::KeyEventType::Up) {
            held_[i] = false;
            up_[i] = true;
            continue;
        }
        held_[i] = true;
        // Back acts once per press, however long Escape is held.
        if (code != KeyCode::Escape || !event.repeat) down_[i] = true;
    }
    // This report sets neither held nor up, so by itself it leaves GetKey false.
    if (frame.backPressed) down_[Index(KeyCode::Escape)] = true;
}

void KeyboardState::Clear() {
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
}

}  // namespace engine
