/*
 * Converts loosely typed configuration values to integers and text, answering nullopt instead of
 * throwing when a value does not fit. The JSON readers choose by the value's stored type, and the
 * text helpers take comma lists apart and parse their pieces. Both integer paths for text end in
 * ParseStrictDecimal, so they share its range and format rules.
 */
#include "game/menu/adverts/AdConfigValues.h"

#include <charconv>
#include <limits>

namespace LocalApplication {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The whole text must be the number: an optional sign, then digits.
std::optional<std::int32_t> ParseStrictDecimal(std::string_view text) {
    // from_chars accepts a minus but no plus, so the plus is removed here. The digit check then
    // refuses "+" and "+-5", which from_chars would otherwise read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // An empty text or one beyond 32 bits sets ec; trailing characters, as in "12a", leave ptr
    // short of the end.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> ReadConfigInt(const nlohmann::json& value) {
    // The unsigned test must come first, because is_number_integer is also true for unsigned
    // values, and a huge one read as int64 could turn negative.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    // No blanks are trimmed here: " 5" is refused, although ParseDecimalPiece accepts it.
    if (value.is_string()) return ParseStrictDecimal(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> ReadConfigText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number_float()) return value.dump();
    return std::nullopt;
}

std::optional<std::int32_t> ParseDecimalPiece(std::string_view piece) {
    while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
    return ParseStrictDecimal(piece);
}

// The pieces are views into text, which must outlive them. "a,,b" gives three pieces, and an empty
// text gives one empty piece.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace LocalApplication
