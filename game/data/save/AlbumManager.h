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
    // Nothing when the album file does not exist. The photos' own files go
    // with the photo code, which removes them before calling this.
    void Delete(bool doClear) override;

protected:
    // No photos and no best shots; the preset labels come with the album
    // screens.
    std::shared_ptr<Save::AlbumData> InitialData() override;
};

}  // namespace LocalApplication
