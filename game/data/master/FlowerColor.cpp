/*
 * Gives a flower colour its names, display colour and icon. Normal colours are looked up by number
 * in a fixed table through Normal, which returns null for special or unknown ones, so each caller
 * supplies its own fallback. Special colours take their name from a SpecialColorOds row but share
 * one display colour and one icon.
 */
#include "game/data/master/FlowerColor.h"

#include <array>

#include "game/data/master/SpecialColorOds.h"

namespace LocalApplication {
namespace {

struct NormalColor {
    const char* japanese;
    const char* english;
    DisplayColor display;
};

// Indexed by colour number - 1.
const std::array<NormalColor, 9>& NormalColors() {
    static const std::array<NormalColor, 9> colors = {{
        {"あかいろ", "Red", DisplayColor::FromBytes(255, 62, 61)},
        {"ピンクいろ", "Pink", DisplayColor::FromBytes(252, 124, 163)},
        {"あおいろ", "Blue", DisplayColor::FromBytes(72, 142, 221)},
        {"むらさきいろ", "Purple", DisplayColor::FromBytes(172, 111, 224)},
        {"きいろ", "Yellow", DisplayColor::FromBytes(232, 193, 22)},
        {"オレンジいろ", "Orange", DisplayColor::FromBytes(255, 167, 43)},
        {"しろいろ", "White", DisplayColor::FromBytes(155, 155, 155)},
        {"くろいろ", "Black", DisplayColor::FromBytes(32, 32, 32)},
        {"みどりいろ", "Green", DisplayColor::FromBytes(51, 182, 104)},
    }};
    return colors;
}

const NormalColor* Normal(FlowerColor c) {
    if (c.IsSpecial() || c.ColorId() < 1 || c.ColorId() > 9) return nullptr;
    // Colour 5 reads index 4, Yellow. The range check above must come first, since 0 - 1u would
    // wrap to a huge index.
    return &NormalColors()[c.ColorId() - 1u];
}

std::string Lower(std::string text) {
    for (auto& ch : text) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return text;
}

}  // namespace

LocalizationHash FlowerColor::ToLocalizableName() const {
    if (isSpecial) {
        const auto* row = SpecialColorOds::GetData(*this);
        return row != nullptr ? row->ColorName() : LocalizationHash::Empty();
    }
    const auto* normal = Normal(*this);
    // The Japanese text is what gets hashed, so editing it in the table changes the text key.
    return normal != nullptr ? LocalizationHash(normal->japanese) : LocalizationHash::Empty();
}

std::string FlowerColor::JapaneseName() const {
    const auto* normal = Normal(*this);
    return normal != nullptr ? normal->japanese : "";
}

std::string FlowerColor::ToEnglish() const {
    // Uses the number alone, so special colour 3 gives sp3 even when no row exists for it.
    if (isSpecial) return "sp" + std::to_string(color);
    const auto* normal = Normal(*this);
    return normal != nullptr ? normal->english : "";
}

DisplayColor FlowerColor::ToColor() const {
    if (isSpecial) return DisplayColor::FromBytes(189, 131, 45);
    const auto* normal = Normal(*this);
    return normal != nullptr ? normal->display : DisplayColor{0.5f, 0.5f, 0.5f, 1.0f};
}

std::optional<std::string> FlowerColor::ColorIconId() const {
    if (isSpecial) return std::string("color_sp");
    const auto* normal = Normal(*this);
    if (normal == nullptr) return std::nullopt;
    // The icon id is built from the English name, Red giving color_red, so renaming a table entry
    // also changes the sprite that is asked for.
    return "color_" + Lower(normal->english);
}

std::optional<SpriteName> FlowerColor::ColorIcon() const {
    auto id = ColorIconId();
    if (!id) return std::nullopt;
    return SpriteName{"", *id};
}

FlowerColor FlowerColor::GetSpecialColor(const SpecialColorOds& row) {
    // Only the low byte of the row id is kept, so ids must stay within 0 to 255 to remain
    // distinct: 261 would give the same colour as 5.
    return FlowerColor(static_cast<std::uint8_t>(row.Id() & 0xFF), true);
}

}  // namespace LocalApplication
