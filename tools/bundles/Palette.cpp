/*
 * Loads the named colours and substitutes them into SVG text. Load checks the whole file and gives
 * a Palette only if no entry failed. Expand then walks a source once from left to right, copying
 * comments untouched, resolving "@" names through Lookup and reporting colours written out by
 * hand. Errors do not stop Expand: it returns the full text with the offending parts left in
 * place.
 */
#include "tools/bundles/Palette.h"

#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

namespace LocalApplication {
namespace {

// The long form is required here: "#abc" is refused.
bool IsHexColour(const std::string& value) {
    if (value.size() != 7 || value[0] != '#') return false;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
    }
    return true;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

// "#abc" or "#aabbcc" standing as a value (after a quote or a colon) and not
// an id reference such as href="#part".
bool IsFreeHexAt(const std::string& text, std::size_t hash) {
    // The caller has already found a '#' at hash; end stops after the run of hex digits.
    std::size_t end = hash + 1;
    while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
    const std::size_t digits = end - hash - 1;
    // A name character after the digits means a longer word: "#add-on" is an id, although "add" is
    // valid hex.
    if ((digits != 3 && digits != 6) || (end < text.size() && IsNameChar(text[end]))) return false;
    std::size_t before = hash;
    while (before > 0 && text[before - 1] == ' ') --before;
    if (before == 0) return false;
    const char c = text[before - 1];
    if (c == ':') return true;
    if (c != '"' && c != '\'') return false;
    // The quote must follow '=' directly, which leaves out quoted text that is no attribute value.
    if (before < 2 || text[before - 2] != '=') return false;
    std::size_t nameEnd = before - 2;
    std::size_t nameStart = nameEnd;
    while (nameStart > 0 && (IsNameChar(text[nameStart - 1]) || text[nameStart - 1] == ':')) --nameStart;
    // For fill="#abc" this is "fill", a colour. The scan accepts ':' as well, so that xlink:href
    // is read whole and recognised as a reference.
    const std::string attribute = text.substr(nameStart, nameEnd - nameStart);
    return attribute != "href" && attribute != "xlink:href";
}

}  // namespace

std::optional<Palette> Palette::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file.string() + ": the palette is missing");
        return std::nullopt;
    }
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(file.string() + ": the palette must be a JSON object of names to \"#rrggbb\"");
        return std::nullopt;
    }
    std::map<std::string, std::string> colours;
    // Failures are collected rather than returned at once, so one run names all bad entries.
    bool ok = true;
    for (const auto& [name, value] : j.items()) {
        if (!value.is_string() || !IsHexColour(value.get<std::string>())) {
            errors.push_back(file.string() + ": \"" + name + "\" is not a \"#rrggbb\" colour");
            ok = false;
            continue;
        }
        colours[name] = value.get<std::string>();
    }
    for (const auto& [name, value] : colours) {
        const bool variant = name.ends_with("-light") || name.ends_with("-dark");
        // The two tests differ when exactly one shade exists: "red" with "red-light" but no
        // "red-dark" is an error.
        if (!variant && (colours.count(name + "-light") != 0) != (colours.count(name + "-dark") != 0)) {
            errors.push_back(file.string() + ": \"" + name + "\" needs both -light and -dark, or neither");
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return Palette(std::move(colours));
}

// Slots go before palette entries of the same name. With petal set to red, "petal-light" is no
// slot itself, but without "-light" it leaves "petal", and the result is the colour of
// "red-light".
std::optional<std::string> Palette::Lookup(const std::string& name, const Slots& slots) const {
    for (const char* suffix : {"", "-light", "-dark"}) {
        const std::string s = suffix;
        // Something must remain before the suffix, or the slot name would be empty.
        if (name.size() <= s.size() || !name.ends_with(s)) continue;
        auto slot = slots.find(name.substr(0, name.size() - s.size()));
        if (slot == slots.end()) continue;
        auto it = colours_.find(slot->second + s);
        if (it != colours_.end()) return it->second;
    }
    // Reached when no slot gave a colour; the name is then looked up as written.
    auto it = colours_.find(name);
    if (it != colours_.end()) return it->second;
    return std::nullopt;
}

std::string Palette::Expand(const std::string& svg, const Slots& slots, const std::string& where,
                            std::vector<std::string>& errors) const {
    std::string out;
    out.reserve(svg.size());
    std::size_t i = 0;
    while (i < svg.size()) {
        if (svg.compare(i, 4, "<!--") == 0) {
            const std::size_t close = svg.find("-->", i + 4);
            // An unclosed comment runs to the end of the text.
            const std::size_t end = close == std::string::npos ? svg.size() : close + 3;
            out.append(svg, i, end - i);
            i = end;
            continue;
        }
        const char c = svg[i];
        if (c == '@') {
            std::size_t end = i + 1;
            while (end < svg.size() && IsNameChar(svg[end])) ++end;
            // A trailing hyphen belongs to the text around the name.
            while (end > i + 1 && svg[end - 1] == '-') --end;
            // "@red-" looks up "red" and leaves the hyphen in the output. A lone '@' gives an
            // empty name.
            const std::string name = svg.substr(i + 1, end - i - 1);
            if (auto colour = Lookup(name, slots)) {
                out += *colour;
            } else {
                errors.push_back(where + ": unknown palette name \"@" + name + "\"");
                out.append(svg, i, end - i);
            }
            // Skips past the name in the source. The inserted "#rrggbb" is in out and is not
            // scanned again, so it does not count as a free colour.
            i = end;
            continue;
        }
        if (c == '#' && IsFreeHexAt(svg, i)) {
            std::size_t end = i + 1;
            while (end < svg.size() && std::isxdigit(static_cast<unsigned char>(svg[end]))) ++end;
            errors.push_back(where + ": free colour \"" + svg.substr(i, end - i) + "\" (use a palette name)");
        }
        // After a reported free colour just the '#' is copied here; its digits follow in later
        // turns, which report nothing as they do not start with '#'.
        out += c;
        ++i;
    }
    return out;
}

}  // namespace LocalApplication
