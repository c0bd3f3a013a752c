#pragma once
// Util: lists and arrays. Reads never fail at the edges: a null or empty
// list, or an index out of range, gives the stated default.
#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/Array2D.h"

namespace LocalApplication::Util {

template <typename C>
concept IndexedList = std::ranges::random_access_range<const C> && std::ranges::sized_range<const C>;

template <IndexedList C>
using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<const C>>;

template <IndexedList C>
bool IsValidIndex(const C& a, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < std::ranges::size(a);
}
template <IndexedList C>
bool IsValidIndex(const C* a, std::int32_t i) {
    return a != nullptr && IsValidIndex(*a, i);
}
template <typename T>
bool IsValidIndex(const Array2D<T>& a, std::int32_t i, std::int32_t j) {
    return i >= 0 && i < a.GetLength(0) && j >= 0 && j < a.GetLength(1);
}
template <typename T>
bool IsValidIndex(const Array2D<T>* a, std::int32_t i, std::int32_t j) {
    return a != nullptr && IsValidIndex(*a, i, j);
}

template <IndexedList C>
bool IsNullOrEmpty(const C& a) {
    return std::ranges::size(a) == 0;
}
template <IndexedList C>
bool IsNullOrEmpty(const C* a) {
    return a == nullptr || IsNullOrEmpty(*a);
}

template <IndexedList C>
ElementOf<C> GetValue(const C& a, std::int32_t index, const std::type_identity_t<ElementOf<C>>& defaultValue) {
    return IsValidIndex(a, index) ? ElementOf<C>(std::ranges::begin(a)[index]) : defaultValue;
}
template <IndexedList C>
ElementOf<C> GetValue(const C* a, std::int32_t index, const std::type_identity_t<ElementOf<C>>& defaultValue) {
    return a != nullptr ? GetValue(*a, index, defaultValue) : defaultValue;
}

// Sets value to the element, or to the element type's default, and says
// which.
template <IndexedList C>
bool TryGetValue(const C& a, std::int32_t index, ElementOf<C>& value) {
    if (!IsValidIndex(a, index)) {
        value = ElementOf<C>{};
        return false;
    }
    value = std::ranges::begin(a)[index];
    return true;
}
template <IndexedList C>
bool TryGetValue(const C* a, std::int32_t index, ElementOf<C>& value) {
    if (a == nullptr) {
        value = ElementOf<C>{};
        return false;
    }
    return TryGetValue(*a, index, value);
}

template <IndexedList C>
std::int32_t CountValue(const C& a, const std::type_identity_t<ElementOf<C>>& value) {
    return static_cast<std::int32_t>(std::ranges::count(a, value));
}

// The entries that are not the empty marker nullValue.
template <IndexedList C>
std::int32_t Length(const C& a, const std::type_identity_t<ElementOf<C>>& nullValue) {
    return static_cast<std::int32_t>(std::ranges::size(a)) - CountValue(a, nullValue);
}

// The longest of the non-null arrays given; 0 when there are none.
template <IndexedList... C>
std::int32_t MaxLengthOfArrays(const C*... args) {
    std::size_t longest = 0;
    ((longest = args != nullptr ? std::max(longest, std::ranges::size(*args)) : longest), ...);
    return static_cast<std::int32_t>(longest);
}

template <typename T>
void Fill(std::vector<T>& a, const T& v) {
    std::ranges::fill(a, v);
}
template <typename T>
void Fill(std::vector<std::vector<T>>& a, const T& v) {
    for (auto& row : a) std::ranges::fill(row, v);
}
template <typename T>
void Fill(Array2D<T>& a, const T& v) {
    std::ranges::fill(a.data(), v);
}
// The forms with lengths make a new array in a.
template <typename T>
void Fill(std::vector<T>& a, const T& v, std::int32_t length) {
    a.assign(static_cast<std::size_t>(std::max(length, 0)), v);
}
template <typename T>
void Fill(std::vector<std::vector<T>>& a, const T& v, std::span<const std::int32_t> length) {
    a.clear();
    for (auto rowLength : length) a.emplace_back(static_cast<std::size_t>(std::max(rowLength, 0)), v);
}
template <typename T>
void Fill(Array2D<T>& a, const T& v, std::int32_t length1, std::int32_t length2) {
    a = Array2D<T>(length1, length2, v);
}

template <typename T>
void Replace(std::vector<T>& a, const T& before, const T& after) {
    std::ranges::replace(a, before, after);
}
template <typename T>
void Replace(Array2D<T>& a, const T& before, const T& after) {
    std::ranges::replace(a.data(), before, after);
}

// Stores value at index; an absent array is made index + 1 long, and one
// that is too short grows only when doExpand is set.
template <typename T>
void SetToArray(std::optional<std::vector<T>>& a, std::int32_t index, const T& value, bool doExpand) {
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (!a) {
        a.emplace(at + 1);
    } else if (at >= a->size()) {
        if (!doExpand) return;
        a->resize(at + 1);
    }
    (*a)[at] = value;
}

// An m by n array filled row by row; nothing when the sizes disagree.
template <typename T>
std::optional<Array2D<T>> ConvertMatrix(std::span<const T> flat, std::int32_t m, std::int32_t n) {
    if (m < 0 || n < 0 || flat.size() != static_cast<std::size_t>(m) * static_cast<std::size_t>(n)) {
        return std::nullopt;
    }
    Array2D<T> matrix(m, n);
    std::ranges::copy(flat, matrix.data().begin());
    return matrix;
}
template <typename T>
std::vector<T> ConvertSingleArray(const Array2D<T>& aa) {
    return aa.data();
}

template <typename T>
void Swap(T& lhs, T& rhs) {
    using std::swap;
    swap(lhs, rhs);
}
// Swaps two entries of a list or array; does nothing unless both indices
// are valid.
template <std::ranges::random_access_range R>
    requires std::ranges::sized_range<R>
void Swap(R& list, std::int32_t index1, std::int32_t index2) {
    if (!IsValidIndex(list, index1) || !IsValidIndex(list, index2)) return;
    auto first = std::ranges::begin(list);
    std::ranges::iter_swap(first + index1, first + index2);
}

// The index of an element whose key func(element) compares equal to key
// (comparison(key, elementKey) < 0, == 0 or > 0), or -1. dataList must be
// sorted ascending by that key; with equal keys the first one probed wins.
template <IndexedList C, typename K, typename F, typename Cmp>
    requires std::invocable<F&, const ElementOf<C>&> &&
             std::is_invocable_r_v<int, Cmp&, const K&, const K&>
std::int32_t BinarySearch(const C& dataList, const K& key, F func, Cmp comparison) {
    std::int32_t lo = 0;
    std::int32_t hi = static_cast<std::int32_t>(std::ranges::size(dataList)) - 1;
    while (lo <= hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        const K probe = func(std::ranges::begin(dataList)[mid]);
        const int c = comparison(key, probe);
        if (c == 0) return mid;
        if (c < 0) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return -1;
}

namespace detail {
struct DefaultOrder {
    template <typename K>
    int operator()(const K& a, const K& b) const {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }
};
}  // namespace detail

template <IndexedList C, typename K, typename F>
    requires std::invocable<F&, const ElementOf<C>&>
std::int32_t BinarySearch(const C& dataList, const K& key, F func) {
    return BinarySearch(dataList, key, std::move(func), detail::DefaultOrder{});
}

// The same, handing out the element found (or the default) in value.
template <IndexedList C, typename K, typename F, typename Cmp>
    requires std::invocable<F&, const ElementOf<C>&> &&
             std::is_invocable_r_v<int, Cmp&, const K&, const K&>
bool BinarySearch(const C& dataList, const K& key, F func, Cmp comparison, ElementOf<C>& value) {
    const std::int32_t index = BinarySearch(dataList, key, std::move(func), std::move(comparison));
    return TryGetValue(dataList, index, value);
}
template <IndexedList C, typename K, typename F>
    requires std::invocable<F&, const ElementOf<C>&>
bool BinarySearch(const C& dataList, const K& key, F func, ElementOf<C>& value) {
    return BinarySearch(dataList, key, std::move(func), detail::DefaultOrder{}, value);
}

namespace detail {
// Feeds one item into a list of at most take entries, greatest first; an
// item passes only entries strictly smaller, so equal values keep their order.
template <typename Item, typename ValueOfItem>
void Rank(std::vector<Item>& ranked, const Item& item, std::size_t take, ValueOfItem valueOf) {
    for (std::size_t at = 0; at < ranked.size(); ++at) {
        if (valueOf(ranked[at]) < valueOf(item)) {
            // By index: dropping the last entry would leave an iterator to it
            // dangling when the new item goes into its very place.
            if (ranked.size() == take) ranked.pop_back();
            ranked.insert(ranked.begin() + static_cast<std::ptrdiff_t>(at), item);
            return;
        }
    }
    if (ranked.size() < take) ranked.push_back(item);
}
}  // namespace detail

template <typename P>
concept KeyValuePair = requires(const P& p) {
    p.first;
    p.second;
};

// The take greatest elements, greatest first.
template <std::ranges::input_range R>
    requires(!KeyValuePair<std::ranges::range_value_t<R>>)
std::vector<std::ranges::range_value_t<R>> GetRanking(const R& baseList, std::int32_t take) {
    using T = std::ranges::range_value_t<R>;
    std::vector<T> ranked;
    if (take <= 0) return ranked;
    for (const auto& item : baseList) {
        detail::Rank(ranked, T(item), static_cast<std::size_t>(take), std::identity{});
    }
    return ranked;
}

// The keys of the take pairs with the greatest values, greatest first.
template <std::ranges::input_range R>
    requires KeyValuePair<std::ranges::range_value_t<R>>
auto GetRanking(const R& baseList, std::int32_t take) {
    using Pair = std::ranges::range_value_t<R>;
    using Key = std::remove_cvref_t<decltype(std::declval<Pair>().first)>;
    using Value = std::remove_cvref_t<decltype(std::declval<Pair>().second)>;
    std::vector<Key> keys;
    if (take <= 0) return keys;
    std::vector<std::pair<Key, Value>> ranked;
    for (const auto& item : baseList) {
        detail::Rank(ranked, std::pair<Key, Value>(item.first, item.second), static_cast<std::size_t>(take),
                     [](const std::pair<Key, Value>& p) -> const Value& { return p.second; });
    }
    for (auto& entry : ranked) keys.push_back(std::move(entry.first));
    return keys;
}

}  // namespace LocalApplication::Util
