#pragma once
// Util: random numbers. Every operation exists drawing from the shared
// generator and with a caller's generator first (for reproducible runs).
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/Xorshift.h"

namespace LocalApplication::Util {

// The shared generator: one slot (0), created on first use from the clock.
// Every id reads that slot.
Xorshift& GetRandom(int randId);
void SetRandomSeed(int randId, std::uint64_t seed);
void SetRandomSeed(int randId, std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w);

inline std::int32_t RandomInt(Xorshift& rand, std::int32_t max) { return rand.NextInt(0, max); }
inline std::int32_t RandomInt(Xorshift& rand, std::int32_t min, std::int32_t max) {
    return rand.NextInt(min, max);
}
inline std::int32_t RandomInt(std::int32_t max) { return RandomInt(GetRandom(0), max); }
inline std::int32_t RandomInt(std::int32_t min, std::int32_t max) {
    return RandomInt(GetRandom(0), min, max);
}

inline float RandomFloat(Xorshift& rand, float max) { return rand.NextFloat(0.0f, max); }
inline float RandomFloat(Xorshift& rand, float min, float max) { return rand.NextFloat(min, max); }
inline float RandomFloat(float max) { return RandomFloat(GetRandom(0), max); }
inline float RandomFloat(float min, float max) { return RandomFloat(GetRandom(0), min, max); }

// Probability numerator/denominator; the draw is taken even when the answer
// is certain.
inline bool RandomTrue(Xorshift& rand, std::int32_t numerator, std::int32_t denominator) {
    return rand.NextInt(0, denominator - 1) < numerator;
}
inline bool RandomTrue(std::int32_t numerator, std::int32_t denominator) {
    return RandomTrue(GetRandom(0), numerator, denominator);
}
inline bool RandomTrue(Xorshift& rand) { return RandomTrue(rand, 50, 100); }
inline bool RandomTrue() { return RandomTrue(GetRandom(0)); }
inline bool RandomTrueByPercent(Xorshift& rand, std::int32_t percent) {
    return RandomTrue(rand, percent, 100);
}
inline bool RandomTrueByPercent(std::int32_t percent) {
    return RandomTrueByPercent(GetRandom(0), percent);
}
inline bool RandomTrueByPermyriad(Xorshift& rand, std::int32_t permyriad) {
    return RandomTrue(rand, permyriad, 10000);
}
inline bool RandomTrueByPermyriad(std::int32_t permyriad) {
    return RandomTrueByPermyriad(GetRandom(0), permyriad);
}

// An element drawn uniformly; the element type's default for an empty list,
// without a draw.
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> RandomChoice(Xorshift& rand, const R& a) {
    const auto count = static_cast<std::int32_t>(std::ranges::size(a));
    if (count <= 0) return {};
    return std::ranges::begin(a)[rand.NextInt(0, count - 1)];
}
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> RandomChoice(const R& a) {
    return RandomChoice(GetRandom(0), a);
}

// Swaps every position with one drawn over the whole array, in place.
template <std::ranges::random_access_range R>
R& Shuffle(Xorshift& rand, R& a) {
    const auto n = static_cast<std::int32_t>(std::ranges::size(a));
    auto first = std::ranges::begin(a);
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = rand.NextInt(0, n - 1);
        std::ranges::iter_swap(first + i, first + j);
    }
    return a;
}
template <std::ranges::random_access_range R>
R& Shuffle(R& a) {
    return Shuffle(GetRandom(0), a);
}

// An index chosen with probability weight/total (negative weights count as
// 0); -1 without a draw when no weight is positive. Throws
// std::overflow_error when the total passes the signed 32-bit range.
std::int32_t WeightedChoice(Xorshift& rand, std::span<const std::int32_t> weights);
inline std::int32_t WeightedChoice(std::span<const std::int32_t> weights) {
    return WeightedChoice(GetRandom(0), weights);
}

template <typename R>
concept ValueList = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <ValueList V>
using ValueOf = std::type_identity_t<std::ranges::range_value_t<V>>;

