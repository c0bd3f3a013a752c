#pragma once
// The album choices behind the rows of every album list: a creature kind's
// album, the free album and a label.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/data/save/LabelData.h"
#include "game/photo/album/IAlbumSelector.h"

namespace LocalApplication {

class CharaAlbumSelector : public IAlbumSelector {
public:
    explicit CharaAlbumSelector(int albumId);
    int AlbumId() const override { return albumId_; }
    bool IsCharaAlbum() const override { return true; }
    std::shared_ptr<ILocalizable> LocalizableName() const override;
    int albumCapacity() const;
    // Sprite names of the icon images, loaded on first use and kept: the
    // parts of the own creature's pattern, "icon_free", or "icon<id:00>".
    const std::vector<std::string>& Icons() const;
    // The icons' sprites, null where the atlas lacks one (the re-coloured
    // creature's part icons come from their own atlas).
    std::vector<std::shared_ptr<engine::Sprite>> IconSprites() const;

private:
    int albumId_;
    mutable std::vector<std::string> icons_;
    mutable bool iconsLoaded_ = false;
};

class FreeAlbumSelector : public CharaAlbumSelector {
public:
    static constexpr std::string_view FreeAlbumName = "フリーアルバム";
    FreeAlbumSelector();
    std::shared_ptr<ILocalizable> LocalizableName() const override;
    // The one shared instance.
    static const std::shared_ptr<FreeAlbumSelector>& Selector();
};

class LabelSelector : public IAlbumSelector {
public:
    explicit LabelSelector(std::shared_ptr<Save::LabelData> label);
    int AlbumId() const override;
    bool IsCharaAlbum() const override { return false; }
    std::shared_ptr<ILocalizable> LocalizableName() const override;
    const std::shared_ptr<Save::LabelData>& label() const { return label_; }

private:
    std::shared_ptr<Save::LabelData> label_;
};

using AlbumChoice = std::shared_ptr<IAlbumSelector>;

// Equal choices: both creature/free albums with the same id, or both labels
// with the same id.
bool SameChoice(const IAlbumSelector* a, const IAlbumSelector* b);

// The no-label entry followed by the ten labels (a photo's label choice), or
// just the ten labels.
std::vector<AlbumChoice> LabelChoices(bool withNone);

// The free album (unless it is leaveOut) followed by every kind with a
// collection record but leaveOut: by kind id, or in the kind table's sort
// order (kinds the table lacks are left out then).
std::vector<AlbumChoice> CharaChoices(int leaveOut, bool bySortId);

}  // namespace LocalApplication
