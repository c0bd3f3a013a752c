/*
 * Expands numbered placeholders in one pass from left to right. TryFormat copies plain text, cuts
 * each placeholder into index, alignment and format item, has FormatArgument turn the chosen
 * argument into text, and pads the result. Each helper reports malformed input as an empty
 * optional or a flag, which ends the pass and discards the partial output. Format then returns the
 * input text unchanged, so a result is either fully expanded or not touched at all. The only
 * outside state is the current culture, read for each number.
 */
#include "game/core/CompositeFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/core/Utf.h"
#include "engine/device/CultureInfo.h"

namespace LocalApplication {
namespace {

// Only spaces are trimmed, and the rest must be one whole decimal number. " -5 " gives -5, while
// "+5", "1x", an empty text and a value too large for int give nothing.
std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A precision after the format letter ("N2", "D5"). Digits beyond the cap
// make the placeholder malformed, so that "{0:D2000000000}" cannot ask for
// gigabytes of zeros; anything else than digits is no precision at all.
struct Precision {
    bool malformed = false;
    std::optional<int> digits;
};

// "N2" gives 2 and "N" gives no digits, so the formatter uses its default. "N301" is malformed, as
// is a number too large for int.
Precision ParsePrecision(std::string_view formatItem) {
    if (formatItem.size() <= 1) return {};
    const std::string_view text = formatItem.substr(1);
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return {};
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > CompositeFormat::MaxPrecision) {
        return {true, std::nullopt};
    }
    return {false, value};
}

// Clearing bit 0x20 turns 'n' (0x6E) into 'N' (0x4E), so both cases select the same format. A
// character that matches no known letter ends in the default branch of the formatters.
char KindOf(std::string_view formatItem) {
    return formatItem.empty() ? '\0' : static_cast<char>(formatItem.front() & ~0x20);  // upper case
}

std::string Fixed(double value, int decimals) {
    // The engine's cultures give at most 15 decimals; fixed follows them.
    decimals = std::clamp(decimals, 0, 15);
    // The first call only measures: with a null buffer snprintf returns the length without the
    // terminating zero. Large values need this, as 1e300 has 301 digits before the point.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length <= 0) return {};
    // One extra byte holds the terminating zero that snprintf writes; pop_back removes it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.pop_back();
    return text;
}

// Without a precision, to_chars gives the shortest text that reads back as the same double, with a
// '.' whatever the locale: 0.1 stays "0.1".
std::string Shortest(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Whole numbers show no decimals under N by default, where FormatReal shows two. An unknown or
// absent letter gives the plain number.
std::string FormatInteger(std::int64_t value, char kind, std::optional<int> precision) {
    const auto& culture = engine::CultureInfo::CurrentCulture();
    switch (kind) {
        case 'N': return culture.FormatNumber(static_cast<double>(value), precision.value_or(0));
        case 'P': return culture.FormatPercent(static_cast<double>(value), precision.value_or(2));
        case 'F': return Fixed(static_cast<double>(value), precision.value_or(2));
        case 'D': {
            // The magnitude in unsigned arithmetic: the lowest int64 has no
            // positive counterpart.
            const std::uint64_t magnitude =
                value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            std::string digits = std::to_string(magnitude);
            const auto width = static_cast<std::size_t>(precision.value_or(0));
            // The width counts digits only, and the sign is added afterwards: -7 with "D3" becomes
            // "-007". A longer number is never cut.
            if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
            return value < 0 ? "-" + digits : digits;
        }
        default: return std::to_string(value);
    }
}

// D has no case here, so a real number with "D5" comes out in its shortest form.
std::string FormatReal(double value, char kind, std::optional<int> precision) {
    const auto& culture = engine::CultureInfo::CurrentCulture();
    switch (kind) {
        case 'N': return culture.FormatNumber(value, precision.value_or(2));
        case 'P': return culture.FormatPercent(value, precision.value_or(2));
        case 'F': return Fixed(value, precision.value_or(2));
        default: return Shortest(value);
    }
}

// Nothing for a malformed format item.
std::optional<std::string> FormatArgument(const CompositeFormat::Argument& arg, std::string_view formatItem) {
    // Tested before the argument's type, so "{0:N301}" is malformed even for a string, which
    // otherwise ignores its format item.
    const Precision precision = ParsePrecision(formatItem);
    if (precision.malformed) return std::nullopt;
    const char kind = KindOf(formatItem);
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&arg)) return FormatInteger(*number, kind, precision.digits);
    return FormatReal(std::get<double>(arg), kind, precision.digits);
}

// alignment lies within the width cap, so its magnitude is safe to take.
void Pad(std::string& text, int alignment) {
    // Width counts code points, close enough to characters for padding; an
    // ill-formed sequence counts as the one U+FFFD it is shown as.
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) engine::Utf::NextCodePoint(text, at);
    const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    if (length >= width) return;
    const std::string fill(width - length, ' ');
    // A positive alignment pads on the left and a negative one on the right: "ab" with 5 gets
    // three spaces before it, with -5 three after it. Zero has already returned above.
    text = alignment > 0 ? fill + text : text + fill;
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const CompositeFormat::Argument> args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            // A single '}' outside a placeholder makes the whole text malformed.
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view item = format.substr(i + 1, close - i - 1);
        // The item ends at the first '}', so a '{' inside it means an unclosed or nested
        // placeholder.
        if (item.find('{') != std::string_view::npos) return std::nullopt;
        std::string_view formatItem;
        // The colon is split off before the comma, so a comma after the colon belongs to the
        // format item. "{0,8:N2}" gives format "N2", alignment 8 and index 0.
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            formatItem = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            const auto parsed = ParseInt(item.substr(comma + 1));
            // A width past the cap is no width a text needs: malformed.
            if (!parsed || *parsed > CompositeFormat::MaxWidth || *parsed < -CompositeFormat::MaxWidth) {
                return std::nullopt;
            }
            alignment = *parsed;
            item = item.substr(0, comma);
        }
        const auto index = ParseInt(item);
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= args.size()) return std::nullopt;
        auto piece = FormatArgument(args[static_cast<std::size_t>(*index)], formatItem);
        if (!piece) return std::nullopt;
        Pad(*piece, alignment);
        out += *piece;
        // The loop's own increment then steps past the closing brace. The inserted text is never
        // scanned, so braces inside an argument stay literal.
        i = close;
    }
    return out;
}

}  // namespace

std::string CompositeFormat::Format(std::string_view format, std::span<const Argument> args) {
    if (auto formatted = TryFormat(format, args)) return std::move(*formatted);
    return std::string(format);
}

}  // namespace LocalApplication
