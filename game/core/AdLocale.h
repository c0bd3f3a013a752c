/*
 * Pairs a region code with a flag for Europe; the factories give the fixed values, and comparison
 * looks at both members.
 */
#pragma once
// The advertising region of the device's country.
#include <string>

namespace LocalApplication {

struct AdLocale {
    std::string locale;
    bool isEurope = false;

    static AdLocale Japan() { return {"ja", false}; }
    static AdLocale America() { return {"us", false}; }
    static AdLocale Taiwan() { return {"tw", false}; }
    static AdLocale China() { return {"cn", false}; }
    static AdLocale Europe() { return {"eu", true}; }
    // The fallback, equal to a default-constructed AdLocale.
    static AdLocale Other() { return {"", false}; }

    bool operator==(const AdLocale&) const = default;
};

}  // namespace LocalApplication
