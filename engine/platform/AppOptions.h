#pragma once
// What the command line asks of a run of the app.
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DateTime.h"
#include "engine/platform/RawInput.h"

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

// --key NAME@FRAME: the key goes down on frame and up on the next.
struct ScriptedKey {
    RawInput::Key key = RawInput::Key::Escape;
    int frame = 1;
    bool operator==(const ScriptedKey&) const = default;
};

// --type TEXT@FRAME: the text arrives as typed on frame, as a keyboard's
// text input would deliver it to the focused field.
struct ScriptedText {
    std::string text;
    int frame = 1;
    bool operator==(const ScriptedText&) const = default;
};

// --load-scene NAME@FRAME: the game is asked to go to the named scene on
// frame, as one of its own buttons would.
struct ScriptedSceneLoad {
    std::string name;
    int frame = 1;
    bool operator==(const ScriptedSceneLoad&) const = default;
};

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;  // quit after this many frames
    std::string screenshot;     // PNG to write, or empty
    std::vector<int> screenshotAt;  // the frames --screenshot-at lists, as given
    std::string dataDir;
    std::optional<DateTime> now;  // UTC
    std::string language;
    bool offline = false;
    // The base address of the game's server (the time service) when the
    // settings file names none; empty keeps the built-in one.
    std::string appServer;
    bool log = false;
    bool help = false;
    // Seeds the game's shared random generator, so that a scripted run
    // draws the same numbers every time.
    std::optional<int> randomSeed;
    std::vector<ScriptedPause> pauses;
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedDrag> drags;
    std::vector<ScriptedKey> keys;
    std::vector<ScriptedText> texts;
    std::vector<ScriptedSceneLoad> sceneLoads;
    // --gift LINK: a gift link as the system would hand it over when the
    // player opens it; the app stores its token before the first scene.
    std::string gift;

    // Frames count from 1. The frames whose pictures --screenshot writes,
    // in order without repeats: those --screenshot-at lists, else the last
    // one when --frames gives it; empty when only the run's end tells.
    std::vector<int> ScreenshotFrames() const;
    // The file for a frame's picture: --screenshot itself for a single
    // picture, else the frame number before the extension (shot-40.png).
    std::string ScreenshotFile(int frame) const;
};

}  // namespace engine
