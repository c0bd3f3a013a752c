#pragma once
// An album label; its behaviour lives with the album code.
#include <optional>
#include <string>

#include "game/data/save/ILabelData.h"

namespace LocalApplication::Save {

class LabelData : public ILabelData {
public:
    using Union = ILabelData;
    static constexpr int NoLabel = -1;

    int LabelId = 0;
    std::optional<std::string> labelName;  // none while it carries its preset name
    int ColorId = 0;

protected:
    LabelData() = default;
};

}  // namespace LocalApplication::Save
