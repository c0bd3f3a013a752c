/*
 * Implements number helpers that keep to 32-bit results while doing the risky steps in 64-bit or
 * unsigned arithmetic. The counter functions are thin fronts over two private steps, one that
 * wraps round a range and one that stops at its ends. The flag functions share one range test, and
 * base conversion goes through a signed 64-bit value in the middle. Nothing here keeps state
 * between calls, so the functions can be called in any order.
 */
#include "game/core/UtilNumber.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace LocalApplication::Util {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Wrap-around step over min..max; done in 64 bits so that no range or step
// overflows.
std::int32_t Wrap(std::int64_t n, std::int64_t min, std::int64_t max, std::int64_t step) {
    const std::int64_t width = max - min + 1;
    // An empty range such as 0..-1 has width 0, which would divide by zero below.
    if (width == 0) return static_cast<std::int32_t>(min);
    // The remainder keeps the sign of the dividend, hence the correction after it. Over 0..23,
    // stepping 23 by 1 gives 24 % 24 = 0, while stepping 0 by -1 gives -1, and adding 24 makes it
    // 23.
    std::int64_t r = (n - min + step) % width;
    if (r < 0) r += width;
    return static_cast<std::int32_t>(min + r);
}

// Both bounds are tested in turn, so max wins if the bounds are crossed. The sum is 64-bit and
// reaches the range check before it is narrowed.
std::int32_t Saturate(std::int64_t n, std::int64_t min, std::int64_t max, std::int64_t step) {
    std::int64_t v = n + step;
    if (v < min) v = min;
    if (v > max) v = max;
    return static_cast<std::int32_t>(v);
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The rounded value must fit in 32
// bits, as the cast is undefined otherwise.
std::int32_t RoundToInt(float f) { return static_cast<std::int32_t>(std::nearbyint(f)); }

bool IsFlagNumber(std::int32_t n) { return n >= 0 && n < 32; }

// Callers must check IsFlagNumber first, because shifting by a negative count or by 32 and more is
// undefined. The unsigned 1 makes bit 31 usable.
std::uint32_t Bit(std::int32_t n) { return 1u << n; }

}  // namespace

void Clamp(std::int32_t& n, std::int32_t min, std::int32_t max) {
    if (n < min) {
        n = min;
    } else if (n > max) {
        n = max;
    }
}

// A NaN fails both comparisons and is left as it is.
void Clamp(float& n, float min, float max) {
    if (n < min) {
        n = min;
    } else if (n > max) {
        n = max;
    }
}

engine::Vector2 Clamp(engine::Vector2 n, engine::Vector2 min, engine::Vector2 max) {
    Clamp(n.x, min.x, max.x);
    Clamp(n.y, min.y, max.y);
    return n;
}

engine::Vector3 Clamp(engine::Vector3 n, engine::Vector3 min, engine::Vector3 max) {
    Clamp(n.x, min.x, max.x);
    Clamp(n.y, min.y, max.y);
    Clamp(n.z, min.z, max.z);
    return n;
}

void Clamp(engine::Vector2* n, engine::Vector2 min, engine::Vector2 max) { *n = Clamp(*n, min, max); }
void Clamp(engine::Vector3* n, engine::Vector3 min, engine::Vector3 max) { *n = Clamp(*n, min, max); }

std::int32_t Incr(std::int32_t n, std::int32_t max) { return Wrap(n, 0, max, 1); }
std::int32_t Incr(std::int32_t n, std::int32_t min, std::int32_t max, std::int32_t addend) {
    return Wrap(n, min, max, addend);
}
std::int32_t Decr(std::int32_t n, std::int32_t max) { return Wrap(n, 0, max, -1); }
std::int32_t Decr(std::int32_t n, std::int32_t min, std::int32_t max, std::int32_t addend) {
    // The addend is widened before it is negated, since the lowest 32-bit value has no 32-bit
    // opposite.
    return Wrap(n, min, max, -static_cast<std::int64_t>(addend));
}

