#pragma once
// One notification for the desktop schedule.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color32.h"
#include "engine/device/DateTime.h"

namespace engine {

struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;        // empty: none
    std::optional<Color32> color;  // accent colour, when the notification has one
    DateTime fireTime;             // UTC
};

}  // namespace engine
