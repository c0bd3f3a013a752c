/*
 * Holds the current input frame, which each Set replaces whole.
 */
#include "engine/platform/RawInput.h"

namespace engine {
namespace {
RawInput::Frame current;
}

const RawInput::Frame& RawInput::Current() { return current; }

void RawInput::Set(Frame frame) { current = std::move(frame); }

}  // namespace engine
