/*
 * Cuts a gift link down to its token, checks the characters and saves it in the preferences.
 */
#include "app/GiftHandOver.h"

#include <algorithm>
#include <cstdio>

#include "engine/device/PlayerPrefs.h"
#include "game/core/GameConst.h"

namespace GiftHandOver {
namespace {

bool IsTokenCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '=';
}

}  // namespace

std::optional<std::string> TokenOf(std::string_view link, std::string_view prefix) {
    if (!prefix.empty() && link.size() > prefix.size() && link.substr(0, prefix.size()) == prefix)
        link.remove_prefix(prefix.size());
    // The empty test is needed because all_of is true for an empty range.
    if (link.empty() || !std::all_of(link.begin(), link.end(), IsTokenCharacter)) return std::nullopt;
    return std::string(link);
}

void Store(std::string_view link) {
    using LocalApplication::GameConst;
    const std::optional<std::string> token = TokenOf(link, GameConst::DeepLinkUrl());
    if (!token) {
        std::fputs("pomelin: --gift is not a gift link of this game; ignored\n", stderr);
        return;
    }
    engine::PlayerPrefs::SetString(GameConst::DeepLinkUrlKey, *token);
    // Written out at once instead of waiting for a later save.
    engine::PlayerPrefs::Save();
}

}  // namespace GiftHandOver
