/*
 * Turns JSON text into an immutable AnimData in two stages: cheap checks on the raw text, then a
 * walk over the parsed tree that copies the values out. The walk has a fixed order because names
 * become indices as they are read: cell maps come first, parts look up their map and cell, and
 * clips look up parts. Helpers hand down a path such as parts[2].cell; the first fault throws with
 * that path, drops the half-built figure and leaves Read as an error string.
 */
#include "engine/anim/AnimDataReader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Every fault becomes one of these, caught in Read.
struct BadFigure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it can end a function that must return a value, as in CellMapIndex, without a
// dummy return after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw BadFigure(where + ": " + what); }

// The parser itself does not bound nesting; a quick scan does, before any
// tree is built.
bool NestingWithin(std::string_view text, int limit) {
    // Counts open brackets outside strings. With a limit of 2, [[1]] passes, while [[[1]]] fails
    // at the third bracket.
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash covers just the one character after it, so an escaped quote does not end
            // the string and brackets behind it still count as text.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The result refers into the parsed tree and lives only as long as root in Read. Callers test for
// an object first; on another kind of value find would merely report the key as missing and the
// error would mislead.
const json& Field(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(where, std::string("missing \"") + key + "\"");
    return *it;
}

float Number(const json& v, const std::string& where) {
    if (!v.is_number()) Fail(where, "not a number");
    const double d = v.get<double>();
    // Tested while still a double: 1e9 lies well within float's range, so the narrowing below
    // cannot overflow to infinity.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) Fail(where, "number out of range");
    return static_cast<float>(d);
}

int Integer(const json& v, int lo, int hi, const std::string& where) {
    if (!v.is_number_integer()) Fail(where, "not a whole number");
    // Compared as a double because a JSON integer may be too large for int or even for int64; such
    // a value is refused before the casts below could wrap it into range.
    const double i = v.get<double>();
    if (i < lo || i > hi) Fail(where, "out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v.get<std::int64_t>());
}

std::string Name(const json& v, const std::string& where) {
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) Fail(where, "not a name");
    return v.get<std::string>();
}

Vector2 Pair(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2) Fail(where, "not a pair of numbers");
    return Vector2(Number(v[0], where), Number(v[1], where));
}

// Checks the count before the caller copies an entry, so each list in the figure stays within its
// limit.
const json& List(const json& v, std::size_t max, const std::string& where) {
    if (!v.is_array()) Fail(where, "not a list");
    if (v.size() > max) Fail(where, "more than " + std::to_string(max) + " entries");
    return v;
}

AnimCell ReadCell(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    AnimCell c;
    c.name = Name(Field(j, "name", where), where + ".name");
    const json& uv = Field(j, "uv", where);
    if (!uv.is_array() || uv.size() != 4) Fail(where + ".uv", "not four numbers");
    // The order is left, bottom, right, top: [0, 0.5, 0.25, 1] gives uvMin (0, 0.5) and uvMax
    // (0.25, 1).
    c.uvMin = Vector2(Number(uv[0], where), Number(uv[1], where));
    c.uvMax = Vector2(Number(uv[2], where), Number(uv[3], where));
    for (float f : {c.uvMin.x, c.uvMin.y, c.uvMax.x, c.uvMax.y}) {
        if (f < 0.0f || f > 1.0f) Fail(where + ".uv", "outside 0..1");
    }
    c.size = Pair(Field(j, "size", where), where + ".size");
    // The contains test is required, not just tidy: indexing a const json object with an absent
    // key is undefined in this library. The same goes for the optional fields read further down.
    if (j.contains("pivot")) c.pivot = Pair(j["pivot"], where + ".pivot");
    return c;
}

AnimCellMap ReadCellMap(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    AnimCellMap m;
    m.name = Name(Field(j, "name", where), where + ".name");
    m.texture = Name(Field(j, "texture", where), where + ".texture");
    const json& cells = List(Field(j, "cells", where), AnimDataReader::kMaxCells, where + ".cells");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        m.cells.push_back(ReadCell(cells[i], where + ".cells[" + std::to_string(i) + "]"));
    }
    return m;
}

