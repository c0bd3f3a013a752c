/*
 * Lists a photo's label, shot time, thumbnail corner and new mark for a visitor, which must accept
 * engine::DateTime as well as int and bool.
 */
#pragma once
#include "game/data/save/PhotoData.h"

namespace LocalApplication::Save {

class PhotoDataCore final : public PhotoData {
public:
    static constexpr const char* RecordName = "PhotoDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "LabelId", self.LabelId);
        v(1, "ShotTimeCore", self.shotTime);
        v(2, "ThumbnailMinX", self.thumbnailMinX);
        v(3, "ThumbnailMinY", self.thumbnailMinY);
        v(4, "IsNewCore", self.IsNew);
    }
};

}  // namespace LocalApplication::Save
