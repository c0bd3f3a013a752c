#pragma once
// The pictures sent gifts leave in the temporary folder: each is named after
// the gift's share time, "share_yyyyMMdd-HHmmss.png", and is kept while the
// gift may still be sent again (less than a day after it was sent).
#include <string>
#include <string_view>

#include "game/data/save/ShareData.h"

namespace LocalApplication {

class SharePicture {
public:
    // The temporary folder joined with the gift's picture name.
    static std::string PhotoPath(const Save::ShareData& gift);
    // Less than a day has passed on the game clock since it was sent.
    static bool CanReshare(const Save::ShareData& gift);
    // "share_" + 8 digits + "-" + 6 digits + ".png", nothing else.
    static bool IsPictureName(std::string_view fileName);
};

}  // namespace LocalApplication