// Returns the first map of that name, so if two maps share a name, parts can only refer to the
// earlier one.
int CellMapIndex(const AnimData& d, const json& v, const std::string& where) {
    const std::string name = Name(v, where);
    for (std::size_t i = 0; i < d.cellMaps.size(); ++i) {
        if (d.cellMaps[i].name == name) return static_cast<int>(i);
    }
    Fail(where, "no cell map \"" + name + "\"");
}

// null names no cell.
int CellIndex(const AnimCellMap& map, const json& v, const std::string& where) {
    if (v.is_null()) return -1;
    const int cell = map.FindCell(Name(v, where));
    if (cell < 0) Fail(where, "no cell \"" + v.get<std::string>() + "\" in \"" + map.name + "\"");
    return cell;
}

AnimPart ReadPart(const AnimData& d, const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    AnimPart p;
    p.name = Name(Field(j, "name", where), where + ".name");
    // d holds only the parts read before this one, so the part cannot clash with itself. Unique
    // names let a clip's track identify its part without doubt.
    if (d.FindPart(p.name) >= 0) Fail(where, "part \"" + p.name + "\" named twice");
    // The map must be settled before the cell, since the cell's name is looked up inside it. A
    // part that gives no map uses index 0, which is why the cell branch first demands that at
    // least one map exists.
    if (j.contains("cellMap")) p.cellMap = CellMapIndex(d, j["cellMap"], where + ".cellMap");
    if (j.contains("cell")) {
        if (d.cellMaps.empty()) Fail(where + ".cell", "the figure has no cell maps");
        p.cell = CellIndex(d.cellMaps[static_cast<std::size_t>(p.cellMap)], j["cell"], where + ".cell");
    }
    if (j.contains("position")) p.position = Pair(j["position"], where + ".position");
    if (j.contains("rotation")) p.rotation = Number(j["rotation"], where + ".rotation");
    if (j.contains("scale")) p.scale = Pair(j["scale"], where + ".scale");
    if (j.contains("alpha")) p.alpha = Number(j["alpha"], where + ".alpha");
    return p;
}

// Reads one optional channel of a track; an absent key gives an empty channel. readValue converts
// the "v" field and receives its path for errors, so pairs, numbers and cell names share this
// loop.
template <typename T, typename ReadValue>
AnimChannel<T> ReadChannel(const json& track, const char* key, const AnimClip& clip, const std::string& where,
                           ReadValue readValue) {
    AnimChannel<T> keys;
    auto it = track.find(key);
    if (it == track.end()) return keys;
    const std::string at = where + "." + key;
    const json& list = List(*it, AnimDataReader::kMaxKeys, at);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string k = at + "[" + std::to_string(i) + "]";
        const json& kj = list[i];
        if (!kj.is_object()) Fail(k, "not an object");
        AnimKey<T> key;
        // Frames are on the clip's own scale, not counted from its start: with "frames" [10, 20],
        // f runs from 10 to 20.
        key.frame = Integer(Field(kj, "f", k), clip.firstFrame, clip.lastFrame, k + ".f");
        key.value = readValue(Field(kj, "v", k), k + ".v");
        if (kj.contains("step")) {
            if (!kj["step"].is_boolean()) Fail(k + ".step", "not true or false");
            key.step = kj["step"].get<bool>();
        }
        // Strictly rising, so 5 followed by 5 fails just as 5 followed by 4 does. This gives the
        // sorted order AnimChannel promises and keeps neighbouring keys at least one frame apart.
        if (!keys.empty() && key.frame <= keys.back().frame) Fail(k, "frames must rise");
        keys.push_back(key);
    }
    return keys;
}

