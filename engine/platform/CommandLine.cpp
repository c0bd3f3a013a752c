/*
 * Turns the argument list into an AppOptions or a single error text. Parse looks each name up in
 * two tables, one of plain flags and one of options that consume the next argument, and the
 * handlers found there write into a local AppOptions through the To... helpers. The helpers cut
 * the text at its separators and check the range of each number. The first bad argument ends the
 * parse, and rules that involve several options are checked only after the loop, so the order of
 * the options does not matter to them.
 */
#include "engine/platform/CommandLine.h"

#include <climits>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/device/TimeSpan.h"
#include "engine/platform/KeyNames.h"

namespace engine {
namespace {

// Whole-text integer within [min, max].
bool ToInt(std::string_view text, int min, int max, int* out) {
    int value = 0;
    // from_chars skips no leading spaces and accepts no plus sign, and reports a number too big
    // for int as an error. The end check refuses trailing characters, so "12" passes while "12x"
    // and "+12" fail. Nothing is written to out on failure.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    *out = value;
    return true;
}

// Whole-text number of seconds from 0 to 1e9, fractions and exponents included: "2.5" and "1e3"
// both pass.
bool ToSeconds(std::string_view text, double* out) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, so the finite check has to refuse them.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > 1e9)
        return false;
    *out = value;
    return true;
}

// Splits "a<sep>b" at the first sep; false when sep is missing.
bool Split(std::string_view text, char sep, std::string_view* left, std::string_view* right) {
    // Only the first sep cuts, and either side may come out empty. "1,2,3" gives "1" and "2,3";
    // the number parse of the right side then refuses it.
    const std::size_t at = text.find(sep);
    if (at == std::string_view::npos) return false;
    *left = text.substr(0, at);
    *right = text.substr(at + 1);
    return true;
}

// An http or https address with a host after the scheme.
bool IsWebAddress(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme) && text.size() > scheme.size() && text[scheme.size()] != '/') return true;
    }
    return false;
}

constexpr int MaxCoordinate = 100'000;
// Small enough that a drag's start frame plus its length, at most 2,000,000,000, still fits a
// 32-bit int.
constexpr int MaxFrame = 1'000'000'000;
// Has to agree with AppRunner::FramesPerSecond, by which the headless clock is stepped; otherwise
// RunStaysInCalendar would misjudge where a run ends.
constexpr int HeadlessFramesPerSecond = 30;  // one headless frame is exactly 1/30 s

bool ToPoint(std::string_view text, int* x, int* y) {
    std::string_view xs, ys;
    return Split(text, ',', &xs, &ys) && ToInt(xs, 0, MaxCoordinate, x) && ToInt(ys, 0, MaxCoordinate, y);
}

// The fields are filled as the checks pass, so a refused text can leave the tap half written. The
// same holds for the helpers below; Parse returns no options after a failure.
bool ToTap(std::string_view text, ScriptedTap* tap) {
    std::string_view point, frame;
    return Split(text, '@', &point, &frame) && ToPoint(point, &tap->x, &tap->y) &&
           ToInt(frame, 1, MaxFrame, &tap->frame);
}

bool ToDrag(std::string_view text, ScriptedDrag* drag) {
    std::string_view points, timing, from, to, frame, frames;
    // "10,20:30,40@5+12" is cut at '@' into points and timing, then at ':' into 10,20 and 30,40,
    // and at '+' into frame 5 and length 12. A length of 0 is refused.
    return Split(text, '@', &points, &timing) && Split(points, ':', &from, &to) &&
           Split(timing, '+', &frame, &frames) && ToPoint(from, &drag->x1, &drag->y1) &&
           ToPoint(to, &drag->x2, &drag->y2) && ToInt(frame, 1, MaxFrame, &drag->frame) &&
           ToInt(frames, 1, MaxFrame, &drag->frames);
}

bool ToPause(std::string_view text, ScriptedPause* pause) {
    std::string_view frame, seconds;
    return Split(text, ':', &frame, &seconds) && ToInt(frame, 1, MaxFrame, &pause->frame) &&
           ToSeconds(seconds, &pause->seconds);
}

bool ToKey(std::string_view text, ScriptedKey* key) {
    std::string_view name, frame;
    if (!Split(text, '@', &name, &frame) || !ToInt(frame, 1, MaxFrame, &key->frame)) return false;
    // A name that KeyOfName does not know makes the whole value bad, rather than falling back to
    // the default Escape.
    const std::optional<RawInput::Key> named = KeyOfName(name);
    if (named) key->key = *named;
    return named.has_value();
}

