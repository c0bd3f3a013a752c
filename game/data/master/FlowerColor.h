#pragma once
// The colour of a flower: one of nine normal colours, or a special colour
// numbered by its SpecialColorOds rows. Normal colours order before special
// ones, each by number; the pair code of two parents ignores the flags.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/LocalizationHash.h"
#include "game/data/master/DisplayColor.h"
#include "game/data/master/SpriteName.h"

namespace LocalApplication {

class SpecialColorOds;

struct FlowerColor {
    static constexpr std::uint8_t none = 0, red = 1, pink = 2, blue = 3, purple = 4, yellow = 5, orange = 6,
                                  white = 7, black = 8, green = 9;
    static constexpr int multiple = 20;

    std::uint8_t color = 0;
    bool isSpecial = false;

    constexpr FlowerColor() = default;
    constexpr FlowerColor(std::uint8_t color, bool isSpecial) : color(color), isSpecial(isSpecial) {}
    constexpr explicit FlowerColor(std::uint8_t color) : color(color) {}

    static constexpr FlowerColor None() { return FlowerColor(none); }
    static constexpr FlowerColor Red() { return FlowerColor(red); }
    static constexpr FlowerColor Pink() { return FlowerColor(pink); }
    static constexpr FlowerColor Blue() { return FlowerColor(blue); }
    static constexpr FlowerColor Purple() { return FlowerColor(purple); }
    static constexpr FlowerColor Yellow() { return FlowerColor(yellow); }
    static constexpr FlowerColor Orange() { return FlowerColor(orange); }
    static constexpr FlowerColor White() { return FlowerColor(white); }
    static constexpr FlowerColor Black() { return FlowerColor(black); }
    static constexpr FlowerColor Green() { return FlowerColor(green); }

    constexpr std::uint8_t ColorId() const { return color; }
    constexpr bool IsSpecial() const { return isSpecial; }

    // The 16-bit form of the save and the crossing entries: the number in the
    // low byte, 1 in the high byte for a special colour.
    constexpr std::uint16_t ToCode() const { return static_cast<std::uint16_t>((isSpecial ? 0x100 : 0) | color); }
    static constexpr FlowerColor FromCode(std::uint16_t code) {
        return FlowerColor(static_cast<std::uint8_t>(code & 0xFF), (code >> 8) == 1);
    }

    friend constexpr bool operator==(FlowerColor a, FlowerColor b) {
        return a.color == b.color && a.isSpecial == b.isSpecial;
    }
    constexpr int CompareTo(FlowerColor other) const {
        if (isSpecial != other.isSpecial) return isSpecial ? 1 : -1;
        return static_cast<int>(color) - static_cast<int>(other.color);
    }
    friend constexpr std::strong_ordering operator<=>(FlowerColor a, FlowerColor b) { return a.CompareTo(b) <=> 0; }
    constexpr int GetHashCode() const { return isSpecial ? -1 - color : color; }

    // Pair code: min × 20 + max over the two colour numbers.
    friend constexpr int operator&(FlowerColor a, FlowerColor b) {
        const int x = a.color;
        const int y = b.color;
        return (x < y ? x : y) * multiple + (x < y ? y : x);
    }

    // The colour's name as a text key: the special colour's row name, the
    // Japanese word of a normal colour, else the empty text.
    LocalizationHash ToLocalizableName() const;
    // The Japanese source text of a normal colour's name ("" otherwise).
    std::string JapaneseName() const;
    std::string ToEnglish() const;
    DisplayColor ToColor() const;
    std::optional<std::string> ColorIconId() const;
    std::optional<SpriteName> ColorIcon() const;

    static FlowerColor GetSpecialColor(const SpecialColorOds& row);
};

}  // namespace LocalApplication

template <>
struct std::hash<LocalApplication::FlowerColor> {
    std::size_t operator()(LocalApplication::FlowerColor c) const noexcept {
        return static_cast<std::size_t>(c.GetHashCode());
    }
};
