#pragma once
// The size flags of goods: bit 0 wide (it also covers the place's right
// partner), bit 1 tall (it also covers the place below). A goods both wide
// and tall is the large one: it sorts and shows after the medium ones.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace LocalApplication {

struct GoodsSize {
    static constexpr std::uint8_t wideFlag = 1, tallFlag = 2;

    std::uint8_t flags = 0;

    bool IsWide() const { return (flags & wideFlag) != 0; }
    bool IsTall() const { return (flags & tallFlag) != 0; }
    // 1 small, 2 wide or tall, 3 both.
    int size() const { return 1 + (IsWide() ? 1 : 0) + (IsTall() ? 1 : 0); }
    std::string ToString() const;
    std::optional<std::string> SizeIcon() const { return SizeIcon(size()); }
    // The sprite of a size number; none outside 1 to 3.
    static std::optional<std::string> SizeIcon(int size);

    friend bool operator==(GoodsSize a, GoodsSize b) { return a.flags == b.flags; }
    // Wide and tall of one size are neither before nor after each other.
    friend std::weak_ordering operator<=>(GoodsSize a, GoodsSize b) {
        return a.size() <=> b.size();
    }
};

}  // namespace LocalApplication
