#pragma once
// One thing handed to the system's share sheet: where it goes, its text
// (for a mail, the body, with subject and addressee) and the picture file
// that goes with it, and the one result the sheet reports for it.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The system's chooser, or one social target posted to directly.
enum class ShareTarget { Chooser, Twitter, Facebook, Instagram, Line, Mail };

// The values the platform reports.
enum class ShareResult : int { Success = 0, NotAvailable = 1, Error = 2 };

struct SharePost {
    ShareTarget target = ShareTarget::Chooser;
    std::string text;
    std::string subject;  // mail only
    std::string to;       // mail only
    std::filesystem::path imagePath;  // empty: no picture
};

using ShareCallback = std::function<void(ShareResult result)>;

// "chooser", "twitter", ...: the target as the desktop outbox names it.
std::string_view ShareTargetName(ShareTarget target);

}  // namespace engine
