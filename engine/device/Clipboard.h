#pragma once
// The clipboard as game code reaches it ("copy" buttons). It is a slot in
// memory until the platform installs the system's clipboard (a window run
// does, through SetBackend); tests may install a fake of their own.
#include <memory>
#include <string>

#include "engine/device/IClipboard.h"

namespace engine {

class Clipboard {
public:
    static std::string GetText();
    // False when the clipboard refused the text; the old text stays then.
    static bool SetText(const std::string& text);

    // Null goes back to a fresh slot in memory.
    static void SetBackend(std::shared_ptr<IClipboard> backend);
};

}  // namespace engine
