#pragma once
// An open album view: the photos of one album as a paged grid. One view is
// open at a time; making a view closes the open one and makes the new one
// current.
#include <functional>
#include <memory>

#include "game/data/save/PhotoData.h"
#include "game/photo/album/AlbumManager.h"

namespace LocalApplication {

class Album {
public:
    virtual ~Album();
    // The open view, or null.
    static Album* CurrentAlbum();
    // The album scene's way of switching to another view (the photo
    // viewer's creature and label buttons); set while the scene exists.
    static std::function<void(std::shared_ptr<Album> album)> changeAlbum;

    // Builds the view under the safe area.
    virtual void Open();
    // The back key: a creature album in a mode only leaves the mode,
    // otherwise the view closes.
    virtual void Back();
    void Close();
    bool IsClosed() const;
    // Reads the photos again and rebinds the grid over all of them.
    virtual void OrganizeList();
    // The photo at index of the view's list, or null.
    std::shared_ptr<Save::PhotoData> Item(int index) const;
    virtual bool IsCharaAlbum() const = 0;
    // Kind id or -10 for a creature album; the label id for a label album.
    virtual int AlbumId() const = 0;

protected:
    Album();
    static void MakeCurrent(std::shared_ptr<Album> album);
};

class CharaAlbum : public Album {
public:
    static std::shared_ptr<CharaAlbum> Make(int charaId);
    // Open without the select and swap buttons (photo mode's pick of a photo
    // to delete).
    void OpenWithoutMode();
    void EndSelectMode();
    bool InMode() const;
    bool IsCharaAlbum() const override { return true; }
    int AlbumId() const override { return CharaId; }
    const int CharaId;

protected:
    explicit CharaAlbum(int charaId);
};

class LabelAlbum : public Album {
public:
    static std::shared_ptr<LabelAlbum> Make(int labelId);
    bool IsCharaAlbum() const override { return false; }
    int AlbumId() const override { return labelId; }
    const int labelId;

protected:
    explicit LabelAlbum(int labelId);
};

}  // namespace LocalApplication
