#pragma once
// The languages the player can choose. The values are stored in the player
// preferences ("VkLanguage"), so they never change.
#include <cstdint>

namespace LocalApplication {

enum class LanguageCode : std::int32_t {
    unknown = 0,
    ar = 1,
    de = 2,
    en_au = 3,
    en_gb = 4,
    en_us = 5,
    es = 6,
    fr = 7,
    fr_ca = 8,
    it = 9,
    ja = 10,
    ko = 11,
    nl = 12,
    pt_br = 13,
    ru = 14,
    tr = 15,
    zh_cn = 16,
    zh_tw = 17,
};

}  // namespace LocalApplication
