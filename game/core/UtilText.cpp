/*
 * Counts, rewrites and cuts UTF-8 text, and builds slash-separated paths and hex strings, without
 * keeping any state. The newline functions share one scanner, so counting and normalizing agree on
 * what a break is. The two cutting functions convert to UTF-16, cut there and convert back,
 * because their limits are in code units. The asset path functions end in the same joiner as the
 * general path ones.
 */
#include "game/core/UtilText.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/core/Utf.h"

#include "game/core/Utf16.h"

namespace LocalApplication::Util {

namespace {

// Length of the line break starting at s[i], 0 when none starts there.
std::size_t BreakAt(std::string_view s, std::size_t i) {
    for (auto form : newLines) {
        // substr clips at the end of the text, so a two-character form tested on the last
        // character compares unequal instead of reading past it.
        if (s.substr(i, form.size()) == form) return form.size();
    }
    return 0;
}

// Drops at most one trailing character per part, the last part included, and an empty part still
// gets its separator: {"a/", "", "b//"} gives "a//b/".
std::string JoinParts(std::initializer_list<std::string_view> parts, std::string_view trailing,
                      char separator) {
    std::string out;
    bool first = true;
    for (auto part : parts) {
        if (!part.empty() && trailing.find(part.back()) != std::string_view::npos) {
            part.remove_suffix(1);
        }
        if (!first) out += separator;
        out += part;
        first = false;
    }
    return out;
}

}  // namespace

int CountNewLine(std::string_view s) {
    int count = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = BreakAt(s, i);
        if (n > 0) {
            ++count;
            i += n;
        } else {
            ++i;
        }
    }
    return count;
}

int CountLine(std::string_view s) { return s.empty() ? 0 : CountNewLine(s) + 1; }

// Inserted breaks are not scanned again, so newLine may be any text, even empty. With "\n",
// "a\r\nb" becomes "a\n\nb", since CR and LF are replaced one by one.
std::string NormalizeNewLine(std::string_view s, std::string_view newLine) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = BreakAt(s, i);
        if (n > 0) {
            out += newLine;
            i += n;
        } else {
            out += s[i++];
        }
    }
    return out;
}

std::string NormalizeNewLine(std::string_view s, NewLineType type) {
    switch (type) {
    case NewLineType::CR: return NormalizeNewLine(s, "\r");
    case NewLineType::LF: return NormalizeNewLine(s, "\n");
    case NewLineType::CRLF: return NormalizeNewLine(s, "\r\n");
    case NewLineType::Default: break;
    }
    // Default, like a value outside the enum, takes the first form of the table, LF.
    return NormalizeNewLine(s, newLines[0]);
}

std::string CombinePaths(std::initializer_list<std::string_view> paths) {
    // '/' is both the directory separator and its alternative here.
    return JoinParts(paths, "/", '/');
}

std::string CombineUrls(std::initializer_list<std::string_view> paths) {
    return JoinParts(paths, "/", '/');
}

std::string TruncateLongString(std::string_view str, int maxLength) {
    const std::u16string units = Utf16::FromUtf8(str);
    if (maxLength < 0) maxLength = 0;
    auto n = static_cast<std::size_t>(maxLength);
    // Returning the input spares it the round trip, and guarantees that units[n] below exists.
    if (n >= units.size()) return std::string(str);
    // A low surrogate at the cut means its high half would be left behind. For 'a', a pair and 'b'
    // with maxLength 2, n drops to 1 and "a" remains.
    if (n > 0 && engine::Utf::IsLowSurrogate(units[n])) --n;
    return Utf16::ToUtf8(std::u16string_view(units).substr(0, n));
}

std::string GetLast(std::string_view source, int tailLength) {
    const std::u16string units = Utf16::FromUtf8(source);
    if (tailLength < 0) tailLength = 0;
    const auto n = static_cast<std::size_t>(tailLength);
    if (units.size() <= n) return std::string(source);
    std::size_t start = units.size() - n;
    // Here the cut moves forward, so the tail may be one unit shorter than asked. For tailLength
    // 0, start equals the size, where units[start] is the terminating zero and the result is
    // empty.
    if (engine::Utf::IsLowSurrogate(units[start])) ++start;
    return Utf16::ToUtf8(std::u16string_view(units).substr(start));
}

std::string ByteArrayToHexString(std::span<const std::uint8_t> ba, bool splitHyphen) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < ba.size(); ++i) {
        if (splitHyphen && i > 0) out += '-';
        // High half first, in upper case: the bytes 10 and 255 give "0AFF", or "0A-FF" with
        // hyphens.
        out += kDigits[ba[i] >> 4];
        out += kDigits[ba[i] & 0x0F];
    }
    return out;
}

std::string CreateAssetPath(std::string_view path, std::string_view extension) {
    std::string file(path);
    // The comparison is case-sensitive: "a.PNG" with ".png" becomes "a.PNG.png".
    if (!file.ends_with(extension)) file += extension;
    const std::string folder = engine::AssetDelivery::Folder().string();
    return CombinePaths({folder, file});
}

std::string CreatePngPathFromAssets(std::string_view path) { return CreateAssetPath(path, ".png"); }
std::string CreateAnmPathFromAssets(std::string_view path) { return CreateAssetPath(path, ".anm"); }

}  // namespace LocalApplication::Util
