#pragma once
// The backgrounds of one kind (garden, room wall or room floor) that are on
// sale now or were ever obtained, one per family: the first row of each
// family, families in table order.
#include <optional>
#include <vector>

#include "game/garden/stage/IBackgroundList.h"

namespace LocalApplication {

class BackgroundList : public IBackgroundList {
public:
    explicit BackgroundList(int bgType) : bgType(bgType) {}

    std::optional<SpriteName> icon() const override { return std::nullopt; }
    std::optional<SpriteName> subIcon() const override { return std::nullopt; }
    std::vector<const IBackgroundOds*> list() const override;
    int key() const override { return bgType; }

    // A row the lists offer: on sale now, or obtained at some time.
    static bool IsOffered(const IBackgroundOds& row);

    const int bgType;
};

}  // namespace LocalApplication
