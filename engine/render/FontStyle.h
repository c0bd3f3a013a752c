/*
 * Bold is bit 0 and italic bit 1, so BoldAndItalic (3) answers true to both helper tests.
 */
#pragma once
#include <cstdint>

namespace engine {

enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

inline bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
inline bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }

}  // namespace engine
