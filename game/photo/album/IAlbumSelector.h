#pragma once
// An entry of the album lists: a creature's or the free album, or a label
// (whose album id is the label id). Only the first kind holds photos of its
// own; a label gathers them from every album.
#include <memory>

#include "game/core/ILocalizable.h"

namespace LocalApplication {

class IAlbumSelector {
public:
    virtual ~IAlbumSelector() = default;
    virtual int AlbumId() const = 0;
    // A creature's album or the free album, as opposed to a label.
    virtual bool IsCharaAlbum() const = 0;
    // The name its row shows.
    virtual std::shared_ptr<ILocalizable> LocalizableName() const = 0;
};

}  // namespace LocalApplication
