#pragma once
// What the clipboard service does: hold one text that the player can paste
// elsewhere. The window's copy is the system clipboard; headless runs and
// tests keep a slot in memory (MemoryClipboard).
#include <string>

namespace engine {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // The text on the clipboard; empty when there is none (or it is not text).
    virtual std::string GetText() const = 0;
    // False when the system refused the text.
    virtual bool SetText(const std::string& text) = 0;
};

}  // namespace engine