std::int32_t Inc(std::int32_t n, std::int32_t min, std::int32_t max, std::int32_t addend) {
    return Saturate(n, min, max, addend);
}
std::int32_t Inc(std::int32_t n, std::int32_t max) { return Saturate(n, 0, max, 1); }
std::int32_t Dec(std::int32_t n, std::int32_t min, std::int32_t max, std::int32_t addend) {
    return Saturate(n, min, max, -static_cast<std::int64_t>(addend));
}
// The second argument is the lower bound here, unlike in the two-argument Inc; the upper bound is
// the type's own limit and so has no effect.
std::int32_t Dec(std::int32_t n, std::int32_t min) { return Saturate(n, min, kIntMax, -1); }

std::int32_t Mod(std::int32_t x, std::int32_t m) {
    if (m == 0) return x;
    if (m == -1) return 0;  // also keeps INT_MIN % -1 from trapping
    std::int32_t r = x % m;
    if (r < 0) r += m;
    return r;
}

float Mod(float x, float m) {
    float r = std::fmod(x, m);
    // fmod keeps the sign of x: -30 with m = 360 stays -30 and is lifted to 330.
    if (r < 0) r += m;
    return r;
}

// Adding m and reducing again replaces the sign test in Mod. A nonzero result takes the sign of m,
// so 5 with m = -3 gives 2, then -1. The 64-bit m keeps the addition from overflowing.
std::int32_t Mod2(std::int32_t x, std::int32_t m) {
    if (m == 0) return x;
    const std::int64_t wide = m;
    return static_cast<std::int32_t>(((x % wide) + wide) % wide);
}

float Max(engine::Vector2 v) { return std::max(v.x, v.y); }
float Max(engine::Vector3 v) { return std::max({v.x, v.y, v.z}); }
float Min(engine::Vector2 v) { return std::min(v.x, v.y); }
float Min(engine::Vector3 v) { return std::min({v.x, v.y, v.z}); }
std::int32_t MaxInt(engine::Vector2 v) { return RoundToInt(Max(v)); }
std::int32_t MaxInt(engine::Vector3 v) { return RoundToInt(Max(v)); }
std::int32_t MinInt(engine::Vector2 v) { return RoundToInt(Min(v)); }
std::int32_t MinInt(engine::Vector3 v) { return RoundToInt(Min(v)); }

std::int32_t CreateFlag(std::span<const std::int32_t> flags) {
    std::int32_t set = 0;
    // Starting from 0, flags 0 and 3 give 1 | 8 = 9. Repeated numbers change nothing, and an empty
    // list gives 0.
    for (auto n : flags) SetFlagOn(&set, n);
    return set;
}

std::int32_t SetFlagOn(std::int32_t flags, std::int32_t n) {
    if (!IsFlagNumber(n)) return flags;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(flags) | Bit(n));
}
void SetFlagOn(std::int32_t* flags, std::int32_t n) { *flags = SetFlagOn(*flags, n); }

std::int32_t SetFlagOff(std::int32_t flags, std::int32_t n) {
    if (!IsFlagNumber(n)) return flags;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(flags) & ~Bit(n));
}
void SetFlagOff(std::int32_t* flags, std::int32_t n) { *flags = SetFlagOff(*flags, n); }

bool IsFlagOn(std::int32_t flags, std::int32_t n) {
    // The range test must come first, as it guards the shift; a number out of range reads as off.
    return IsFlagNumber(n) && (static_cast<std::uint32_t>(flags) & Bit(n)) != 0;
}

std::int32_t NumberOfSetBits(std::int32_t i) { return std::popcount(static_cast<std::uint32_t>(i)); }
std::int32_t NumberOfZeroBits(std::int32_t i) { return 32 - NumberOfSetBits(i); }

