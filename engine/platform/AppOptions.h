#pragma once
// What the command line asks of a run of the app.
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DateTime.h"

namespace engine {

// --tap X,Y@FRAME: press and release at window point (x, y) on frame.
struct ScriptedTap {
    int x = 0, y = 0;
    int frame = 1;
    bool operator==(const ScriptedTap&) const = default;
};

// --drag X1,Y1:X2,Y2@FRAME+FRAMES: press at the start on frame, move in a
// straight line, release at the end frames later.
struct ScriptedDrag {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int frame = 1;
    int frames = 1;
    bool operator==(const ScriptedDrag&) const = default;
};

// --pause-at FRAME:SECONDS: the app goes to the background before frame and
// comes back seconds later.
struct ScriptedPause {
    int frame = 1;
    double seconds = 0;
    bool operator==(const ScriptedPause&) const = default;
};

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;  // quit after this many frames
    std::string screenshot;     // PNG to write, or empty
    std::optional<int> screenshotAt;
    std::string dataDir;
    std::optional<DateTime> now;  // UTC
    std::string language;
    bool offline = false;
    // The base address of the game's server (the time service) when the
    // settings file names none; empty keeps the built-in one.
    std::string appServer;
    bool log = false;
    bool help = false;
    std::vector<ScriptedPause> pauses;
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedDrag> drags;

    // Frames count from 1; the frame whose picture --screenshot writes, if
    // known before the run ends.
    std::optional<int> ScreenshotFrame() const { return screenshotAt ? screenshotAt : frames; }
};

}  // namespace engine
