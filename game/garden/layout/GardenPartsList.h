#pragma once
// The garden parts of one type (fence, edge, space) in the family of the
// current garden background. A set is listed only while none of its single
// parts is owned: once one is, the group shows its single parts only.
#include <optional>
#include <vector>

#include "game/garden/stage/IBackgroundList.h"

namespace LocalApplication {

class GardenPartsList : public IBackgroundList {
public:
    explicit GardenPartsList(int partsType) : partsType(partsType) {}

    // The part in use for the type, else the family's default one.
    std::optional<SpriteName> icon() const override;
    // "garden_partslist_01" .. "03".
    std::optional<SpriteName> subIcon() const override;
    std::vector<const IBackgroundOds*> list() const override;
    int key() const override { return partsType; }

    // The family of the current garden background.
    static int PartsKind();

    const int partsType;
};

}  // namespace LocalApplication
