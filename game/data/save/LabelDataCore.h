/*
 * Lists an album label's three fields for a visitor, each with its number and name.
 */
#pragma once
#include "game/data/save/LabelData.h"

namespace LocalApplication::Save {

class LabelDataCore final : public LabelData {
public:
    static constexpr const char* RecordName = "LabelDataCore";

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "LabelIdCore", self.LabelId);
        // An optional string, so the visitor must also handle no value.
        v(1, "LabelNameCore", self.labelName);
        v(2, "ColorId", self.ColorId);
    }
};

}  // namespace LocalApplication::Save
