#pragma once
// Opens an address outside the app: web pages in the system's browser, mail
// addresses in its mail program. Only http, https and mailto addresses are
// opened; anything else (file, javascript, custom schemes, control
// characters) is refused. Returns without waiting for the program.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    // Starts the program for an accepted address; false when it could not.
    using Launcher = std::function<bool(const std::string& url)>;

    // False when the address is refused or the program could not start.
    static bool Open(const std::string& url);
    static bool IsAllowed(std::string_view url);

    // Replaces the program starter (tests); empty restores the desktop one,
    // which runs xdg-open directly with the address as its one argument.
    static void SetLauncher(Launcher launcher);
};

}  // namespace engine
