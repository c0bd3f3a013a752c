/*
 * Turns JSON text into a mesh animation asset, or into an error message and nothing else. Read
 * checks the size, parses the text and hands the root object to Parse, which fills the texture
 * names, modules, frames, sprites and actions in turn. The small functions before Parse fetch one
 * typed value each and throw Refused with the path of the bad entry, which Read turns into the
 * asset's error. Ids are not checked against the lists they point into, so users of the data must
 * cope with an id that matches nothing.
 */
#include "game/creatures/anim/XmlAnimeDataReader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace LocalApplication {

namespace {

using nlohmann::json;

// The reader's own fault, caught at its boundary.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives a shared null value for a missing key, so callers treat a missing field and an explicit
// null alike. The result is a reference, either to that static null or into the parsed tree, so it
// must not outlive the tree.
const json& Field(const json& object, const char* name) {
    static const json none;
    auto it = object.find(name);
    return it == object.end() ? none : *it;
}

// A missing or null list becomes a shared empty one, so callers can loop without a test. The
// length is checked here, before any element is read, and a list of exactly kMaxEntries still
// passes.
const json& List(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name);
    static const json empty = json::array();
    if (value.is_null()) return empty;
    if (!value.is_array()) throw Refused(where + "." + name + " is not a list");
    if (value.size() > XmlAnimeDataReader::kMaxEntries) throw Refused(where + "." + name + " is too long");
    return value;
}

// The range is tested on the double, before narrowing, so the float handed on is finite and at
// most ten million in size, either side of zero.
float Number(const json& value, const std::string& where) {
    if (!value.is_number()) throw Refused(where + " is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > 1e7) throw Refused(where + " is out of range");
    return static_cast<float>(number);
}

// Missing gives 0. A number written as 3.0 is refused, because the parser stores it as floating
// point. Negative values down to -kMaxDuration pass, so a caller that needs a positive range must
// test the sign itself, as Parse does for durations.
int Integer(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name);
    if (value.is_null()) return 0;
    if (!value.is_number_integer()) throw Refused(where + "." + name + " is not a whole number");
    const auto number = value.get<long long>();
    if (number < -XmlAnimeDataReader::kMaxDuration || number > XmlAnimeDataReader::kMaxDuration) {
        throw Refused(where + "." + name + " is out of range");
    }
    return static_cast<int>(number);
}

// The result has exactly count entries, zeros when the field is missing, which is what lets RectOf
// and VectorOf index it without a check. A list that is too short or too long is refused, not
// padded or cut.
std::vector<float> Numbers(const json& object, const char* name, size_t count, const std::string& where) {
    const json& value = Field(object, name);
    if (value.is_null()) return std::vector<float>(count, 0.0f);
    if (!value.is_array() || value.size() != count) {
        throw Refused(where + "." + name + " needs " + std::to_string(count) + " numbers");
    }
    std::vector<float> numbers;
    for (size_t i = 0; i < count; ++i) numbers.push_back(Number(value[i], where + "." + name));
    return numbers;
}

engine::Rect RectOf(const json& object, const char* name, const std::string& where) {
    const auto n = Numbers(object, name, 4, where);
    return {n[0], n[1], n[2], n[3]};
}

// For a rectangle that is itself a list element. Unlike RectOf it has no default: a null element
// is refused, since dropping or zeroing it would hide a mistake in a list whose positions serve as
// module ids.
engine::Rect RectValue(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 4) throw Refused(where + " needs 4 numbers");
    return {Number(value[0], where), Number(value[1], where), Number(value[2], where), Number(value[3], where)};
}

engine::Vector2 VectorOf(const json& object, const char* name, const std::string& where) {
    const auto n = Numbers(object, name, 2, where);
    return {n[0], n[1]};
}

std::string Text(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name);
    if (value.is_null()) return {};
    if (!value.is_string()) throw Refused(where + "." + name + " is not text");
    return value.get<std::string>();
}

void RequireObject(const json& value, const std::string& where) {
    if (!value.is_object()) throw Refused(where + " is not an object");
}

