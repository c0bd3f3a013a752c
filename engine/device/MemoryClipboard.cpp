/*
 * Keeps the text under a mutex; GetText returns a copy made while it is held.
 */
#include "engine/device/MemoryClipboard.h"

namespace engine {

std::string MemoryClipboard::GetText() const {
    std::lock_guard lock(mutex_);
    return text_;
}

bool MemoryClipboard::SetText(const std::string& text) {
    std::lock_guard lock(mutex_);
    text_ = text;
    return true;
}

}  // namespace engine
