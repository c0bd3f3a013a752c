/*
 * Maps share targets to lowercase string literals, so the returned views never dangle.
 */
#include "engine/device/ShareSheetPost.h"

namespace engine {

std::string_view ShareTargetName(ShareTarget target) {
    switch (target) {
        case ShareTarget::Chooser: return "chooser";
        case ShareTarget::Twitter: return "twitter";
        case ShareTarget::Facebook: return "facebook";
        case ShareTarget::Instagram: return "instagram";
        case ShareTarget::Line: return "line";
        case ShareTarget::Mail: return "mail";
    }
    // Reached only by a value that is no enumerator.
    return "chooser";
}

}  // namespace engine
