#pragma once
// Key of a row of the text table: both FNV-1a hashes of a Japanese source
// text, taken after every CR and every LF became the two characters \n.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace LocalApplication {

struct LocalizationHash {
    std::int64_t longHash = 0;
    std::int32_t intHash = 0;

    constexpr LocalizationHash() = default;
    constexpr LocalizationHash(std::int64_t longHash, std::int32_t intHash)
        : longHash(longHash), intHash(intHash) {}
    // From a UTF-8 source text; an empty text gives Empty().
    explicit LocalizationHash(std::string_view text);

    static constexpr LocalizationHash Empty() { return {}; }

    bool Equals(const LocalizationHash& other) const {
        return longHash == other.longHash && intHash == other.intHash;
    }
    // Compares with the hash of text, CR and LF rewritten as for the key.
    bool Equals(std::string_view text) const;

    std::int32_t GetHashCode() const {
        const auto bits = static_cast<std::uint64_t>(longHash);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                         static_cast<std::uint32_t>(bits >> 32)) ^
               intHash;
    }

    friend bool operator==(const LocalizationHash& a, const LocalizationHash& b) {
        return a.Equals(b);
    }
    friend bool operator==(const LocalizationHash& a, std::string_view text) {
        return a.Equals(text);
    }
};

}  // namespace LocalApplication

template <>
struct std::hash<LocalApplication::LocalizationHash> {
    std::size_t operator()(const LocalApplication::LocalizationHash& h) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(h.GetHashCode()));
    }
};
