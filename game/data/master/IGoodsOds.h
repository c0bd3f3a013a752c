/*
 * Joins the shop, inventory and season views of a goods row, so callers can work with either table
 * through one pointer. The row types supply the picture names, and SmallIcon wraps one of them as
 * a sprite.
 */
#pragma once
// A goods row of either goods table.
#include <optional>
#include <string>

#include "game/data/master/GoodsLocation.h"
#include "game/data/master/GoodsPlaceAnime.h"
#include "game/data/master/GoodsSize.h"
#include "game/data/master/GoodsType.h"
#include "game/data/master/IShopOds.h"
#include "game/data/master/ISeasonable.h"

namespace LocalApplication {

// IShopOds is a virtual base, so a row type that also reaches it through another virtual path
// holds a single copy.
class IGoodsOds : public virtual IShopOds, public ISeasonable {
public:
    virtual int GoodsId() const = 0;
    virtual GoodsType Type() const = 0;
    virtual GoodsLocation Location() const = 0;
    virtual int CharaNum() const = 0;
    virtual int SortId() const = 0;
    virtual GoodsSize Size() const = 0;
    virtual int ReleaseTiming() const = 0;
    virtual int EventId() const = 0;
    virtual int AnimeId() const = 0;
    virtual bool EnableShop() const = 0;
    virtual std::optional<std::string> GetEventDateString(bool multiLine) const = 0;
    virtual std::optional<std::string> GetGoodsAnime(PlaceType placeType) const = 0;
    virtual std::optional<std::string> GetCharaAnime(PlaceType placeType) const = 0;
    virtual const std::string& TouchAnime() const = 0;
    virtual const std::string& TouchSe() const = 0;
    virtual std::string smallIconName() const = 0;
    virtual std::string textureName() const = 0;
    // Holds a value in every case; the optional type lets GoodsOdsBase return it unchanged from
    // ItemIcon.
    std::optional<SpriteName> SmallIcon() const { return SpriteName{"", smallIconName()}; }
};

}  // namespace LocalApplication
