/*
 * Builds the game's web and mail addresses from the settings, each with a built-in fallback.
 * Nothing is stored here but the app server's fallback, so a reloaded setting or a new fallback
 * shows in the next call.
 */
#include "game/core/GameConst.h"

#include <utility>

#include "game/core/GameSettings.h"

namespace LocalApplication {

namespace {

// The joined paths assume the base ends in a slash.
std::string BaseAddress(std::string_view key, std::string_view fallback) {
    std::string address = GameSettings::GetString(key, fallback);
    // An empty setting counts as none. The fallback itself must not be empty, since back() below
    // needs a character.
    if (address.empty()) address = fallback;
    if (address.back() != '/') address += '/';
    return address;
}

std::string& AppServerFallback() {
    static std::string address = "https://pomelin.example/app/";
    return address;
}

}  // namespace

void GameConst::SetAppServerFallback(std::string address) {
    // Affects appServer() only while the settings hold no non-empty "appServer" text.
    AppServerFallback() = address.empty() ? "https://pomelin.example/app/" : std::move(address);
}

std::string GameConst::HomepageUrl() { return BaseAddress("homepageUrl", "https://pomelin.example/"); }

std::string GameConst::appServer() { return BaseAddress("appServer", AppServerFallback()); }

std::string GameConst::OfficialShopUrl() { return BaseAddress("officialShopUrl", "https://shop.pomelin.example/"); }

std::string GameConst::SocialPageUrl() { return BaseAddress("socialPageUrl", "https://social.pomelin.example/"); }

std::string GameConst::SupportMail() {
    constexpr std::string_view fallback = "support@pomelin.example";
    std::string address = GameSettings::GetString("supportMail", fallback);
    return address.empty() ? std::string(fallback) : address;
}

}  // namespace LocalApplication
