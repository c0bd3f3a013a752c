/*
 * Turns the sprite catalogue into atlas specs by layering fields from general to specific. Plan
 * first settles which image names exist, then builds a SpriteSpec for each and sorts it into the
 * default atlas or both language atlases, and finally adds the named atlases. ApplyFields does the
 * layering: it writes just the fields present in one JSON object, so a later call overrides an
 * earlier one. Problems go to errors while planning continues.
 */
#include "tools/bundles/SpriteCatalogue.h"

#include <set>

namespace LocalApplication {
namespace {

using nlohmann::json;

// Checks length and types up front, so that callers can index the array and convert its items
// directly.
bool Numbers(const json& j, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (const auto& v : j) {
        if (!v.is_number()) return false;
    }
    return true;
}

bool Matches(const json& rule, const std::string& name) {
    // A rule with a name is decided by it alone, even if it has a prefix as well.
    if (rule.contains("name")) return rule["name"].is_string() && rule["name"].get<std::string>() == name;
    if (rule.contains("prefix")) {
        // rfind from position 0 is a starts-with test: prefix "icon" matches "icon107", and an
        // empty prefix matches every name.
        return rule["prefix"].is_string() && name.rfind(rule["prefix"].get<std::string>(), 0) == 0;
    }
    return false;
}

}  // namespace

// Unknown keys are ignored, which lets callers pass whole rules or atlas objects. A bad value is
// reported and the spec keeps what the previous layer set. Set spriteSpec.name first, as the
// messages begin with it.
void SpriteCatalogue::ApplyFields(const json& j, SpriteSpec& spriteSpec, std::vector<std::string>& errors) {
    if (!j.is_object()) {
        errors.push_back(spriteSpec.name + ": fields must be an object");
        return;
    }
    if (j.contains("size")) {
        // Fractions are cut off before the test: 0.5 becomes 0 and is refused, 64.9 is stored as
        // 64.
        if (Numbers(j["size"], 2) && j["size"][0].get<int>() > 0 && j["size"][1].get<int>() > 0) {
            spriteSpec.width = j["size"][0].get<int>();
            spriteSpec.height = j["size"][1].get<int>();
        } else {
            errors.push_back(spriteSpec.name + ": size must be two positive numbers");
        }
    }
    if (j.contains("scale")) {
        if (j["scale"].is_number() && j["scale"].get<float>() > 0.0f && j["scale"].get<float>() <= 4.0f) {
            spriteSpec.scale = j["scale"].get<float>();
        } else {
            errors.push_back(spriteSpec.name + ": scale must be in (0, 4]");
        }
    }
    if (j.contains("pixelsPerUnit")) {
        const auto& ppu = j["pixelsPerUnit"];
        if (ppu.is_number() && ppu.get<float>() > 0.0f && ppu.get<float>() <= 10000.0f) {
            spriteSpec.pixelsPerUnit = ppu.get<float>();
        } else {
            errors.push_back(spriteSpec.name + ": pixelsPerUnit must be in (0, 10000]");
        }
    }
    if (j.contains("pivot")) {
        if (Numbers(j["pivot"], 2)) {
            spriteSpec.pivot = {j["pivot"][0].get<float>(), j["pivot"][1].get<float>()};
        } else {
            errors.push_back(spriteSpec.name + ": pivot must be two numbers");
        }
    }
    if (j.contains("border")) {
        if (Numbers(j["border"], 4)) {
            const auto& b = j["border"];
            // The order is left, bottom, right, top in x, y, z, w.
            spriteSpec.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        } else {
            errors.push_back(spriteSpec.name + ": border must be four numbers (left, bottom, right, top)");
        }
    }
    // Tests the merged spec after each layer, not just the fields given now. Borders of 40 left
    // and 40 right need 80, so on a width of 64 they are reported, even if a later layer widens
    // the sprite. The values stay in the spec.
    if (spriteSpec.border.x + spriteSpec.border.z > spriteSpec.width || spriteSpec.border.y + spriteSpec.border.w > spriteSpec.height) {
        errors.push_back(spriteSpec.name + ": borders are wider than the sprite");
    }
}

std::vector<AtlasSpec> SpriteCatalogue::Plan(const json& catalogue, const std::vector<std::string>& codeNames,
                                             std::vector<std::string>& errors) {
    // The default atlas holds the names the code knows and the names the
    // tables build at run time (item icons and the like), listed as extras.
    std::vector<std::string> imageNames = codeNames;
    // known answers whether a name exists; imageNames keeps the order in which sprites are
    // planned.
    std::set<std::string> known(imageNames.begin(), imageNames.end());
    for (const auto& n : catalogue.value("extraSprites", json::array())) {
        if (!n.is_string()) {
            errors.push_back("extraSprites: names must be text");
        } else if (!known.insert(n.get<std::string>()).second) {
            // An extra sprite may repeat neither a code name nor an earlier extra.
            errors.push_back("extraSprites: \"" + n.get<std::string>() + "\" is listed already");
        } else {
            imageNames.push_back(n.get<std::string>());
        }
    }
    std::set<std::string> language;
    for (const auto& n : catalogue.value("language", json::array())) {
        // An entry that is no text becomes an empty name and is caught by the same check as an
        // unknown one.
        const std::string name = n.is_string() ? n.get<std::string>() : std::string();
        if (!known.count(name)) errors.push_back("language sprite \"" + name + "\" is neither an ImageId name nor an extra sprite");
        language.insert(name);
    }
    // Held in a named value because items() refers to the object it walks and would outlive a
    // temporary.
    const json overrides = catalogue.value("sprites", json::object());
    for (const auto& [name, fields] : overrides.items()) {
        if (!known.count(name)) errors.push_back("sprite \"" + name + "\" is neither an ImageId name nor an extra sprite");
    }
    const json rules = catalogue.value("rules", json::array());
    const json defaults = catalogue.value("default", json::object());

    AtlasSpec main{kDefaultAtlas, {}};
    AtlasSpec ja{kLanguageAtlases[0], {}};
    AtlasSpec en{kLanguageAtlases[1], {}};
    for (const auto& name : imageNames) {
        SpriteSpec spriteSpec;
        spriteSpec.name = name;
        // The layers are the defaults, then at most one rule, then the sprite's own entry.
        ApplyFields(defaults, spriteSpec, errors);
        for (const auto& rule : rules) {
            if (Matches(rule, name)) {
                ApplyFields(rule, spriteSpec, errors);
                // The first matching rule wins, so a narrow prefix has to stand before a broader
                // one in the list.
                break;
            }
        }
        if (overrides.contains(name)) ApplyFields(overrides[name], spriteSpec, errors);
        if (language.count(name)) {
            // Both languages get the same spec under the same name, and the default atlas does
            // without it.
            ja.sprites.push_back(spriteSpec);
            en.sprites.push_back(spriteSpec);
        } else {
            main.sprites.push_back(spriteSpec);
        }
    }
    std::vector<AtlasSpec> atlases{std::move(main), std::move(ja), std::move(en)};

    const json named = catalogue.value("atlases", json::object());
    for (const auto& [atlasName, atlas] : named.items()) {
        // Despite its name, this spriteSpec is the atlas being filled; the single sprite is called
        // sprite. The set is new for each atlas, so two atlases may share a sprite name.
        AtlasSpec spriteSpec{atlasName, {}};
        std::set<std::string> listed;
        for (const auto& n : atlas.value("sprites", json::array())) {
            // A sprite is its name, or an object with its name and the fields
            // it does not share with the rest of the atlas.
            const json* own = n.is_object() ? &n : nullptr;
            const json name = own ? n.value("name", json()) : n;
            SpriteSpec sprite;
            sprite.name = name.is_string() ? name.get<std::string>() : std::string();
            // Also catches an object without a name, whose null was turned into empty text above.
            if (sprite.name.empty()) {
                errors.push_back("atlas " + atlasName + ": sprite names must be text");
                continue;
            }
            if (!listed.insert(sprite.name).second) {
                errors.push_back("atlas " + atlasName + ": sprite \"" + sprite.name + "\" is listed twice");
                continue;
            }
            // Rules and the "sprites" overrides play no part here: the defaults come first, then
            // the atlas's shared fields, then the sprite's own.
            ApplyFields(defaults, sprite, errors);
            ApplyFields(atlas, sprite, errors);
            if (own) ApplyFields(*own, sprite, errors);
            spriteSpec.sprites.push_back(sprite);
        }
        atlases.push_back(std::move(spriteSpec));
    }
    return atlases;
}

}  // namespace LocalApplication
