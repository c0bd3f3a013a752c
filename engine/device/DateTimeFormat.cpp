/*
 * Writes and reads date-time fields according to a pattern. Walk splits the pattern into field
 * runs and literal text and hands each piece to a callback; Format's callbacks append to a string,
 * Parse's consume the input from a shared position. A callback that returns false ends the walk,
 * which is how Parse reports a mismatch. Parse accepts fewer field forms than Format writes.
 */
#include "engine/device/DateTimeFormat.h"

#include <cstdio>

namespace engine {
namespace {

// Indexed by the number of fraction digits: the ticks that one unit of the last digit is worth.
// Three digits are milliseconds, 10,000 ticks each.
constexpr std::int64_t FractionScale[] = {1, 1'000'000, 100'000, 10'000, 1'000, 100, 10, 1};
constexpr int MaxFractionDigits = 7;

bool IsField(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f';
}

// Calls field(letter, count) for each run of a pattern letter and
// literal(text) for everything else, with quotes and backslashes resolved.
template <typename OnField, typename OnLiteral>
bool Walk(std::string_view pattern, OnField&& field, OnLiteral&& literal) {
    // The loop header does not advance i, so each branch must move it past what it consumed.
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (IsField(c)) {
            std::size_t end = i;
            while (end < pattern.size() && pattern[end] == c) ++end;
            if (!field(c, static_cast<int>(end - i))) return false;
            i = end;
        } else if (c == '\'' || c == '"') {
            // A quote that is never closed takes the rest of the pattern as literal text; i then
            // ends up beyond the size, which stops the loop.
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            if (!literal(pattern.substr(i + 1, end - i - 1))) return false;
            i = end + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            if (!literal(pattern.substr(i + 1, 1))) return false;
            i += 2;
        } else {
            // A lone backslash at the end of the pattern also lands here and stands for itself.
            if (!literal(pattern.substr(i, 1))) return false;
            ++i;
        }
    }
    return true;
}

void AppendNumber(std::string& out, long long value, int width) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%0*lld", width, value);
    out += digits;
}

// The value a field letter shows, and the digits it needs at least.
long long FieldValue(const DateTimeFormat::Fields& f, char letter, int count, int* width) {
    *width = count > 2 ? 2 : count;
    switch (letter) {
        case 'y':
            // The year 2005 shows as "05" for yy and as "5" for y.
            if (count <= 2) return f.year % 100;
            *width = count;
            return f.year;
        case 'M': return f.month;
        case 'd': return f.day;
        case 'H': return f.hour;
        // The twelve-hour clock has no zero: hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': return f.hour % 12 == 0 ? 12 : f.hour % 12;
        case 'm': return f.minute;
        default: return f.second;
    }
}

}  // namespace

std::string DateTimeFormat::Format(const Fields& fields, std::string_view pattern) {
    std::string out;
    Walk(
        pattern,
        [&](char letter, int count) {
            if (letter == 'f') {
                const int digits = count > MaxFractionDigits ? MaxFractionDigits : count;
                // Extra digits are cut off, not rounded, so a fraction cannot spill into the next
                // second: 1,239,999 ticks under fff give 123.
                AppendNumber(out, fields.fractionTicks / FractionScale[digits], digits);
            } else {
                int width = 0;
                const long long value = FieldValue(fields, letter, count, &width);
                AppendNumber(out, value, width);
            }
            return true;
        },
        [&](std::string_view text) {
            out += text;
            return true;
        });
    return out;
}

std::optional<DateTimeFormat::Fields> DateTimeFormat::Parse(std::string_view text, std::string_view pattern) {
    Fields fields;
    std::size_t pos = 0;
    // Reads between minDigits and maxDigits digits, as many as there are.
    auto readNumber = [&](int minDigits, int maxDigits, long long* value) {
        int n = 0;
        *value = 0;
        // Reading is greedy. With the pattern "Hmm" the text "123" gives hour 12, leaves one digit
        // for mm and fails.
        while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            *value = *value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        return n >= minDigits;
    };
    const bool matched = Walk(
        pattern,
        [&](char letter, int count) {
            long long value = 0;
            if (letter == 'f') {
                // A fraction needs exactly as many digits as the pattern has letters, since the
                // scale depends on that count: "123" under fff becomes 123 * 10,000 = 1,230,000
                // ticks.
                if (count > MaxFractionDigits || !readNumber(count, count, &value)) return false;
                fields.fractionTicks = value * FractionScale[count];
                return true;
            }
            // Only the forms that name their width are read: a four-digit
            // year, one or two digits for the rest.
            if (letter == 'h' || (letter == 'y' && count != 4) || (letter != 'y' && count > 2)) return false;
            const int minDigits = letter == 'y' ? 4 : count;
            if (!readNumber(minDigits, letter == 'y' ? 4 : 2, &value)) return false;
            const int number = static_cast<int>(value);
            switch (letter) {
                case 'y': fields.year = number; break;
                case 'M': fields.month = number; break;
                case 'd': fields.day = number; break;
                case 'H': fields.hour = number; break;
                case 'm': fields.minute = number; break;
                default: fields.second = number; break;
            }
            return true;
        },
        [&](std::string_view literal) {
            // pos only moves over characters that were matched, so it never passes the end and
            // substr does not throw; text that is too short compares unequal.
            if (text.substr(pos, literal.size()) != literal) return false;
            pos += literal.size();
            return true;
        });
    // Text left over after the pattern is a mismatch too.
    if (!matched || pos != text.size()) return std::nullopt;
    return fields;
}

}  // namespace engine
