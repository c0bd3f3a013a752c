/*
 * Shows the photos that carry one label, in a list this view keeps for itself. The list is null
 * until GetPhotoList runs and again after DropPhotoList, and Make also turns the new view into the
 * current one.
 */
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/AlbumTitlePlate.h"

namespace LocalApplication {

LabelAlbum::LabelAlbum(int id) : labelId(id) {}

std::shared_ptr<LabelAlbum> LabelAlbum::Make(int id) {
    std::shared_ptr<LabelAlbum> album(new LabelAlbum(id));
    MakeCurrent(album);
    return album;
}

const Album::PhotoList* LabelAlbum::photoList() const { return photos_ ? &*photos_ : nullptr; }

// A fresh gathering over every album, oldest first.
void LabelAlbum::GetPhotoList() {
    AlbumManager* store = AlbumManager::Instance();
    // Without a store the list is empty but not null.
    photos_ = store ? store->GetLabelAlbum(labelId) : PhotoList();
}

void LabelAlbum::DropPhotoList() { photos_.reset(); }

void LabelAlbum::CreateAlbumName() {
    AlbumManager* store = AlbumManager::Instance();
    const std::shared_ptr<Save::LabelData> label = store ? store->GetLabelData(labelId) : nullptr;
    if (label) AlbumTitlePlate::CreateLabel(root(), *label);
}

}  // namespace LocalApplication
