#pragma once
// FNV-1a in 32 and 64 bits. Texts are hashed over their UTF-16 code units,
// one whole unit per step (not over UTF-8 bytes): the localisation tables key
// their rows by these values, so the units and the 0 of an empty input are
// part of the table format.
#include <cstdint>
#include <span>
#include <string_view>

namespace LocalApplication {

class FNVHash {
public:
    static constexpr std::int32_t FNV_32_INIT = -2128831035;  // 2166136261
    static constexpr std::uint32_t FNV_32_PRIME = 16777619u;
    static constexpr std::int64_t FNV_64_INIT = -3750763034362895579LL;  // 14695981039346656037
    static constexpr std::uint64_t FNV_64_PRIME = 1099511628211ull;

    // 0 for an empty text, not the offset basis.
    static constexpr std::int32_t Hash32(std::u16string_view k) { return Fold32(k); }
    static constexpr std::int64_t Hash64(std::u16string_view k) { return Fold64(k); }
    static constexpr std::int32_t Hash32(std::span<const std::uint8_t> k) { return Fold32(k); }
    static constexpr std::int64_t Hash64(std::span<const std::uint8_t> k) { return Fold64(k); }

private:
    template <typename Units>
    static constexpr std::int32_t Fold32(const Units& units) {
        if (units.empty()) return 0;
        auto h = static_cast<std::uint32_t>(FNV_32_INIT);
        for (auto u : units) {
            h ^= static_cast<std::uint32_t>(u);
            h *= FNV_32_PRIME;
        }
        return static_cast<std::int32_t>(h);
    }

    template <typename Units>
    static constexpr std::int64_t Fold64(const Units& units) {
        if (units.empty()) return 0;
        auto h = static_cast<std::uint64_t>(FNV_64_INIT);
        for (auto u : units) {
            h ^= static_cast<std::uint64_t>(u);
            h *= FNV_64_PRIME;
        }
        return static_cast<std::int64_t>(h);
    }
};

}  // namespace LocalApplication
