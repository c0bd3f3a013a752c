#pragma once
// The store of the album file. Each scene that shows photos gets a fresh one
// that reads "album.dat" on first access; it saves like the game-state store.
// The operations keep records and PNG files together: a photo's PNG is
// written or deleted at once, the record change reaches the file at the end
// of the frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/data/save/AlbumData.h"
#include "game/data/save/SaveManager.h"
#include "game/photo/album/IAlbumSelector.h"

namespace LocalApplication {

class AlbumManager : public SaveManager<AlbumManager, Save::AlbumData, Save::IAlbumData> {
public:
    using PhotoList = std::vector<std::shared_ptr<Save::PhotoData>>;
    static constexpr const char* FileName = "album.dat";

    std::string path() const override;
    // Removes every photo's cache entry and PNG that the loaded record, the
    // main file or the backup lists, then the main file and the backup,
    // each when it exists.
    void Delete(bool doClear) override;

    // The album's own list (later changes show through); an empty one for
    // an album without entry. A photo arriving in an album without entry
    // may move every list: hold the reference only until the next change.
    const PhotoList& GetCharaAlbum(int charaId);
    // Every photo with the label over all albums, oldest first; photos whose
    // PNG is missing too.
    PhotoList GetLabelAlbum(int labelId);
    const std::vector<std::shared_ptr<Save::LabelData>>& GetLabelList();
    // The first album, in map order, holding the photo (by shot time); 0
    // when none does.
    int GetCharaAlbumId(const Save::PhotoData& photo);
    bool ContainsLabel(int labelId);
    std::shared_ptr<Save::LabelData> GetLabelData(int labelId);
    void ChangeLabelData(std::shared_ptr<Save::LabelData> label, bool doSave);

    bool HaveNew();
    // For a creature's or the free album; false for a label, null or an
    // album without entry.
    bool HaveNew(const IAlbumSelector* selector);
    bool HaveNew(int albumId);

    // Photos of the album whose PNG exists.
    int GetAlbumCount(int albumId);
    bool CanAddAlbum(int albumId, int n);
    // A new photo at the game clock's time (moved on by 1 ms while another
    // photo or file has it), centred thumbnail; null when the album is full
    // or the PNG cannot be written. The texture then belongs to the cache.
    std::shared_ptr<Save::PhotoData> AddPhoto(int albumId, std::shared_ptr<engine::Texture2D> texture, bool doSave);
    std::shared_ptr<Save::PhotoData> AddPhoto(int albumId, std::shared_ptr<engine::Texture2D> texture, int minX,
                                              int minY, bool doSave);
    bool SwapPhoto(int albumId, int index1, int index2, bool doSave);
    bool RemovePhoto(int albumId, int index, bool doSave);
    bool MovePhoto(int oldAlbumId, int index, int newAlbumId, bool doSave);
    void SetLabel(int albumId, int index, int labelId, bool doSave);
    void DeleteNewPhoto(int albumId, int index, bool doSave);
    void ChangeBestShot(int albumId, int index, bool doSave);
    void ChangeBestShot(int albumId, const Save::PhotoData& photo, bool doSave);
    bool IsBestShot(int albumId, int index);
    // The favourite photo; null without one or when its PNG is missing.
    std::shared_ptr<Save::PhotoData> GetBestShotData(int albumId);
    int GetLabelPhotoCount(int labelId);

    // Decodes every album's favourite into the cache, one a frame; returns
    // at once.
    void CreateBestShotCache();

    // No record could be read: the ten preset labels, and the free album
    // listing every PNG of the photo folder (oldest first, no label, not
    // new), so no photo is lost with its file.
    std::shared_ptr<Save::AlbumData> InitialData() override;

protected:
    void Awake() override;
    // Mends a read file: a missing label id gets its preset; after a fall
    // back to the backup, PNGs no album lists join the free album.
    void Loaded(bool fromBackup) override;

private:
    PhotoList* FindList(int albumId);
    Save::PhotoData* PhotoAt(int albumId, int index);
    // Keeps the favourite on its photo when the photo at index leaves.
    void FavouriteLeaves(int albumId, int index);
    bool IsShotTimeListed(const engine::DateTime& time);
    bool IsShotTimeTaken(const engine::DateTime& time);
};

}  // namespace LocalApplication
