#pragma once
// Wraps an enumeration value as a key with value equality, hashing and
// ordering (hash codes compared as signed 32-bit integers).
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace LocalApplication {

namespace enum_name_detail {
// Blocks the members and enclosing names so that only argument-dependent
// lookup finds ToString(T).
void ToString() = delete;

template <typename T>
concept HasName = requires(T value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

template <typename T>
std::string NameOf(T value) {
    return ToString(value);
}
}  // namespace enum_name_detail

template <typename T>
    requires std::is_enum_v<T>
class EnumEquatable {
public:
    // The enumeration's zero value, as an unset key holds it.
    constexpr EnumEquatable() = default;
    constexpr EnumEquatable(T data) : data_(data) {}  // NOLINT: implicit, as the wrapper stands for its value
    static constexpr EnumEquatable Wrap(T data) { return EnumEquatable(data); }

    constexpr T data() const { return data_; }
    constexpr operator T() const { return data_; }  // NOLINT: implicit by design

    // The value itself for enumerations of up to 32 bits; wider ones fold
    // their two halves.
    constexpr std::int32_t GetHashCode() const {
        const auto raw = static_cast<std::underlying_type_t<T>>(data_);
        if constexpr (sizeof(raw) <= 4) {
            return static_cast<std::int32_t>(raw);
        } else {
            const auto bits = static_cast<std::uint64_t>(raw);
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
        }
    }

    constexpr bool Equals(EnumEquatable other) const { return data_ == other.data_; }
    constexpr bool Equals(T other) const { return data_ == other; }

    constexpr std::int32_t CompareTo(EnumEquatable other) const {
        const std::int32_t a = GetHashCode();
        const std::int32_t b = other.GetHashCode();
        return a < b ? -1 : (a > b ? 1 : 0);
    }

    constexpr bool HasFlag(T flag) const {
        using U = std::underlying_type_t<T>;
        return (static_cast<U>(data_) & static_cast<U>(flag)) == static_cast<U>(flag);
    }

    // The value's name when the enumeration offers ToString(T) (found by
    // argument-dependent lookup), else its number.
    std::string ToString() const {
        if constexpr (enum_name_detail::HasName<T>) {
            return enum_name_detail::NameOf(data_);
        } else {
            return Number();
        }
    }
    // "D" the number, "X" eight hexadecimal digits, anything else the name.
    std::string ToString(std::string_view format) const {
        if (format == "D" || format == "d") return Number();
        if (format == "X" || format == "x") {
            char buffer[17];
            const auto bits = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(data_));
            if constexpr (sizeof(T) <= 4) {
                std::snprintf(buffer, sizeof buffer, format == "X" ? "%08X" : "%08x",
                              static_cast<unsigned>(bits & 0xFFFFFFFFu));
            } else {
                std::snprintf(buffer, sizeof buffer, format == "X" ? "%016llX" : "%016llx",
                              static_cast<unsigned long long>(bits));
            }
            return buffer;
        }
        return ToString();
    }

    friend constexpr bool operator==(EnumEquatable a, EnumEquatable b) { return a.Equals(b); }
    friend constexpr bool operator==(EnumEquatable a, T b) { return a.Equals(b); }
    friend constexpr bool operator<(EnumEquatable a, EnumEquatable b) { return a.CompareTo(b) < 0; }

private:
    std::string Number() const {
        return std::to_string(static_cast<std::underlying_type_t<T>>(data_) + 0);
    }

    T data_{};
};

}  // namespace LocalApplication

template <typename T>
struct std::hash<LocalApplication::EnumEquatable<T>> {
    std::size_t operator()(LocalApplication::EnumEquatable<T> e) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(e.GetHashCode()));
    }
};
