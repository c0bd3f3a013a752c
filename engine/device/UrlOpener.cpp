/*
 * Vets an address by its characters and scheme, then passes it to the starter in force: the
 * installed launcher, or xdg-open when none is set. Vetting comes first, so a replaced launcher
 * too gets accepted addresses only. One mutex guards the launcher.
 */
#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

extern char** environ;

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// No shell is involved, so the address cannot become a command; the child is
// reaped on a thread of its own so that the caller does not wait.
bool LaunchXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Success means that the child process was started, not that a browser took the address; its
    // exit status is collected and dropped.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::mutex launcherMutex;
UrlOpener::Launcher launcher;

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    if (control) return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) return false;
    Launcher current;
    {
        // Copied under the lock but called after its release, so a launcher that itself calls
        // SetLauncher does not deadlock.
        std::lock_guard lock(launcherMutex);
        current = launcher;
    }
    return current ? current(url) : LaunchXdgOpen(url);
}

void UrlOpener::SetLauncher(Launcher replacement) {
    std::lock_guard lock(launcherMutex);
    launcher = std::move(replacement);
}

}  // namespace engine