// The text may hold "@" itself: the frame follows the last one.
bool ToText(std::string_view text, ScriptedText* typed) {
    // "a@b@7" types "a@b" on frame 7. An '@' at position 0 would leave no text to type, so "@7" is
    // refused.
    const std::size_t at = text.rfind('@');
    if (at == std::string_view::npos || at == 0) return false;
    typed->text = text.substr(0, at);
    return ToInt(text.substr(at + 1), 1, MaxFrame, &typed->frame);
}

bool ToSceneLoad(std::string_view text, ScriptedSceneLoad* load) {
    std::string_view name, frame;
    // Cut at the first '@', unlike typed text: "a@b@7" leaves "b@7" as the frame and fails, so a
    // scene name cannot hold '@'.
    if (!Split(text, '@', &name, &frame) || name.empty()) return false;
    load->name = name;
    return ToInt(frame, 1, MaxFrame, &load->frame);
}

// "yyyy-MM-ddTHH:mm:ss.fff", the milliseconds and a final Z optional.
std::optional<DateTime> ToUtc(std::string_view text) {
    // Only one capital Z is taken off; the time is read as UTC with or without it.
    if (!text.empty() && text.back() == 'Z') text.remove_suffix(1);
    for (const char* format : {"yyyy-MM-ddTHH:mm:ss.fff", "yyyy-MM-ddTHH:mm:ss"})
        if (auto value = DateTime::TryParseExact(text, format, DateTimeKind::Utc)) return value;
    return std::nullopt;
}

// The clock of a run ends at the start time plus its frames and its pauses;
// past 9999-12-31 no date can be shown or saved.
bool RunStaysInCalendar(const AppOptions& options) {
    // Without --now there is no given start time to measure from, so nothing is checked.
    if (!options.now) return true;
    double seconds = 0;
    int lastFrame = options.frames.value_or(0);
    for (const ScriptedPause& pause : options.pauses) {
        seconds += pause.seconds;
        // A pause counts even when it lies past --frames, and the run is taken to reach it. With
        // --frames 300 and --pause-at 600:10 the total is 10 + 600 / 30 = 30 seconds. With neither
        // option the total is 0.
        lastFrame = std::max(lastFrame, pause.frame);
    }
    seconds += lastFrame / static_cast<double>(HeadlessFramesPerSecond);
    const double left = static_cast<double>(DateTime::MaxTicks - options.now->Ticks()) / TimeSpan::TicksPerSecond;
    return seconds <= left;
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    // With argc 0 there is no program name to skip, and the range is empty instead of starting
    // past its end.
    return Parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    AppOptions options;
    using Flag = std::function<void()>;
    using Valued = std::function<bool(std::string_view)>;
    // The handlers hold references to the local options, so both tables must stay within this
    // call.
    const std::map<std::string_view, Flag> flags = {
        {"--headless", [&] { options.headless = true; }},
        {"--offline", [&] { options.offline = true; }},
        {"--log", [&] { options.log = true; }},
        {"--help", [&] { options.help = true; }},
        {"-h", [&] { options.help = true; }},
    };
    // A handler returns false for a bad value. emplace and emplace_back create the slot before the
    // text is parsed, so a bad value leaves a default entry behind, which the error return drops
    // with the rest. Given twice, a single-valued option keeps the later value, while the list
    // options collect both.
    const std::map<std::string_view, Valued> valued = {
        {"--frames", [&](std::string_view v) { return ToInt(v, 1, MaxFrame, &options.frames.emplace()); }},
        {"--screenshot", [&](std::string_view v) { options.screenshot = v; return !v.empty(); }},
        {"--screenshot-at",
         [&](std::string_view v) { return ToInt(v, 1, MaxFrame, &options.screenshotAt.emplace_back()); }},
        {"--data-dir", [&](std::string_view v) { options.dataDir = v; return !v.empty(); }},
        {"--now", [&](std::string_view v) { return (options.now = ToUtc(v)).has_value(); }},
        {"--language", [&](std::string_view v) { options.language = v; return !v.empty(); }},
        {"--app-server", [&](std::string_view v) { options.appServer = v; return IsWebAddress(v); }},
        {"--pause-at", [&](std::string_view v) { return ToPause(v, &options.pauses.emplace_back()); }},
        {"--tap", [&](std::string_view v) { return ToTap(v, &options.taps.emplace_back()); }},
        {"--drag", [&](std::string_view v) { return ToDrag(v, &options.drags.emplace_back()); }},
        {"--key", [&](std::string_view v) { return ToKey(v, &options.keys.emplace_back()); }},
        {"--type", [&](std::string_view v) { return ToText(v, &options.texts.emplace_back()); }},
        {"--gift", [&](std::string_view v) { options.gift = v; return !v.empty(); }},
        {"--random-seed", [&](std::string_view v) { return ToInt(v, 0, INT_MAX, &options.randomSeed.emplace()); }},
        {"--load-scene", [&](std::string_view v) { return ToSceneLoad(v, &options.sceneLoads.emplace_back()); }},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (const auto flag = flags.find(name); flag != flags.end()) {
            flag->second();
            continue;
        }
        const auto option = valued.find(name);
        if (option == valued.end()) return {std::nullopt, "unknown option " + name};
        if (i + 1 == arguments.size()) return {std::nullopt, name + " needs a value"};
        // The next argument is taken as the value whatever it looks like: "--data-dir --log" names
        // a folder "--log" and does not turn the log on.
        const std::string& value = arguments[++i];
        if (!option->second(value)) return {std::nullopt, "bad value for " + name + ": " + value};
    }

    // Help skips the checks between options below, but an unknown option or bad value anywhere in
    // the list has already failed in the loop.
    if (options.help) return {options, {}};
    if (!options.screenshotAt.empty() && options.screenshot.empty())
        return {std::nullopt, "--screenshot-at needs --screenshot"};
    // Without --frames the end of the run is not known here; AppRunner::Run then reports a picture
    // whose frame was never reached.
    if (options.frames && std::any_of(options.screenshotAt.begin(), options.screenshotAt.end(),
                                      [&](int frame) { return frame > *options.frames; }))
        return {std::nullopt, "--screenshot-at is after the last frame"};
    // A scripted pause works by advancing the ManualClock, which only headless runs get.
    if (!options.pauses.empty() && !options.headless) return {std::nullopt, "--pause-at needs --headless"};
    if (!RunStaysInCalendar(options)) return {std::nullopt, "the run would pass the end of the calendar (9999-12-31)"};
    return {options, {}};
}

