#pragma once
// The app's folders: the persistent data folder (saves, photos, preferences),
// the private files folder inside it and a temporary folder. Each folder is
// created the first time it is asked for.
#include <filesystem>

namespace engine {

class Paths {
public:
    // --data-dir, or $XDG_DATA_HOME/<app folder name>, or ~/.local/share/<app folder name>.
    static std::filesystem::path PersistentDataPath();
    // Files only this app reads (transfer state and the like).
    static std::filesystem::path PrivateFilesPath();
    // Scratch files that may be lost at any time.
    static std::filesystem::path TemporaryCachePath();

    // Replaces the persistent data folder (the command line and tests);
    // an empty path goes back to the default.
    static void SetPersistentDataPath(const std::filesystem::path& folder);
    // The default folder from the environment, without creating it.
    static std::filesystem::path DefaultPersistentDataPath();
};

}  // namespace engine
