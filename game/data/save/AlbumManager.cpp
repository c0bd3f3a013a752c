#include "game/data/save/AlbumManager.h"

#include <cstdint>
#include <set>

#include "game/core/AppPath.h"
#include "game/data/save/AlbumDataCore.h"

namespace LocalApplication {

namespace {

// A photo's files are named by its shot time, so one time is removed once
// however many lists hold it.
void RemovePhotoFiles(const std::shared_ptr<Save::AlbumData>& album, std::set<std::int64_t>& removed) {
    if (!album) return;
    for (const auto& [albumId, photos] : album->PhotoList)
        for (const auto& photo : photos)
            if (photo && removed.insert(photo->shotTime.Ticks()).second) photo->Remove();
}

}  // namespace

std::string AlbumManager::path() const { return AppPath::GetSaveDataFilePath(FileName); }

void AlbumManager::Delete(bool doClear) {
    // A photo may be listed in memory only, or only in the backup while the
    // main file is damaged: every list there is gives its photos up.
    std::set<std::int64_t> removed;
    RemovePhotoFiles(data, removed);
    for (const std::string& file : {path(), backupPath()})
        if (const auto bytes = LoadBytes(file)) RemovePhotoFiles(Deserialise(*bytes), removed);
    SaveManager::Delete(doClear);
}

std::shared_ptr<Save::AlbumData> AlbumManager::InitialData() { return std::make_shared<Save::AlbumDataCore>(); }

}  // namespace LocalApplication
