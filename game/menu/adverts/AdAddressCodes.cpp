/*
 * Turns short advert codes into full addresses and lets an address out only if it passes
 * IsAllowedAdAddress. Both expanders work alike: they drop empty and dashed codes, pick a base by
 * the code's prefix, and treat a code with no known prefix as an address already complete. Default
 * supplies the bases from the settings, with fixed fallbacks.
 */
#include "game/menu/adverts/AdAddressCodes.h"

#include "engine/net/LoopbackAddress.h"
#include "game/core/GameConst.h"
#include "game/core/GameSettings.h"

namespace LocalApplication {
namespace {

// Every occurrence of from is replaced, not just a leading one. from must not be empty: find would
// then match at the same place for ever.
std::string ReplaceAll(std::string_view text, std::string_view from, const std::string& to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        // The search resumes after the match in the source text, so the inserted text is not
        // searched again.
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::optional<std::string> Allowed(std::string address) {
    if (!IsAllowedAdAddress(address)) return std::nullopt;
    return address;
}

bool Dropped(std::string_view code) { return code.empty() || code.starts_with('-'); }

}  // namespace

AdAddressBases AdAddressBases::Default() {
    const auto setting = [](std::string_view key, std::string_view fallback) {
        std::string value = GameSettings::GetString(key, fallback);
        // An entry that is stored but empty counts as unset, so a base never becomes blank through
        // it.
        return value.empty() ? std::string(fallback) : value;
    };
    return AdAddressBases{
        setting("adverts.iconFolder", GameConst::appServer() + "appadv/icon/"),
        setting("adverts.otherGameIconFolder", "https://garden.pomelin.example/icon/"),
        setting("adverts.appStorePage", "https://apps.store.example/app/"),
        setting("adverts.playStorePage", "https://play.store.example/apps/details?id=") +
            setting("adverts.packagePrefix", "example.pomelin."),
        setting("adverts.videoChannelPage", "https://video.example/channel/"),
        setting("adverts.videoWatchPage", "https://video.example/watch?v="),
    };
}

bool IsAllowedAdAddress(std::string_view address) {
    if (address.starts_with("https://")) return address.size() > 8;
    return address.starts_with("http://") && engine::IsLoopbackUrl(address);
}

std::optional<std::string> ExpandPictureCode(std::string_view code, const AdAddressBases& bases) {
    if (Dropped(code)) return std::nullopt;
    if (code.starts_with("vkm:")) return Allowed(ReplaceAll(code, "vkm:", bases.iconFolder) + ".png");
    if (code.starts_with("gr:")) return Allowed(ReplaceAll(code, "gr:", bases.otherGameIcons) + ".png");
    return Allowed(std::string(code));
}

std::optional<std::string> ExpandLinkCode(std::string_view code, const AdAddressBases& bases) {
    if (Dropped(code)) return std::nullopt;
    // Here the prefix is part of the address and stays: "id123" is appended whole, while the
    // prefixes below are replaced by their base.
    if (code.starts_with("id")) return Allowed(bases.iosAppPage + std::string(code));
    if (code.starts_with("vk:")) return Allowed(ReplaceAll(code, "vk:", bases.androidDetails));
    if (code.starts_with("ytc:")) return Allowed(ReplaceAll(code, "ytc:", bases.videoChannel));
    if (code.starts_with("ytv:")) return Allowed(ReplaceAll(code, "ytv:", bases.videoWatch));
    return Allowed(std::string(code));
}

}  // namespace LocalApplication