std::int32_t CountDigits(std::int32_t n) {
    // Widening comes before abs so that the lowest 32-bit value has a magnitude; it counts as 10
    // digits.
    std::int64_t magnitude = std::abs(static_cast<std::int64_t>(n));
    std::int32_t digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

std::vector<std::int32_t> EnumDigit(std::int32_t n) {
    std::vector<std::int32_t> digits;
    while (n != 0) {
        // Digits carry the sign of n: 120 gives 0, 2, 1 and -12 gives -2, -1.
        digits.push_back(n % 10);
        n /= 10;
    }
    return digits;
}

// Each part but the last is truncated towards zero, and the last is whatever remains, which keeps
// the sum at q. For example, 10 over ratios 1, 1, 1 gives 3, 3, 4. Without ratios the whole of q
// is the single part.
std::vector<std::int32_t> SplitQuantityByRatio(std::int32_t q, std::span<const std::int32_t> ratios) {
    if (ratios.empty()) return {q};
    std::int64_t total = 0;
    for (auto ratio : ratios) total += ratio;
    const bool equalShares = total == 0;
    if (equalShares) total = static_cast<std::int64_t>(ratios.size());
    std::vector<std::int32_t> parts;
    std::int64_t rest = q;
    for (std::size_t i = 0; i + 1 < ratios.size(); ++i) {
        const double ratio = equalShares ? 1.0 : ratios[i];
        const auto part = static_cast<std::int64_t>(static_cast<double>(q) * ratio / static_cast<double>(total));
        parts.push_back(static_cast<std::int32_t>(part));
        rest -= part;
    }
    parts.push_back(static_cast<std::int32_t>(rest));
    return parts;
}

std::int64_t ConvertToDecimal(std::string_view before, std::int32_t from) {
    if (from < 2 || from > 36 || before == "0") return 0;
    if (from == 10) {
        // Accepts what a signed 64-bit parse accepts: surrounding white space
        // and a leading sign.
        const auto first = before.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return 0;
        const auto last = before.find_last_not_of(" \t\r\n");
        std::string_view digits = before.substr(first, last - first + 1);
        // from_chars takes no leading plus, so it is removed here. A plus followed by a minus is
        // left in place and makes the parse fail.
        if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Leftover characters or a value beyond 64 bits give 0, so "12a" is rejected whole.
        if (error != std::errc() || end != digits.data() + digits.size()) return 0;
        return value;
    }
    const bool negative = !before.empty() && before.front() == '-';
    std::uint64_t value = 0;  // unsigned so that an over-long text wraps instead of overflowing
    for (char c : before) {
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        const auto position = radixChars.find(lower);
        // Outside base 10, characters that are no digit of the base are skipped, the minus sign
        // among them. "0x1f" in base 16 therefore reads as 0, 1, f, which is 31.
        if (position == std::string_view::npos || static_cast<std::int32_t>(position) >= from) continue;
        value = value * static_cast<std::uint64_t>(from) + position;
    }
    return static_cast<std::int64_t>(negative ? (0 - value) : value);
}

std::string ConvertFromDecimal(std::int64_t dec, std::int32_t to) {
    if (to < 2 || to > 36) return {};
    if (dec == 0) return "0";
    if (to == 10) return std::to_string(dec);
    // Negating as unsigned gives even the lowest 64-bit value a magnitude.
    std::uint64_t magnitude = dec < 0 ? 0 - static_cast<std::uint64_t>(dec) : static_cast<std::uint64_t>(dec);
    std::string digits;
    while (magnitude > 0) {
        digits += radixChars[magnitude % static_cast<std::uint64_t>(to)];
        magnitude /= static_cast<std::uint64_t>(to);
    }
    // Digits were collected lowest first, so the sign goes last and the reversal brings it to the
    // front: 31 in base 16 collects "f1" and returns "1f".
    if (dec < 0) digits += '-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string ConvertRadix(std::string_view before, std::int32_t from, std::int32_t to) {
    // Equal bases return the text untouched, without parsing it or checking the base.
    if (from == to) return std::string(before);
    return ConvertFromDecimal(ConvertToDecimal(before, from), to);
}

engine::TimeSpan Multiple(engine::TimeSpan timeSpan, double factor) {
    return engine::TimeSpan::FromSeconds(timeSpan.TotalSeconds() * factor);
}

double Divide(engine::TimeSpan t1, engine::TimeSpan t2) { return t1.TotalSeconds() / t2.TotalSeconds(); }

engine::TimeSpan Divide(engine::TimeSpan timeSpan, double divisor) {
    return engine::TimeSpan::FromSeconds(timeSpan.TotalSeconds() / divisor);
}

std::string ZeroPadded(std::int64_t value, int digits) {
    char text[32];
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // The clamp keeps a negative width from meaning left alignment and bounds the text to 20
    // digits, which fits the buffer. The sign is added afterwards and does not count towards the
    // width: -5 with 2 gives "-05".
    std::snprintf(text, sizeof text, "%0*llu", std::clamp(digits, 0, 20), magnitude);
    return (value < 0 ? "-" : "") + std::string(text);
}

}  // namespace LocalApplication::Util
