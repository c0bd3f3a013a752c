#include "game/core/CompositeFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <optional>

#include "engine/device/CultureInfo.h"

namespace LocalApplication {
namespace {

std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatNumber(double value, bool integral, std::string_view formatItem) {
    const auto& culture = engine::CultureInfo::CurrentCulture();
    if (formatItem.empty()) {
        if (integral) return std::to_string(static_cast<std::int64_t>(value));
        char buffer[64];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    const char kind = static_cast<char>(formatItem.front() & ~0x20);  // upper case
    const auto precision = ParseInt(formatItem.substr(1));
    switch (kind) {
        case 'N': return culture.FormatNumber(value, precision.value_or(integral ? 0 : 2));
        case 'P': return culture.FormatPercent(value, precision.value_or(2));
        case 'F': {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(precision.value_or(2), 0, 15), value);
            return buffer;
        }
        case 'D': {
            if (!integral) break;
            const auto number = static_cast<std::int64_t>(value);
            std::string digits = std::to_string(number < 0 ? -number : number);
            const int width = precision.value_or(0);
            if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
            return number < 0 ? "-" + digits : digits;
        }
        default: break;
    }
    return FormatNumber(value, integral, {});
}

std::string FormatArgument(const CompositeFormat::Argument& arg, std::string_view formatItem) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&arg)) return FormatNumber(static_cast<double>(*number), true, formatItem);
    return FormatNumber(std::get<double>(arg), false, formatItem);
}

void Pad(std::string& text, int alignment) {
    // Width counts code points, close enough to characters for padding.
    int length = 0;
    for (unsigned char c : text) length += (c & 0xC0) != 0x80;
    const int width = std::abs(alignment);
    if (length >= width) return;
    const std::string fill(static_cast<std::size_t>(width - length), ' ');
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
        if (item.find('{') != std::string_view::npos) return std::nullopt;
        std::string_view formatItem;
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            formatItem = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            const auto parsed = ParseInt(item.substr(comma + 1));
            if (!parsed) return std::nullopt;
            alignment = *parsed;
            item = item.substr(0, comma);
        }
        const auto index = ParseInt(item);
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= args.size()) return std::nullopt;
        std::string piece = FormatArgument(args[static_cast<std::size_t>(*index)], formatItem);
        Pad(piece, alignment);
        out += piece;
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
