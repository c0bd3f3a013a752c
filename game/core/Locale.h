#pragma once
// The device's country and the country tables of advertising consent and
// advertising regions.
#include <string>
#include <string_view>

#include "game/core/AdLocale.h"

namespace LocalApplication {

class Locale {
public:
    // Two capital letters ("JP"), or empty when the device names none.
    static std::string GetLocale();
    // The country needs advertising consent (Europe and its territories).
    static bool IsNeedGDPR(std::string_view country);
    static bool IsNeedGDPR();
    static AdLocale GetAdLocale();
    static AdLocale GetAdLocale(std::string_view country);
};

}  // namespace LocalApplication
