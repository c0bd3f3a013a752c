#pragma once
// Util: clamping, counters, modulo, bit flags, digits and number bases.
// Integer arithmetic is signed 32-bit unless noted.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/device/TimeSpan.h"

namespace LocalApplication::Util {

// Below min becomes min, otherwise above max becomes max (min tested first).
void Clamp(std::int32_t& n, std::int32_t min, std::int32_t max);
void Clamp(float& n, float min, float max);
// Component by component; the pointer forms clamp in place.
engine::Vector2 Clamp(engine::Vector2 n, engine::Vector2 min, engine::Vector2 max);
engine::Vector3 Clamp(engine::Vector3 n, engine::Vector3 min, engine::Vector3 max);
void Clamp(engine::Vector2* n, engine::Vector2 min, engine::Vector2 max);
void Clamp(engine::Vector3* n, engine::Vector3 min, engine::Vector3 max);

// Wrap-around steps over 0..max or min..max (max = -1, or an empty range,
// gives 0 or min).
std::int32_t Incr(std::int32_t n, std::int32_t max);
std::int32_t Incr(std::int32_t n, std::int32_t min, std::int32_t max, std::int32_t addend = 1);
std::int32_t Decr(std::int32_t n, std::int32_t max);
std::int32_t Decr(std::int32_t n, std::int32_t min, std::int32_t max, std::int32_t addend = 1);

// Saturating steps: n + addend without overflow, raised to min, then lowered
// to max.
std::int32_t Inc(std::int32_t n, std::int32_t min, std::int32_t max, std::int32_t addend = 1);
std::int32_t Inc(std::int32_t n, std::int32_t max);
std::int32_t Dec(std::int32_t n, std::int32_t min, std::int32_t max, std::int32_t addend = 1);
std::int32_t Dec(std::int32_t n, std::int32_t min);

// Never negative for m > 0 (Mod(-1, 24) == 23); m == 0 gives x.
std::int32_t Mod(std::int32_t x, std::int32_t m);
float Mod(float x, float m);
std::int32_t Mod2(std::int32_t x, std::int32_t m);

// Extremes of the components; the Int forms round to nearest, ties to even.
float Max(engine::Vector2 v);
float Max(engine::Vector3 v);
float Min(engine::Vector2 v);
float Min(engine::Vector3 v);
std::int32_t MaxInt(engine::Vector2 v);
std::int32_t MaxInt(engine::Vector3 v);
std::int32_t MinInt(engine::Vector2 v);
std::int32_t MinInt(engine::Vector3 v);

// Flag n is bit n; numbers outside 0..31 are ignored.
std::int32_t CreateFlag(std::span<const std::int32_t> flags);
inline std::int32_t CreateFlag(std::initializer_list<std::int32_t> flags) {
    return CreateFlag(std::span<const std::int32_t>(flags.begin(), flags.size()));
}
std::int32_t SetFlagOn(std::int32_t flags, std::int32_t n);
void SetFlagOn(std::int32_t* flags, std::int32_t n);
std::int32_t SetFlagOff(std::int32_t flags, std::int32_t n);
void SetFlagOff(std::int32_t* flags, std::int32_t n);
bool IsFlagOn(std::int32_t flags, std::int32_t n);
std::int32_t NumberOfSetBits(std::int32_t i);
std::int32_t NumberOfZeroBits(std::int32_t i);

// The decimal digits of |value| with zeros in front up to digits, a minus
// sign in front of them for a negative value (as sprite and asset names
// number their ids: 5 and 2 give "05").
std::string ZeroPadded(std::int64_t value, int digits);
// Decimal digits of |n|; 1 for 0.
std::int32_t CountDigits(std::int32_t n);
// The decimal digits from the lowest; none for 0.
std::vector<std::int32_t> EnumDigit(std::int32_t n);
// One part of q per ratio; the last takes the rest. All-zero ratios count
// as equal ones.
std::vector<std::int32_t> SplitQuantityByRatio(std::int32_t q, std::span<const std::int32_t> ratios);

// Digits of the bases 2 to 36.
inline constexpr std::string_view radixChars = "0123456789abcdefghijklmnopqrstuvwxyz";
// 0 for a base outside 2..36 or text that does not parse.
std::int64_t ConvertToDecimal(std::string_view before, std::int32_t from);
// The empty text for a base outside 2..36.
std::string ConvertFromDecimal(std::int64_t dec, std::int32_t to);
std::string ConvertRadix(std::string_view before, std::int32_t from, std::int32_t to);

// Spans built from seconds round to whole milliseconds, halves away from
// zero; NaN or a span past the tick range throws std::overflow_error.
engine::TimeSpan Multiple(engine::TimeSpan timeSpan, double factor);
double Divide(engine::TimeSpan t1, engine::TimeSpan t2);
engine::TimeSpan Divide(engine::TimeSpan timeSpan, double divisor);

}  // namespace LocalApplication::Util
