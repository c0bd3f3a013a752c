#include "game/data/save/AlbumManager.h"

#include "game/core/AppPath.h"
#include "game/data/save/AlbumDataCore.h"

namespace LocalApplication {

std::string AlbumManager::path() const { return AppPath::GetSaveDataFilePath(FileName); }

void AlbumManager::Delete(bool doClear) {
    if (!fileExists()) return;
    SaveManager::Delete(doClear);
}

std::shared_ptr<Save::AlbumData> AlbumManager::InitialData() { return std::make_shared<Save::AlbumDataCore>(); }

}  // namespace LocalApplication