// This text is written by hand apart from the tables in Parse, so a new option has to be added in
// both places.
std::string CommandLine::Usage(std::string_view program) {
    return "usage: " + std::string(program) +
           " [options]\n"
           "  --headless                       no window: dummy video driver, software renderer, 1/30 s per frame\n"
           "  --frames N                       quit after N frames\n"
           "  --screenshot FILE                write a PNG of the last frame (or of --screenshot-at)\n"
           "  --screenshot-at FRAME            a frame to capture (frames count from 1); repeatable: with\n"
           "                                   several, each goes to FILE with its number (shot-40.png)\n"
           "  --data-dir DIR                   the persistent data folder\n"
           "  --now YYYY-MM-DDTHH:MM:SS[.fff]  the device clock's UTC time at start\n"
           "  --language CODE                  the device language (ja, ko-KR, zh_TW, ...)\n"
           "  --offline                        no network reachability\n"
           "  --app-server URL                 the game server's base address (the time service at URL timestr),\n"
           "                                   unless the settings file names one\n"
           "  --log                            print the diagnostic log\n"
           "  --pause-at FRAME:SECONDS         headless: go to the background before FRAME for SECONDS\n"
           "  --tap X,Y@FRAME                  scripted tap at window point X,Y\n"
           "  --drag X1,Y1:X2,Y2@FRAME+FRAMES  scripted drag lasting FRAMES frames\n"
           "  --key NAME@FRAME                 scripted key, down on FRAME and up on the next; Escape is\n"
           "                                   the back key (also Return, Backspace, Tab, Delete, Left,\n"
           "                                   Right, Up, Down, Home, End)\n"
           "  --type TEXT@FRAME                scripted text input into the focused field on FRAME\n"
           "  --gift LINK                      open a gift link (the whole link or its token) at start\n"
           "  --random-seed N                  draw the same random numbers on every run\n"
           "  --load-scene NAME@FRAME          go to the named scene on that frame\n"
           "  --help                           this text\n";
}

}  // namespace engine
