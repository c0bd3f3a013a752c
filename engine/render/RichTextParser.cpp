/*
 * Walks the decoded text once and copies out the code points to draw, each with the colour on top
 * of a stack and its source index. A colour tag that parses pushes an entry and a closing tag pops
 * one; both skip the copy step, so the three output lists stay equal in length. Anything else
 * falls through and is copied one code point at a time.
 */
#include "engine/render/RichTextParser.h"

#include <optional>
#include <string>

#include "engine/core/Utf.h"

namespace engine {

namespace {

int Hex(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// "#rrggbb" or "#rrggbbaa", optionally in double quotes.
std::optional<Color32> ParseColor(std::u32string_view t, std::size_t from, std::size_t to) {
    if (to - from >= 2 && t[from] == '"' && t[to - 1] == '"') {
        ++from;
        --to;
    }
    const std::size_t n = to - from;
    if ((n != 7 && n != 9) || t[from] != '#') return std::nullopt;
    // Alpha starts opaque: seven characters fill three pairs and leave it at 255, nine overwrite
    // it.
    std::uint8_t v[4] = {0, 0, 0, 255};
    for (std::size_t k = 0; k < (n - 1) / 2; ++k) {
        const int hi = Hex(t[from + 1 + 2 * k]), lo = Hex(t[from + 2 + 2 * k]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[k] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color32(v[0], v[1], v[2], v[3]);
}

// Lowercases the text but not word, so word must be given in lower case.
bool Matches(std::u32string_view t, std::size_t at, std::u32string_view word) {
    if (at + word.size() > t.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char32_t c = t[at + k];
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
        if (c != word[k]) return false;
    }
    return true;
}

}  // namespace

void RichTextParser::Parse(std::string_view utf8, bool richText, Color32 baseColor, Result& out) {
    const std::u32string src = Utf::Utf8ToCodePoints(utf8);
    out.text.clear();
    out.colors.clear();
    out.sourceIndex.clear();
    out.sourceLength = static_cast<int>(src.size());
    std::vector<Color32> stack{baseColor};
    std::size_t i = 0;
    while (i < src.size()) {
        if (richText && src[i] == '<') {
            if (Matches(src, i, U"<color=")) {
                // A second '<' ends the search, so in "<color=<color=#ff0000>" the first tag stays
                // text and the second still works.
                std::size_t close = i + 7;
                while (close < src.size() && src[close] != '>' && src[close] != '<') ++close;
                if (close < src.size() && src[close] == '>') {
                    if (auto c = ParseColor(src, i + 7, close)) {
                        Color32 col = *c;
                        // Adding 127 rounds to nearest: 128 under a base alpha of 128 gives 16511
                        // / 255 = 64.
                        col.a = static_cast<std::uint8_t>((col.a * baseColor.a + 127) / 255);
                        stack.push_back(col);
                        i = close + 1;
                        continue;
                    }
                }
            } else if (Matches(src, i, U"</color>") && stack.size() > 1) {
                // The size test keeps the base colour at the bottom, so stack.back() below has an
                // entry.
                stack.pop_back();
                i += 8;
                continue;
            }
        }
        out.text.push_back(src[i]);
        out.colors.push_back(stack.back());
        out.sourceIndex.push_back(static_cast<int>(i));
        ++i;
    }
}

}  // namespace engine
