#pragma once
// Facts about the installed app.
#include <string>

namespace engine {

class AppInfo {
public:
    // The version shown to the player ("1.0.0").
    static const std::string& Version();
};

}  // namespace engine
