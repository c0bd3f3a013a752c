#pragma once
// The arrangement mode's album of scored arrangements. It has no stored form:
// no file is written for it.
#include <memory>
#include <vector>

#include "game/data/save/ArrangementData.h"
#include "game/data/save/IArrangementAlbumData.h"

namespace LocalApplication::Save {

class ArrangementAlbumData : public IArrangementAlbumData {
public:
    std::vector<std::shared_ptr<ArrangementData>> list;

    // A new album with no arrangements.
    static std::shared_ptr<ArrangementAlbumData> Create();

protected:
    ArrangementAlbumData() = default;
};

}  // namespace LocalApplication::Save
