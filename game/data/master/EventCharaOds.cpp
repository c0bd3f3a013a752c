/*
 * Decides whether a creature group may visit given goods, and reads its members by index.
 * EnableChara needs rank, goods id, size and event all to agree, with EventDateOds settling the
 * event part.
 */
#include "game/data/master/EventCharaOds.h"

#include "game/data/master/EventDateOds.h"
#include "game/data/master/EventGoodsOds.h"

namespace LocalApplication {

const CharaData& EventCharaOds::Member(int i) const {
    // Static because Member returns a reference, which must outlive the call.
    static const CharaData empty;
    if (i < 0 || i >= Count()) return empty;
    return charas[static_cast<std::size_t>(i)];
}

std::vector<int> EventCharaOds::Charas() const {
    std::vector<int> ids;
    for (const auto& member : charas) ids.push_back(member.charaId);
    return ids;
}

std::string EventCharaOds::GetTouchSoundId(int i) const {
    const auto& sound = Member(i).soundId;
    return sound.empty() ? std::string(defaultSoundId) : sound;
}

bool EventCharaOds::EnableEvent() const { return eventId < 0 || EventDateOds::IsEventEnabled(eventId); }

bool EventCharaOds::EnableList(const std::vector<int>& list, int key) {
    if (list.empty()) return true;
    // A hit at position 0 counts, hence >= 0; an unsorted list could miss keys it holds.
    return Util::BinarySearch(list, key, [](int k) { return k; }) >= 0;
}

bool EventCharaOds::EnableChara(const EventGoodsOds& goods) const {
    return EnableList(goodsRanks, goods.Rank()) && EnableList(specialGoodsIds, goods.Id()) &&
           size.CanAppear(goods.Size()) && EnableEvent();
}

}  // namespace LocalApplication
