#pragma once
// How list cells compare their data keys: values (integers, EnumEquatable)
// by ==; keys held by pointer (table rows, save records, selectors) by the
// pointed-to type's == when it has one, else by identity, where a null key
// equals only a null key.
#include <concepts>
#include <memory>
#include <type_traits>

namespace LocalApplication::ContentKey {

template <typename T>
struct PointerKey : std::false_type {};
template <typename T>
struct PointerKey<T*> : std::true_type {};
template <typename T>
struct PointerKey<std::shared_ptr<T>> : std::true_type {};

template <typename T>
bool Same(const T& a, const T& b) {
    if constexpr (PointerKey<T>::value) {
        if (!a || !b) return !a && !b;
        if (a == b) return true;
        if constexpr (std::equality_comparable<std::remove_cvref_t<decltype(*a)>>) {
            return *a == *b;
        } else {
            return false;
        }
    } else {
        return a == b;
    }
}

}  // namespace LocalApplication::ContentKey
