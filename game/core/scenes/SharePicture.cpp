/*
 * Ties a sent gift to its temporary picture through the share time alone, which gives both the
 * file name and the end of the resend period.
 */
#include "game/core/scenes/SharePicture.h"

#include <filesystem>

#include "engine/device/TimeSpan.h"
#include "game/core/AppPath.h"
#include "game/core/TimeUtil.h"

namespace LocalApplication {

std::string SharePicture::PhotoPath(const Save::ShareData& gift) {
    return (std::filesystem::path(AppPath::GetTmpDirectory()) /
            ("share_" + gift.ShareTime.ToString("yyyyMMdd-HHmmss") + ".png"))
        .string();
}

bool SharePicture::CanReshare(const Save::ShareData& gift) {
    return TimeUtil::GetCurrentTime(false) < gift.ShareTime + engine::TimeSpan::FromDays(1);
}

bool SharePicture::IsPictureName(std::string_view fileName) {
    constexpr std::string_view prefix = "share_";
    constexpr std::string_view suffix = ".png";
    // 6 + 15 + 4 makes 25 characters; with the length settled first, the substr below cannot start
    // past the end.
    if (fileName.size() != prefix.size() + 15 + suffix.size()) return false;
    if (!fileName.starts_with(prefix) || !fileName.ends_with(suffix)) return false;
    const std::string_view stamp = fileName.substr(prefix.size(), 15);
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
        // Index 8 is the dash between the digit groups. Only the shape is tested: 99999999-999999
        // passes too.
        if (i == 8 ? stamp[i] != '-' : !digit) return false;
    }
    return true;
}

}  // namespace LocalApplication
