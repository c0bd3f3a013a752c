/*
 * Sorts a country code into consent and advertising regions by looking it up in fixed lists. The
 * versions without a parameter ask the device for its country and pass it on. The advertising
 * region reuses the consent list, so an entry added there also moves that country to Europe.
 */
#include "game/core/Locale.h"

#include <algorithm>
#include <array>

#include "engine/device/DeviceLocale.h"

namespace LocalApplication {
namespace {

constexpr std::array<std::string_view, 78> consentCountries = {
    "AC", "AD", "AI", "AT", "AW", "AX", "BE", "BG", "BL", "BM", "BQ", "BV", "CH", "CP", "CW", "CY",
    "CZ", "DE", "DG", "DK", "EA", "EE", "ES", "FI", "FK", "FO", "FR", "GB", "GF", "GG", "GI", "GL",
    "GP", "GR", "GS", "HR", "HU", "IC", "IE", "IM", "IO", "IS", "IT", "JE", "KY", "LI", "LT", "LU",
    "LV", "MC", "MF", "MQ", "MS", "MT", "NC", "NL", "NO", "PF", "PL", "PM", "PN", "PT", "RE", "RO",
    "SE", "SH", "SI", "SJ", "SK", "SM", "SX", "TA", "TC", "TF", "VA", "VG", "WF", "YT"};

bool OneOf(std::string_view country, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), country) != list.end();
}

}  // namespace

std::string Locale::GetLocale() { return engine::DeviceLocale::Country(); }

// The comparison is exact and case-sensitive: "DE" is found, while "de" and an empty country are
// not.
bool Locale::IsNeedGDPR(std::string_view country) {
    return std::find(consentCountries.begin(), consentCountries.end(), country) != consentCountries.end();
}

bool Locale::IsNeedGDPR() { return IsNeedGDPR(GetLocale()); }

AdLocale Locale::GetAdLocale() { return GetAdLocale(GetLocale()); }

// The first match wins: "GP" is in the consent list and gives Europe, "PR" gives America, and an
// empty or unlisted code ends at Other.
AdLocale Locale::GetAdLocale(std::string_view country) {
    if (IsNeedGDPR(country)) return AdLocale::Europe();
    if (country == "JP") return AdLocale::Japan();
    if (country == "CN") return AdLocale::China();
    if (OneOf(country, {"TW", "HK", "MO", "SG"})) return AdLocale::Taiwan();
    if (OneOf(country, {"US", "CA", "PR", "GU", "VI", "AS", "MP", "UM"})) return AdLocale::America();
    return AdLocale::Other();
}

}  // namespace LocalApplication
