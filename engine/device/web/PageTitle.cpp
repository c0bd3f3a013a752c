/*
 * Finds a page's title in raw HTML and makes it fit for a rich-text label. Extract scans for the
 * opening and closing title tags by hand, with no HTML parser, then runs the text between them
 * through DecodeEntities, Tidy and EscapeMarkup. That order matters: decoded spaces must still be
 * folded and counted, and a decoded '<' must still be broken up.
 */
#include "engine/device/web/PageTitle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/Utf.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = 0x2026;
// Longest named reference looked up (without '&' and ';').
constexpr std::size_t kMaxEntityName = 8;

// Names match with their case as written here, so "&AMP;" stays plain text.
constexpr std::array<std::pair<std::u32string_view, char32_t>, 24> kNamedEntities{{
    {U"amp", U'&'},     {U"lt", U'<'},      {U"gt", U'>'},       {U"quot", U'"'},     {U"apos", U'\''},
    {U"nbsp", 0xA0},    {U"copy", 0xA9},    {U"reg", 0xAE},      {U"trade", 0x2122},  {U"hellip", 0x2026},
    {U"ndash", 0x2013}, {U"mdash", 0x2014}, {U"lsquo", 0x2018},  {U"rsquo", 0x2019},  {U"ldquo", 0x201C},
    {U"rdquo", 0x201D}, {U"laquo", 0xAB},   {U"raquo", 0xBB},    {U"middot", 0xB7},   {U"yen", 0xA5},
    {U"euro", 0x20AC},  {U"times", 0xD7},   {U"bull", 0x2022},   {U"deg", 0xB0},
}};

char32_t Lower(char32_t c) { return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c; }

bool StartsWithNoCase(std::u32string_view text, std::size_t at, std::u32string_view word) {
    // The subtraction is unsigned, so at must not exceed the text's size. Only the text is
    // lowered; word has to be given in lower case.
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != word[i]) return false;
    return true;
}

bool IsSpaceOrControl(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFEFF ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x3000;
}

// A code point a reference may stand for; NUL, surrogates and values out of
// range read as the replacement character, as browsers do.
char32_t Referenced(unsigned long value) {
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return Utf::kReplacement;
    return static_cast<char32_t>(value);
}

// The reference at text[at] ('&'); at moves past it. False (at unchanged)
// when it is no reference.
bool DecodeReference(std::u32string_view text, std::size_t& at, char32_t& out) {
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == U'#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == U'x' || text[i] == U'X');
        if (hex) ++i;
        // The cap is one past the last code point, so an overlong number stays out of range and
        // Referenced turns it into the replacement character. "&#8364;" builds up 8, 83, 836,
        // 8364.
        unsigned long value = 0;
        std::size_t digits = 0;
        for (; i < text.size(); ++i) {
            const char32_t c = text[i];
            int digit = -1;
            if (c >= U'0' && c <= U'9') digit = static_cast<int>(c - U'0');
            else if (hex && Lower(c) >= U'a' && Lower(c) <= U'f') digit = static_cast<int>(Lower(c) - U'a') + 10;
            if (digit < 0) break;
            // Capped so that a long run of digits cannot overflow.
            value = std::min<unsigned long>(value * (hex ? 16 : 10) + static_cast<unsigned long>(digit), 0x110000);
            ++digits;
        }
        // A number without digits or without its semicolon is no reference: "&#;" and "&#65 " stay
        // as written.
        if (digits == 0 || i >= text.size() || text[i] != U';') return false;
        out = Referenced(value);
        at = i + 1;
        return true;
    }
    const std::size_t semicolon = text.find(U';', i);
    // For "&amp;" at 0, i is 1 and the semicolon is at 4, a name of 3. The limit keeps a stray '&'
    // from pairing with a semicolon far along the text.
    if (semicolon == std::u32string_view::npos || semicolon == i || semicolon - i > kMaxEntityName) return false;
    const std::u32string_view name = text.substr(i, semicolon - i);
    for (const auto& [entity, value] : kNamedEntities) {
        if (entity == name) {
            out = value;
            at = semicolon + 1;
            return true;
        }
    }
    return false;
}

}  // namespace

std::u32string PageTitle::DecodeEntities(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t decoded = 0;
        if (text[at] == U'&' && DecodeReference(text, at, decoded)) {
            // The result is not scanned again, so "&amp;lt;" becomes the text "&lt;" and not '<'.
            out.push_back(decoded);
            continue;
        }
        out.push_back(text[at++]);
    }
    return out;
}

std::u32string PageTitle::Tidy(std::u32string_view text) {
    std::u32string out;
    bool pendingSpace = false;
    for (char32_t c : text) {
        if (IsSpaceOrControl(c)) {
            // A space is written only once a visible character follows, and none is noted before
            // the first: "  a \n b " becomes "a b".
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out.push_back(U' ');
        pendingSpace = false;
        out.push_back(c);
    }
    // A text of 121 characters keeps 119, loses a space left at the cut and gains the ellipsis, so
    // the result is at most 120.
    if (out.size() > kMaxCharacters) {
        out.resize(kMaxCharacters - 1);
        while (!out.empty() && out.back() == U' ') out.pop_back();
        out.push_back(kEllipsis);
    }
    return out;
}

std::string PageTitle::EscapeMarkup(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        Utf::AppendUtf8(out, c);
        if (c == U'<') out.append(kTagBreak);
    }
    return out;
}

std::string PageTitle::Extract(std::string_view document) {
    const std::u32string text = Utf::Utf8ToCodePoints(document.substr(0, std::min(document.size(), kMaxDocumentBytes)));
    std::size_t open = 0;
    while (true) {
        open = text.find(U'<', open);
        if (open == std::u32string::npos) return {};
        // Stepping past the '<' first lets each continue resume the search at the next one.
        ++open;
        if (!StartsWithNoCase(text, open, U"title")) continue;
        const std::size_t after = open + 5;
        // "<titles>" or "<title-bar>" is another element.
        if (after < text.size() && text[after] != U'>' && text[after] != U'/' && !IsSpaceOrControl(text[after]))
            continue;
        break;
    }
    const std::size_t start = text.find(U'>', open);
    if (start == std::u32string::npos) return {};
    std::size_t end = start + 1;
    while (true) {
        // Other tags inside the title are kept as text; the search ends only at "</title",
        // optional white space and '>'. Without that closing tag there is no title.
        end = text.find(U'<', end);
        if (end == std::u32string::npos) return {};
        if (end + 1 < text.size() && text[end + 1] == U'/' && StartsWithNoCase(text, end + 2, U"title")) {
            // Only a whole closing tag ends it; one cut off by the limit does not.
            std::size_t close = end + 7;
            while (close < text.size() && IsSpaceOrControl(text[close])) ++close;
            if (close < text.size() && text[close] == U'>') break;
        }
        ++end;
    }
    // In "<title>Hi</title>" start is 6 and end is 9, so 2 characters are taken from 7.
    const std::u32string_view inner = std::u32string_view(text).substr(start + 1, end - start - 1);
    return EscapeMarkup(Tidy(DecodeEntities(inner)));
}

}  // namespace engine
