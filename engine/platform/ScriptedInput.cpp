/*
 * Builds SDL mouse, key and text events and pushes them onto the queue on the frames they are due.
 * The constructor turns taps into strokes, so one loop in Inject serves taps and drags. Inject
 * keeps no record of what it sent and goes by the frame number alone, so it has to be called once
 * for each frame; a skipped frame can lose a release.
 */
#include "engine/platform/ScriptedInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/platform/KeyNames.h"

namespace engine {
namespace {

void PushButton(std::uint32_t type, std::uint32_t windowId, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = windowId;
    // Not SDL_TOUCH_MOUSEID, which the event pump would ignore.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void PushMotion(std::uint32_t windowId, int x, int y, int dx, int dy) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.which = 0;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
}

void PushKey(std::uint32_t type, std::uint32_t windowId, RawInput::Key key) {
    SDL_Event event{};
    event.key.type = type;
    event.key.windowID = windowId;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = CodeOfKey(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    SDL_PushEvent(&event);
}

// One event holds a short piece of text; a longer one goes in pieces that
// never split a UTF-8 sequence.
void PushText(std::uint32_t windowId, const std::string& text) {
    // One byte is left for the terminating zero, which the zeroed event supplies.
    constexpr std::size_t capacity = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t begin = 0;
    while (begin < text.size()) {
        // The loop below backs up to the start of a character: with a capacity of 31 and a
        // two-byte character at bytes 30 and 31, end goes from 31 to 30.
        std::size_t end = std::min(text.size(), begin + capacity);
        while (end < text.size() && end > begin && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        // Without a character boundary in reach the rest is dropped, as the loop would otherwise
        // never advance.
        if (end == begin) break;
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        event.text.windowID = windowId;
        std::memcpy(event.text.text, text.data() + begin, end - begin);
        SDL_PushEvent(&event);
        begin = end;
    }
}

}  // namespace

ScriptedInput::ScriptedInput(std::vector<ScriptedTap> taps, std::vector<ScriptedDrag> drags,
                             std::vector<ScriptedKey> keys, std::vector<ScriptedText> texts)
    : strokes_(std::move(drags)), keys_(std::move(keys)), texts_(std::move(texts)) {
    for (const ScriptedTap& tap : taps) strokes_.push_back({tap.x, tap.y, tap.x, tap.y, tap.frame, 1});
}

void ScriptedInput::Inject(int frame, std::uint32_t windowId) const {
    for (const ScriptedKey& k : keys_) {
        if (frame == k.frame) PushKey(SDL_KEYDOWN, windowId, k.key);
        if (frame == k.frame + 1) PushKey(SDL_KEYUP, windowId, k.key);
    }
    for (const ScriptedText& t : texts_) {
        if (frame == t.frame) PushText(windowId, t.text);
    }
    for (const ScriptedDrag& s : strokes_) {
        const int step = frame - s.frame;
        if (step == 0) PushButton(SDL_MOUSEBUTTONDOWN, windowId, s.x1, s.y1);
        // Past this line s.frames is at least 1, so the division in at is never by zero.
        if (step < 1 || step > s.frames) continue;
        // Positions are worked out from the start of the stroke, so rounding does not add up and
        // the last step lands on the end point. From 0 to 10 in 4 frames gives 3, 5, 8, 10.
        const auto at = [&](int k, int from, int to) {
            return from + static_cast<int>(std::lround(static_cast<double>(to - from) * k / s.frames));
        };
        const int x = at(step, s.x1, s.x2), y = at(step, s.y1, s.y2);
        if (s.x1 != s.x2 || s.y1 != s.y2)
            PushMotion(windowId, x, y, x - at(step - 1, s.x1, s.x2), y - at(step - 1, s.y1, s.y2));
        if (step == s.frames) PushButton(SDL_MOUSEBUTTONUP, windowId, x, y);
    }
}

}  // namespace engine
