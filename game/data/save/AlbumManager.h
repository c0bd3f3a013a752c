#pragma once
// The store of the album file. Each scene that shows photos gets a fresh one
// that reads "album.dat" on first access; it saves like the game-state store.
#include <memory>
#include <string>

#include "game/data/save/AlbumData.h"
#include "game/data/save/SaveManager.h"

namespace LocalApplication {

class AlbumManager : public SaveManager<AlbumManager, Save::AlbumData, Save::IAlbumData> {
public:
    static constexpr const char* FileName = "album.dat";

    std::string path() const override;
    // Removes the files of every photo (PhotoData::Remove) that the loaded
    // record, the main file or the backup lists, then the main file and
    // the backup, each when it exists.
    void Delete(bool doClear) override;

protected:
    // No photos and no best shots; the preset labels come with the album
    // screens.
    std::shared_ptr<Save::AlbumData> InitialData() override;
};

}  // namespace LocalApplication
