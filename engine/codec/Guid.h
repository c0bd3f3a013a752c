#pragma once
// A GUID kept in the byte order .NET uses for it: the first three groups of
// the text as little-endian numbers, the last two in text order. The save
// stores exactly these 16 bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    static constexpr std::size_t Size = 16;

    constexpr Guid() = default;  // the empty GUID
    static Guid NewGuid();       // random, version 4
    static std::optional<Guid> FromBytes(std::span<const std::uint8_t> bytes);
    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", either case.
    static std::optional<Guid> Parse(std::string_view text);

    const std::array<std::uint8_t, Size>& ToByteArray() const { return bytes_; }
    // Lower-case text with hyphens.
    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid(); }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, Size> bytes_{};
};

}  // namespace engine
