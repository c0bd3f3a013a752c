#pragma once
// A photo of an album: its label, shot time (which names its file), the
// corner of its square thumbnail and its new mark. The photo behaviour lives
// with the album code; this is its stored part.
#include <functional>

#include "engine/device/DateTime.h"
#include "game/data/save/IPhotoData.h"

namespace LocalApplication::Save {

class PhotoData : public IPhotoData {
public:
    using Union = IPhotoData;

    int LabelId = 0;  // -1 for none
    engine::DateTime shotTime;
    int thumbnailMinX = 0;
    int thumbnailMinY = 0;
    bool IsNew = false;

    // Removes the photo's own files (the picture and its thumbnail). They
    // belong to the photo code, which connects removeFiles when it starts;
    // until then no photo has files and nothing is removed.
    void Remove() const;
    static std::function<void(const PhotoData& photo)> removeFiles;

protected:
    PhotoData() = default;
};

}  // namespace LocalApplication::Save
