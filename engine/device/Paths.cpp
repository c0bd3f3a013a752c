/*
 * Works out the app's folders and creates them on request. The private and cache folders are built
 * on PersistentDataPath, which takes the override when one is set and the environment's default
 * otherwise, so a new override moves all three from the next call on.
 */
#include "engine/device/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/device/AppInfo.h"
#include "engine/device/Log.h"

namespace engine {
namespace {

std::mutex pathsMutex;
std::filesystem::path dataFolder;  // empty: the default

std::filesystem::path Ensure(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A failure is only logged: the caller gets the path even when the folder does not exist.
    if (error) Log::Error("cannot create folder ", folder.string(), ": ", error.message());
    return folder;
}

}  // namespace

std::filesystem::path Paths::DefaultPersistentDataPath() {
    // XDG says a relative value is to be ignored.
    const std::string& name = AppInfo::FolderName();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / name;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / name;
    return std::filesystem::temp_directory_path() / name;
}

std::filesystem::path Paths::PersistentDataPath() {
    std::filesystem::path folder;
    {
        // The lock covers the choice of folder, not the disk work in Ensure.
        std::lock_guard lock(pathsMutex);
        folder = dataFolder.empty() ? DefaultPersistentDataPath() : dataFolder;
    }
    return Ensure(folder);
}

std::filesystem::path Paths::PrivateFilesPath() { return Ensure(PersistentDataPath() / "private"); }

std::filesystem::path Paths::TemporaryCachePath() { return Ensure(PersistentDataPath() / "cache"); }

void Paths::SetPersistentDataPath(const std::filesystem::path& folder) {
    std::lock_guard lock(pathsMutex);
    // Made absolute now, so a later change of working directory does not move the folder.
    dataFolder = folder.empty() ? folder : std::filesystem::absolute(folder);
}

}  // namespace engine
