/*
 * Serves the columns both goods row types have in common and answers the IGoodsOds questions that
 * can be settled from them alone. Plain values are returned as stored; shop state and date text go
 * through eventId to EventDateOds and MasterEnvironment; animations come from the per-place lists
 * first and the general columns second. The row type derived from it supplies the rest, such as
 * textureName, which Texture calls.
 */
#pragma once
// The columns and operations the two goods tables share. The statics span
// both tables whatever T is: goods ids below 10000 are goods rows, the
// others event goods rows (id + 10000).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/UtilRandom.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

template <typename T>
class GoodsOdsBase : public OdsBase<T>, public IGoodsOds, public GoodsLists {
public:
    // Needs this-> because the base class depends on T, so a bare id would not be looked up there.
    int Id() const override { return this->id; }
    LocalizationHash Name() const override { return nameHash; }
    LocalApplication::Season Season() const override { return season; }
    int SortId() const override { return sortId; }
    GoodsSize Size() const override { return size; }
    int ReleaseTiming() const override { return releaseTiming; }
    LocalizationHash Detail() const override { return detailHash; }
    int Gold() const override { return gold; }
    int Silver() const override { return silver; }
    int AnimeId() const override { return animeId; }
    int EventId() const override { return eventId; }
    int MaxValue() const override { return maxValue; }
    const std::string& TouchAnime() const override { return touchAnime; }
    const std::string& TouchSe() const override { return touchSe; }
    // 0 already counts as limited; only a negative timing, such as the default -1, gives false.
    bool OnlyExpanded() const override { return releaseTiming >= 0; }
    std::optional<SpriteName> ItemIcon() const override { return SmallIcon(); }
    SpriteName Texture() const { return SpriteName{"goodstexture", textureName()}; }

    // A negative eventId means no event limit, and testing it first keeps such ids away from the
    // event table.
    bool EnableShop() const override { return eventId < 0 || EventDateOds::IsEventEnabled(eventId); }
    std::optional<std::string> GetEventDateString(bool multiLine) const override {
        // The sign needs its own test, since EnableShop is true for a row without an event and
        // there would be no dates to show.
        if (eventId < 0 || !EnableShop()) return std::nullopt;
        const auto* event = EventDateOds::GetData(eventId);
        const std::string start = MasterEnvironment::eventDateString(*event, false);
        const std::string end = MasterEnvironment::eventDateString(*event, true);
        return multiLine ? start + "~\t\n\t" + end : start + "~" + end;
    }
    std::optional<std::string> GetGoodsAnime(PlaceType placeType) const override {
        // The first entry with this place and a non-empty name wins. An entry with an empty name
        // is passed over, so the place falls back to goodsAnime, which is returned even when it is
        // empty.
        for (const auto& entry : placeGoodsAnimes) {
            if (!entry.anime.empty() && entry.placeType == placeType) return entry.anime;
        }
        return goodsAnime;
    }
    std::optional<std::string> GetCharaAnime(PlaceType placeType) const override {
        // Gathers all entries of the place, as several may compete in the draw below.
        std::vector<std::string> own;
        for (const auto& entry : placeCharaAnimes) {
            if (entry.placeType == placeType) own.push_back(entry.anime);
        }
        // The place's own names replace the general ones instead of joining them: with two entries
        // for the place, the draw is between those two and charaAnimes is ignored.
        if (!own.empty()) return Util::RandomChoice(own);
        if (charaAnimes.empty()) return std::nullopt;
        return Util::RandomChoice(charaAnimes);
    }

    // The columns both goods tables share; each row type adds its own.
    template <class Self, class V>
    static void VisitGoodsColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("season", self.season);
        v("sortId", self.sortId);
        // Visited as the bare flag byte, so a stored 3 is both wide and tall.
        v("size", self.size.flags);
        v("releaseTiming", self.releaseTiming);
        v("detailHash", self.detailHash);
        v("gold", self.gold);
        v("silver", self.silver);
        v("animeId", self.animeId);
        v("goodsAnime", self.goodsAnime);
        v("placeGoodsAnimes", self.placeGoodsAnimes);
        v("charaAnimes", self.charaAnimes);
        v("placeCharaAnimes", self.placeCharaAnimes);
        v("eventId", self.eventId);
        v("maxValue", self.maxValue);
        v("touchAnime", self.touchAnime);
        v("touchSe", self.touchSe);
    }

protected:
    LocalizationHash nameHash;
    LocalApplication::Season season;
    int sortId = 0;
    GoodsSize size;
    int releaseTiming = -1;
    LocalizationHash detailHash;
    int gold = 0;
    int silver = 0;
    int animeId = 0;
    std::string goodsAnime;
    std::vector<GoodsPlaceAnime> placeGoodsAnimes;
    std::vector<std::string> charaAnimes;
    std::vector<GoodsPlaceAnime> placeCharaAnimes;
    int eventId = -1;
    int maxValue = 1;
    std::string touchAnime;
    std::string touchSe;
};

}  // namespace LocalApplication
