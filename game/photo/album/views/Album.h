#pragma once
// An open album view: the photos of one album as a paged grid. One view is
// open at a time; making a view closes the open one and makes the new one
// current.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/save/PhotoData.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/views/PhotoContent.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/lists/CollectionBuilder.h"

namespace LocalApplication {

class Album {
public:
    using PhotoList = AlbumManager::PhotoList;
    using Grid = CollectionBuilder<PhotoContent, int>;

    // Grid geometry in main-canvas units.
    static constexpr float MinGridWidth = 560.0f;
    static constexpr float GridHeight = 710.0f;
    static constexpr float CellWidth = 240.0f;
    static constexpr float CellHeight = 230.0f;
    static constexpr float CellSpaceX = 30.0f;
    static constexpr float CellSpaceY = 10.0f;
    static constexpr int PageFontSize = 27;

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

    // The photos the view shows; null once closed (or before Open).
    virtual const PhotoList* photoList() const = 0;
    // The view's root object, its grid and the grid's object; null when
    // not open.
    engine::GameObject* root() const { return parent_.get(); }
    const std::shared_ptr<Grid>& grid() const { return grid_; }
    engine::GameObject* list() const { return list_.get(); }
    LocalizationText* pageText() const { return pageText_.get(); }
    // Pages of the grid (at least 1) and the page on show, from 1.
    int PageCount() const;
    int ShownPage() const;
    static int ShownPage(const Grid& grid);
    // The grid's cells that are bound to a photo now.
    std::vector<PhotoContent*> Cells() const;
    // The grid's cell showing index, or null.
    PhotoContent* CellOf(int index) const;

    // "01", "12": the indicator's two digits.
    static std::string TwoDigits(int value);

protected:
    Album();
    static void MakeCurrent(std::shared_ptr<Album> album);
    // An empty object covering parent (the UI root for none).
    static engine::GameObject* StretchedChild(const char* name, engine::GameObject* parent);

    // Reads the list the view shows (a creature album's is the store's own).
    virtual void GetPhotoList() = 0;
    virtual void DropPhotoList() = 0;
    virtual void CreateAlbumName() = 0;
    // The view's own buttons, after the grid and the indicator.
    virtual void CreateUI() {}
    // Indices of the photos whose PNG exists, in list order.
    std::vector<int> ExistingIndices() const;
    std::vector<int> AllIndices() const;
    void WritePageCount();

    engine::Ref<engine::GameObject> parent_;
    engine::Ref<engine::GameObject> list_;
    engine::Ref<LocalizationText> pageText_;
    std::shared_ptr<Grid> grid_;

private:
    void BuildGrid();
    void BuildPageText();
    static engine::Task<void> WatchPageAsync(std::weak_ptr<Grid> grid, engine::Ref<LocalizationText> label,
                                             engine::CancellationToken token);

    std::optional<engine::CancellationTokenSource> pageWatch_;
};

class CharaAlbum : public Album {
public:
    // Gold petals a page of six slots costs.
    static constexpr int needGold = 10;

    static std::shared_ptr<CharaAlbum> Make(int charaId);
    ~CharaAlbum() override;
    // Open without the select and swap buttons (photo mode's pick of a photo
    // to delete).
    void OpenWithoutMode();
    void Open() override;
    void Back() override;
    void OrganizeList() override;
    void EndSelectMode();
    bool InMode() const;
    bool IsCharaAlbum() const override { return true; }
    int AlbumId() const override { return CharaId; }
    const PhotoList* photoList() const override;
    const int CharaId;

    // Whether the page purchase is offered for an album of capacity holding
    // records photos: few free slots left, below the most, and an album
    // whose capacity can grow (the free album, or a kind with a record).
    static bool ShowsPurchase(int albumId, int capacity, int records);
    // The purchase's "Yes": false, and nothing changes, without the gold.
    static bool BuyPage(int albumId);

    engine::GameObject* modeButton() const { return modeButton_.get(); }
    engine::GameObject* collectButton() const { return collectButton_.get(); }
    engine::GameObject* addButton() const { return addButton_.get(); }
    // The photo indices of the active mode, in the order they were chosen;
    // null outside a mode.
    const std::vector<int>* selectingIndices() const;
    bool IsSelected(int index) const;

    // The modes, as their buttons start them.
    void StartSelectMode();
    void StartSwapMode();
    // Select mode's two buttons.
    void DeleteSelected();
    void MoveSelected();
    // Moves the selection into targetId; false, and nothing moves, when it
    // has no room for them all.
    bool MoveSelectionTo(int targetId);

protected:
    explicit CharaAlbum(int charaId);
    void GetPhotoList() override;
    void DropPhotoList() override;
    void CreateAlbumName() override;
    void CreateUI() override;

private:
    struct Mode;
    void OpenPurchase();
    void MakeModeButtons();
    engine::GameObject* MakeCollectGroup();
    void SelectTap(PhotoContent& cell);
    void SwapTap(PhotoContent& cell);
    engine::Task<void> MarkAsync(int index, engine::Ref<PhotoContent> tapped, std::weak_ptr<Mode> mode);

    bool createModeButton = true;
    bool opened_ = false;
    engine::Ref<engine::GameObject> modeButton_;
    engine::Ref<engine::GameObject> collectButton_;
    engine::Ref<engine::GameObject> addButton_;
    std::shared_ptr<Mode> mode_;
};

class LabelAlbum : public Album {
public:
    static std::shared_ptr<LabelAlbum> Make(int labelId);
    bool IsCharaAlbum() const override { return false; }
    int AlbumId() const override { return labelId; }
    const PhotoList* photoList() const override;
    const int labelId;

protected:
    explicit LabelAlbum(int labelId);
    void GetPhotoList() override;
    void DropPhotoList() override;
    void CreateAlbumName() override;

private:
    std::optional<PhotoList> photos_;
};

}  // namespace LocalApplication