AnimClip ReadClip(const AnimData& d, const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    AnimClip c;
    c.name = Name(Field(j, "name", where), where + ".name");
    const json& frames = Field(j, "frames", where);
    if (!frames.is_array() || frames.size() != 2) Fail(where + ".frames", "not [first, last]");
    c.firstFrame = Integer(frames[0], 0, AnimDataReader::kMaxFrame, where + ".frames");
    // Taking firstFrame as the lower bound keeps frameCount() at 1 or more, which AnimPlayer
    // relies on when it clamps to the last frame and divides by the length.
    c.lastFrame = Integer(frames[1], c.firstFrame, AnimDataReader::kMaxFrame, where + ".frames");
    if (!j.contains("tracks")) return c;
    const json& tracks = List(j["tracks"], d.parts.size(), where + ".tracks");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::string at = where + ".tracks[" + std::to_string(i) + "]";
        const json& tj = tracks[i];
        if (!tj.is_object()) Fail(at, "not an object");
        AnimPartTrack t;
        const std::string partName = Name(Field(tj, "part", at), at + ".part");
        t.part = d.FindPart(partName);
        if (t.part < 0) Fail(at + ".part", "no part \"" + partName + "\"");
        const AnimPart& part = d.parts[static_cast<std::size_t>(t.part)];
        t.position = ReadChannel<Vector2>(tj, "position", c, at, Pair);
        t.rotation = ReadChannel<float>(tj, "rotation", c, at, Number);
        t.scale = ReadChannel<Vector2>(tj, "scale", c, at, Pair);
        t.alpha = ReadChannel<float>(tj, "alpha", c, at, Number);
        // Must come before the channel is read, because the lambda below indexes cellMaps without
        // a check of its own.
        if (tj.contains("cell") && d.cellMaps.empty()) Fail(at + ".cell", "the figure has no cell maps");
        t.cell = ReadChannel<int>(tj, "cell", c, at, [&](const json& v, const std::string& w) {
            // Names resolve in the map of the part's rest pose, so a track can change the cell but
            // not the map.
            return CellIndex(d.cellMaps[static_cast<std::size_t>(part.cellMap)], v, w);
        });
        // Overrides whatever "step" the file gave: the values are indices, and blending from 2 to
        // 6 would pass through unrelated cells.
        for (auto& k : t.cell) k.step = true;
        c.tracks.push_back(std::move(t));
    }
    return c;
}

AnimData ReadFigure(const json& root) {
    if (!root.is_object()) Fail("figure", "not an object");
    AnimData d;
    if (root.contains("fps")) {
        d.framesPerSecond = Number(root["fps"], "fps");
        // Tested after narrowing to float, so a tiny positive number that rounds to zero is
        // refused as well.
        if (!(d.framesPerSecond > 0.0f) || d.framesPerSecond > AnimDataReader::kMaxFramesPerSecond) {
            Fail("fps", "out of range");
        }
    }
    if (root.contains("cellMaps")) {
        const json& maps = List(root["cellMaps"], AnimDataReader::kMaxCellMaps, "cellMaps");
        for (std::size_t i = 0; i < maps.size(); ++i) {
            d.cellMaps.push_back(ReadCellMap(maps[i], "cellMaps[" + std::to_string(i) + "]"));
        }
    }
    const json& parts = List(Field(root, "parts", "figure"), AnimDataReader::kMaxParts, "parts");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        d.parts.push_back(ReadPart(d, parts[i], "parts[" + std::to_string(i) + "]"));
    }
    if (root.contains("animations")) {
        const json& clips = List(root["animations"], AnimDataReader::kMaxAnimations, "animations");
        for (std::size_t i = 0; i < clips.size(); ++i) {
            d.animations.push_back(ReadClip(d, clips[i], "animations[" + std::to_string(i) + "]"));
        }
    }
    return d;
}

}  // namespace

// The checks run from cheap to costly: length, then nesting, then the parse. A text of exactly
// kMaxBytes is still accepted.
AnimReadResult AnimDataReader::Read(std::string_view text) {
    if (text.size() > kMaxBytes) return {nullptr, "figure: larger than " + std::to_string(kMaxBytes) + " bytes"};
    if (!NestingWithin(text, kMaxDepth)) return {nullptr, "figure: nested too deeply"};
    // The last argument turns parser exceptions off; malformed text then yields a discarded value,
    // which is why this call can stand outside the try block.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return {nullptr, "figure: not JSON"};
    try {
        return {std::make_shared<const AnimData>(ReadFigure(root)), {}};
    } catch (const BadFigure& e) {
        return {nullptr, e.what()};
    } catch (const json::exception& e) {
        // Covers errors the library raises itself during the walk, so they too end as a result
        // with null data.
        return {nullptr, std::string("figure: ") + e.what()};
    }
}

}  // namespace engine
