#pragma once
// A group of one or two event creatures that visits placed event goods
// during an event window and leaves rewards.
#include <optional>
#include <string>
#include <vector>

#include "engine/device/TimeSpan.h"
#include "game/data/master/AppearSize.h"
#include "game/data/master/CharaData.h"
#include "game/data/master/OdsBase.h"
#include "game/data/master/RewardData.h"

namespace LocalApplication {

class EventGoodsOds;

class EventCharaOds : public OdsBase<EventCharaOds> {
public:
    static constexpr int idOffset = 100;
    static constexpr int Silver = 107;
    static constexpr int Gold = 108;
    static constexpr const char* defaultSoundId = "se06_popup";
    static const char* DefaultSoundId() { return defaultSoundId; }

    // The creature kind id under which the save records the group's creature.
    int DataId() const { return id + idOffset; }
    // The group of a recorded creature's kind id, or null.
    static const EventCharaOds* GetDataByCharaId(int charaId) { return GetData(charaId - idOffset); }

    const std::vector<int>& GoodsRanks() const { return goodsRanks; }
    std::vector<int> Charas() const;
    // Member reads; an index outside the group reads as an empty member.
    int operator[](int i) const { return Member(i).charaId; }
    int Count() const { return static_cast<int>(charas.size()); }
    int GetAnimeId(int i) const { return Member(i).animeId; }
    const std::string& GetTapAnime(int i) const { return Member(i).tapAnime; }
    std::optional<std::string> GetNormalAnime(int i) const { return Member(i).NormalAnime(); }
    // The member's tap sound, or the default sound when it has none.
    std::string GetTouchSoundId(int i) const;

    AppearSize Size() const { return size; }
    const std::vector<RewardData>& Rewards() const { return rewards; }
    const std::vector<int>& SpecialGoodsIds() const { return specialGoodsIds; }
    int EventId() const { return eventId; }
    int Permyriad() const { return permyriad; }
    engine::TimeSpan Time() const { return engine::TimeSpan(ticks); }
    const std::string& GoodsAnime() const { return goodsAnime; }
    const std::string& Effect() const { return effect; }

    // Always when eventId is negative; otherwise while its event runs.
    bool EnableEvent() const;
    bool EnableChara(const EventGoodsOds& goods) const;
    // An absent or empty list admits every key; otherwise the key must be in
    // the ascending list.
    static bool EnableList(const std::vector<int>& list, int key);

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("goodsRanks", self.goodsRanks);
        v("charas", self.charas);
        v("size", self.size.flags);
        v("rewards", self.rewards);
        v("specialGoodsIds", self.specialGoodsIds);
        v("eventId", self.eventId);
        v("permyriad", self.permyriad);
        v("ticks", self.ticks);
        v("goodsAnime", self.goodsAnime);
        v("effect", self.effect);
    }

private:
    const CharaData& Member(int i) const;

    std::vector<int> goodsRanks;
    std::vector<CharaData> charas;
    AppearSize size;
    std::vector<RewardData> rewards;
    std::vector<int> specialGoodsIds;
    int eventId = -1;
    int permyriad = 0;
    std::int64_t ticks = 0;
    std::string goodsAnime;
    std::string effect;
};

}  // namespace LocalApplication
