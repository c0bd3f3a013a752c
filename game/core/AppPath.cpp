/*
 * Derives the app's paths by joining names onto the persistent data folder; only the cache folder
 * has a root of its own. The photo and tmp getters can also create their folder.
 */
#include "game/core/AppPath.h"

#include "engine/device/Paths.h"
#include "game/core/FileUtil.h"
#include "game/core/UtilText.h"

namespace LocalApplication {

std::string AppPath::GetSaveDataFilePath(std::string_view path) {
    return Util::CombinePaths({GetDataDirectory(), path});
}

std::string AppPath::GetDataDirectory() { return engine::Paths::PersistentDataPath().string(); }

std::string AppPath::GetCacheDirectory() { return engine::Paths::TemporaryCachePath().string(); }

std::string AppPath::GetPhotoDirectory() { return GetDataSubdirectory("photo"); }

std::string AppPath::GetTmpDirectory() { return GetDataSubdirectory("tmp"); }

std::string AppPath::GetDataSubdirectory(std::string_view name) {
    std::string path = Util::CombinePaths({GetDataDirectory(), name});
    // Checked on each call, so a folder deleted during the run is made again.
    if (!FileUtil::Exists(path)) FileUtil::CreateDirectory(path);
    return path;
}

}  // namespace LocalApplication