namespace detail {
template <ValueList V>
ValueOf<V> ValueAtOr(const V& values, std::int32_t index, const ValueOf<V>& defaultValue) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(values)) {
        return defaultValue;
    }
    return std::ranges::begin(values)[index];
}
}  // namespace detail

// The value matched by position with the chosen weight; defaultValue when
// nothing is chosen or the values end before the chosen index.
template <ValueList V>
ValueOf<V> WeightedChoice(Xorshift& rand, std::span<const std::int32_t> weights, const V& values,
                          const ValueOf<V>& defaultValue) {
    return detail::ValueAtOr(values, WeightedChoice(rand, weights), defaultValue);
}
template <ValueList V>
ValueOf<V> WeightedChoice(std::span<const std::int32_t> weights, const V& values,
                          const ValueOf<V>& defaultValue) {
    return WeightedChoice(GetRandom(0), weights, values, defaultValue);
}

// One of values, weighted by func(value).
template <ValueList V, typename F>
    requires std::invocable<F&, const std::ranges::range_value_t<V>&>
ValueOf<V> WeightedChoice(Xorshift& rand, const V& values, F func, const ValueOf<V>& defaultValue) {
    std::vector<std::int32_t> weights;
    weights.reserve(std::ranges::size(values));
    for (const auto& value : values) weights.push_back(static_cast<std::int32_t>(func(value)));
    return WeightedChoice(rand, weights, values, defaultValue);
}
template <ValueList V, typename F>
    requires std::invocable<F&, const std::ranges::range_value_t<V>&>
ValueOf<V> WeightedChoice(const V& values, F func, const ValueOf<V>& defaultValue) {
    return WeightedChoice(GetRandom(0), values, std::move(func), defaultValue);
}

// The value at the index chosen by list, or the element type's default.
template <ValueList V>
ValueOf<V> WeightedChoice(const V& values, std::span<const std::int32_t> list) {
    return WeightedChoice(GetRandom(0), list, values, ValueOf<V>{});
}

// valuesFunc of an item chosen by weightsFunc of the items.
template <std::ranges::input_range D, typename VF, typename WF,
          typename T = std::invoke_result_t<VF&, const std::ranges::range_value_t<D>&>>
    requires std::invocable<WF&, const std::ranges::range_value_t<D>&>
T WeightedChoice(Xorshift& rand, const D& dataList, VF valuesFunc, WF weightsFunc,
                 const std::type_identity_t<T>& defaultValue) {
    std::vector<T> values;
    for (const auto& item : dataList) values.push_back(valuesFunc(item));
    std::vector<std::int32_t> weights;
    for (const auto& item : dataList) weights.push_back(static_cast<std::int32_t>(weightsFunc(item)));
    return WeightedChoice(rand, weights, values, defaultValue);
}
template <std::ranges::input_range D, typename VF, typename WF,
          typename T = std::invoke_result_t<VF&, const std::ranges::range_value_t<D>&>>
    requires std::invocable<WF&, const std::ranges::range_value_t<D>&>
T WeightedChoice(const D& dataList, VF valuesFunc, WF weightsFunc,
                 const std::type_identity_t<T>& defaultValue) {
    return WeightedChoice(GetRandom(0), dataList, std::move(valuesFunc), std::move(weightsFunc),
                          defaultValue);
}

// count random parts of value: each of the first count - 1 is drawn from 0
// to what is left (both included), the last is the rest.
std::vector<std::int32_t> EnumRandomWeights(Xorshift& rand, std::int32_t value, std::int32_t count);
inline std::vector<std::int32_t> RandomWeights(Xorshift& rand, std::int32_t value, std::int32_t count) {
    return EnumRandomWeights(rand, value, count);
}
inline std::vector<std::int32_t> RandomWeights(std::int32_t value, std::int32_t count) {
    return RandomWeights(GetRandom(0), value, count);
}

// length characters (UTF-16 units) drawn from chars, first to last.
std::string GenerateRandomString(Xorshift& rand, std::int32_t length, std::string_view chars);
inline std::string GenerateRandomString(std::int32_t length, std::string_view chars) {
    return GenerateRandomString(GetRandom(0), length, chars);
}

}  // namespace LocalApplication::Util