// Throws Refused at the first fault. The texture names go straight into the caller's list as they
// are read, so after a throw that list may be partly filled and the caller has to clear it.
XmlAnimeData Parse(const json& root, std::vector<std::string>& textures) {
    RequireObject(root, "the asset");
    XmlAnimeData data;
    for (const json& name : List(root, "textures", "asset")) {
        if (!name.is_string()) throw Refused("asset.textures holds a name that is not text");
        textures.push_back(name.get<std::string>());
    }
    const json& modules = List(root, "modules", "asset");
    for (size_t i = 0; i < modules.size(); ++i) {
        const std::string where = "modules[" + std::to_string(i) + "]";
        RequireObject(modules[i], where);
        AnimeModuleData module;
        for (const json& rect : List(modules[i], "rects", where)) module.rects.push_back(RectValue(rect, where + ".rects"));
        data.modules.push_back(std::move(module));
    }
    const json& frames = List(root, "frames", "asset");
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string where = "frames[" + std::to_string(i) + "]";
        RequireObject(frames[i], where);
        AnimeFrameData frame;
        frame.name = Text(frames[i], "name", where);
        // A sprite id that is too large or negative does not refuse the asset, unlike the fields
        // read through Integer. It is stored as -1, so 3000000000 becomes -1 instead of wrapping
        // into some valid id, and the entry keeps its place in the list.
        for (const json& id : List(frames[i], "spriteIds", where)) {
            if (!id.is_number_integer()) throw Refused(where + ".spriteIds holds a value that is not a whole number");
            const auto value = id.get<long long>();
            // Ids out of range are skipped when drawn; only keep them in int range.
            frame.spriteIds.push_back(value < 0 || value > XmlAnimeDataReader::kMaxDuration ? -1 : static_cast<int>(value));
        }
        frame.collider = RectOf(frames[i], "collider", where);
        frame.attack = RectOf(frames[i], "attack", where);
        data.frames.push_back(std::move(frame));
    }
    const json& sprites = List(root, "sprites", "asset");
    for (size_t i = 0; i < sprites.size(); ++i) {
        const std::string where = "sprites[" + std::to_string(i) + "]";
        RequireObject(sprites[i], where);
        AnimeSpriteData sprite;
        sprite.imageId = Integer(sprites[i], "imageId", where);
        sprite.moduleId = Integer(sprites[i], "moduleId", where);
        sprite.position = VectorOf(sprites[i], "position", where);
        sprite.invertFlags = Integer(sprites[i], "invertFlags", where);
        data.sprites.push_back(sprite);
    }
    const json& actions = List(root, "actions", "asset");
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string where = "actions[" + std::to_string(i) + "]";
        RequireObject(actions[i], where);
        AnimeActionData action;
        action.name = Text(actions[i], "name", where);
        action.initial = VectorOf(actions[i], "initial", where);
        action.acceleration = VectorOf(actions[i], "acceleration", where);
        const json& sequences = List(actions[i], "sequences", where);
        // Summed over the whole action and checked after each sequence. Durations of 1000000 and
        // 48576 add up to 1048576, exactly kMaxDuration, and pass; one more tick is refused.
        // Doubled for ping-pong, the limit is 2097152, well inside int.
        long long total = 0;
        for (size_t k = 0; k < sequences.size(); ++k) {
            const std::string at = where + ".sequences[" + std::to_string(k) + "]";
            RequireObject(sequences[k], at);
            AnimeSequenceData sequence;
            sequence.duration = Integer(sequences[k], "duration", at);
            sequence.frameId = Integer(sequences[k], "frameId", at);
            if (sequence.duration < 0) throw Refused(at + ".duration is negative");
            total += sequence.duration;
            // Ping-pong doubles the length: keep that in int range too.
            if (total > XmlAnimeDataReader::kMaxDuration) throw Refused(where + " lasts too long");
            action.sequences.push_back(sequence);
        }
        data.actions.push_back(std::move(action));
    }
    return data;
}

}  // namespace

XmlAnimeAsset XmlAnimeDataReader::Read(std::string_view text) {
    XmlAnimeAsset asset;
    if (text.size() > kMaxTextBytes) {
        asset.error = "the asset is too large";
        return asset;
    }
    // The last argument turns parser exceptions off, so malformed text comes back as a discarded
    // value, tested next, instead of an exception that the catch for Refused would miss.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        asset.error = "not JSON";
        return asset;
    }
    try {
        // The data pointer is set after Parse has returned, so a refusal leaves it null and no
        // half-read asset gets out. Clearing the textures in the handler does the same for the
        // names already collected.
        auto data = std::make_shared<XmlAnimeData>(Parse(root, asset.textures));
        asset.data = std::move(data);
    } catch (const Refused& refused) {
        asset.error = refused.what();
        asset.textures.clear();
    }
    return asset;
}

}  // namespace LocalApplication
