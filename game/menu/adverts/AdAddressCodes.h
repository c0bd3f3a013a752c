#pragma once
// The short codes the remote configuration writes for advert pictures and
// links, expanded into full addresses. Only https addresses come out (plain
// http for a server on this machine): anything else would let a forged
// configuration send the player to an arbitrary scheme.
#include <optional>
#include <string>
#include <string_view>

namespace LocalApplication {

struct AdAddressBases {
    std::string iconFolder;       // "vkm:", the maker's advert icons, ends in "app/appadv/icon/"
    std::string otherGameIcons;   // "gr:", another game's icon folder, ends in "icon/"
    std::string iosAppPage;       // "id...", followed by the whole code
    std::string androidDetails;   // "vk:", details page with "id=" and the package prefix
    std::string videoChannel;     // "ytc:", ends in "channel/"
    std::string videoWatch;       // "ytv:", ends in "watch?v="

    // The game's own bases (the maker's folder from the app server setting).
    static AdAddressBases Default();
};

// Nothing when the code is missing, empty, starts with "-", or expands to an
// address that may not be opened.
std::optional<std::string> ExpandPictureCode(std::string_view code, const AdAddressBases& bases);
std::optional<std::string> ExpandLinkCode(std::string_view code, const AdAddressBases& bases);

// https anywhere, http only for a loopback host.
bool IsAllowedAdAddress(std::string_view address);

}  // namespace LocalApplication
