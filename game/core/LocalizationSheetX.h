#pragma once
// The columns of the text table. Japanese first, then the three English
// variants, then the other languages alphabetically; unknown means no column.
#include <cstdint>

namespace LocalApplication {

enum class LocalizationSheetX : std::int32_t {
    unknown = -1,
    ja = 0,
    en_us = 1,
    en_au = 2,
    en_gb = 3,
    ar = 4,
    de = 5,
    es = 6,
    fr = 7,
    fr_ca = 8,
    it = 9,
    ko = 10,
    nl = 11,
    pt_br = 12,
    ru = 13,
    tr = 14,
    zh_cn = 15,
    zh_tw = 16,
};

inline constexpr int LocalizationSheetXCount = 17;

}  // namespace LocalApplication
