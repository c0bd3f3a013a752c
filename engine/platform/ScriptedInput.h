#pragma once
// Replays --tap and --drag as raw mouse events and --key as key events on
// SDL's queue, so they take the same way through the event pump as a real
// mouse and keyboard. A tap presses on its frame and releases on the next; a
// drag presses on its frame, moves a step each following frame and releases
// with its last step; a key goes down on its frame and up on the next; --type
// text arrives as text-input events on its frame.
#include <cstdint>
#include <vector>

#include "engine/platform/AppOptions.h"

namespace engine {

class ScriptedInput {
public:
    ScriptedInput(std::vector<ScriptedTap> taps, std::vector<ScriptedDrag> drags,
                  std::vector<ScriptedKey> keys = {}, std::vector<ScriptedText> texts = {});
    // Queues the events due on frame (counted from 1).
    void Inject(int frame, std::uint32_t windowId) const;

private:
    std::vector<ScriptedDrag> strokes_;  // a tap is a one-frame stroke that does not move
    std::vector<ScriptedKey> keys_;
    std::vector<ScriptedText> texts_;
};

}  // namespace engine
