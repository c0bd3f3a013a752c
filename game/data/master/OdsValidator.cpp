#include "game/data/master/OdsValidator.h"

#include <algorithm>
#include <limits>
#include <set>

#include "game/data/master/FlowerRarity.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

class Checker {
public:
    explicit Checker(const OdsTables& t) : t(t) {}

    std::vector<std::string> errors;
    const OdsTables& t;

    template <typename T>
    static std::string Where(const char* table, const std::vector<T>& rows, const T& row) {
        return std::string(table) + " row " + std::to_string(&row - rows.data()) + " (id " + std::to_string(row.Id()) +
               ")";
    }
    template <typename T>
    void Fail(const char* table, const std::vector<T>& rows, const T& row, const std::string& what) {
        errors.push_back(Where(table, rows, row) + ": " + what);
    }

    // Ascending keys; strict unless rows may share a key.
    template <typename T, typename KeyOf>
    void Ascending(const char* table, const std::vector<T>& rows, KeyOf keyOf, bool strict, const char* key) {
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto prev = keyOf(rows[i - 1]);
            const auto cur = keyOf(rows[i]);
            if (cur < prev || (strict && cur == prev)) {
                Fail(table, rows, rows[i], std::string(key) + " not above the previous row's");
            }
        }
    }

    template <typename T>
    void ItemRange(const char* table, const std::vector<T>& rows, long long from, long long to) {
        for (const auto& row : rows) {
            const long long itemId = row.ItemId();
            if (itemId < from || itemId >= to) {
                Fail(table, rows, row,
                     "item id " + std::to_string(itemId) + " outside " + std::to_string(from) + ".." +
                         std::to_string(to - 1));
            }
        }
    }

    template <typename T, typename KeyOf>
    static bool SortedList(const std::vector<T>& list, KeyOf keyOf) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (!(keyOf(list[i - 1]) < keyOf(list[i]))) return false;
        }
        return true;
    }

    template <typename T>
    static bool Has(const std::vector<T>& rows, int id) {
        return std::any_of(rows.begin(), rows.end(), [id](const T& row) { return row.Id() == id; });
    }

    bool ColorExists(FlowerColor c) const {
        if (c.IsSpecial()) return Has(t.specialColors, c.ColorId());
        return c.ColorId() >= 1 && c.ColorId() <= 9;
    }
    static bool IsNormalPairCode(int code) {
        const int low = code / FlowerColor::multiple;
        const int high = code % FlowerColor::multiple;
        return low >= 1 && low <= high && high <= 9;
    }
    bool EventExists(int eventId) const { return eventId < 0 || Has(t.eventDates, eventId); }

    void Order() {
        Ascending("hedgehog", t.hedgehog, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("kind", t.kind, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("seed", t.seed, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("item", t.item, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("item", t.item, [](const auto& r) { return r.ItemId(); }, false, "itemId");
        Ascending("goods", t.goods, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("backgrounds", t.backgrounds, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("gardenParts", t.gardenParts, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("help", t.help, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("variation", t.variation, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("roomParts", t.roomParts, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("wrappings", t.wrappings, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("mixParts", t.mixParts, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("tutorials", t.tutorials, [](const auto& r) { return r.Id(); }, true, "id");
        // Special colours share ids by design: one row per parent pair.
        Ascending("specialColors", t.specialColors, [](const auto& r) { return r.Id(); }, false, "id");
        Ascending("treeMatchings", t.treeMatchings, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("eventDates", t.eventDates, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("eventCharas", t.eventCharas, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("eventGoods", t.eventGoods, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("loginBonus", t.loginBonus, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("compensatings", t.compensatings, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("eventLoginBonus", t.eventLoginBonus, [](const auto& r) { return r.Id(); }, true, "id");
        Ascending("arrangementThemes", t.arrangementThemes, [](const auto& r) { return r.Id(); }, true, "id");
    }

    void FixedRows() {
        const std::pair<const char*, std::vector<int>> fixed[] = {
            {"hedgehog", {HedgehogOds::MixCharaId, HedgehogOds::SaltAndPepperId, HedgehogOds::ManzokuId,
                          EventCharaOds::Silver, EventCharaOds::Gold}},
            {"kind",
             {FlowerKindOds::WeedId, FlowerKindOds::ThreeLeafCloverId, FlowerKindOds::FourLeafCloverId,
              FlowerKindOds::MivijarashiId}},
            {"seed", {0, SeedOds::SmallSeedId, SeedOds::MediumSeedId}},
        };
        for (const auto& [table, ids] : fixed) {
            for (int id : ids) {
                const bool present = std::string(table) == "hedgehog" ? Has(t.hedgehog, id)
                                     : std::string(table) == "kind" ? Has(t.kind, id)
                                                                    : Has(t.seed, id);
                if (!present) errors.push_back(std::string(table) + ": the fixed row " + std::to_string(id) + " is missing");
            }
        }
        if (const auto it = std::find_if(t.kind.begin(), t.kind.end(),
                                         [](const auto& k) { return k.Id() == FlowerKindOds::WeedId; });
            it != t.kind.end() && !(it->Type() == FlowerType(FlowerType::Weed))) {
            Fail("kind", t.kind, *it, "the weed must be of type Weed");
        }
        const bool hasMixTicket = std::any_of(t.item.begin(), t.item.end(),
                                              [](const auto& r) { return r.ItemType() == ItemOds::TypeMixTicket; });
        if (!hasMixTicket) errors.push_back("item: no row of type 3 (the mix ticket ends the tutorial)");
    }

    void ItemIds() {
        ItemRange("item", t.item, 0, 1000);
        ItemRange("seed", t.seed, 1000, 2000);
        ItemRange("backgrounds", t.backgrounds, 2000, 5000);
        ItemRange("goods", t.goods, 5000, 10000);
        ItemRange("variation", t.variation, 10000, 100000);
        ItemRange("gardenParts", t.gardenParts, 100000, 200000);
        ItemRange("eventGoods", t.eventGoods, 200000, 400000);
        ItemRange("roomParts", t.roomParts, 400000, std::numeric_limits<int>::max());
    }

    void Kinds(const FlowerRarity& rarity) {
        for (const auto& kind : t.kind) {
            std::set<std::uint16_t> colors;
            int count = 0;
            for (const auto& v : t.variation) {
                if (v.FlowerId() != kind.Id()) continue;
                ++count;
                if (!colors.insert(v.Color().ToCode()).second) {
                    Fail("kind", t.kind, kind, "two variations of colour " + v.Color().ToEnglish());
                }
            }
            if (count == 0) Fail("kind", t.kind, kind, "no variation");
            if (kind.Size() < 1) Fail("kind", t.kind, kind, "size below 1");
            if (!SortedList(kind.Lottery(), [](const LotteryData& d) { return d.seedId; })) {
                Fail("kind", t.kind, kind, "lotteryData not in ascending seedId");
            }
            for (const auto& entry : kind.Lottery()) {
                if (!Has(t.seed, entry.seedId)) {
                    Fail("kind", t.kind, kind, "lotteryData names seed " + std::to_string(entry.seedId) + " that has no row");
                }
            }
            if (!EventExists(kind.EventId())) Fail("kind", t.kind, kind, "eventId names no event row");
            for (int holes = 1; holes <= FlowerRarity::arrayCount; ++holes) {
                const auto& weights = rarity.weights[static_cast<std::size_t>(holes - 1)];
                if (kind.Rarity() < 0 || kind.Rarity() >= static_cast<int>(weights.size())) {
                    Fail("kind", t.kind, kind,
                         "rarity " + std::to_string(kind.Rarity() + 1) + " has no weight in FlowerRarity." +
                             FlowerRarity::fieldNames[static_cast<std::size_t>(holes - 1)]);
                    break;
                }
            }
        }
        for (const auto& v : t.variation) {
            if (!Has(t.kind, v.FlowerId())) Fail("variation", t.variation, v, "flowerId names no kind");
            if (!ColorExists(v.Color())) Fail("variation", t.variation, v, "colour does not exist");
            if (v.Probability() < 0) Fail("variation", t.variation, v, "negative probability");
            if (!SortedList(v.ArrangementPoints(), [](const ArrangementPoint& p) { return p.id; })) {
                Fail("variation", t.variation, v, "arrangementPoints not in ascending id");
            }
        }
    }

    void Creatures(int holeLayoutCount) {
        for (const auto& h : t.hedgehog) {
            long long sum = 0;
            for (int w : h.HoleWeights()) sum += std::max(w, 0);
            if (sum <= 0) Fail("hedgehog", t.hedgehog, h, "holeWeights sum to 0 or less");
            if (sum > std::numeric_limits<int>::max()) Fail("hedgehog", t.hedgehog, h, "holeWeights sum too large");
            if (static_cast<int>(h.HoleWeights().size()) > holeLayoutCount) {
                Fail("hedgehog", t.hedgehog, h,
                     "holeWeights index " + std::to_string(h.HoleWeights().size() - 1) + " has no hole layout");
            }
            if (!SortedList(h.LikeColors(), [](FlowerColor c) { return c; })) {
                Fail("hedgehog", t.hedgehog, h, "likeColors not in colour order");
            }
            for (auto c : h.LikeColors()) {
                if (!ColorExists(c)) Fail("hedgehog", t.hedgehog, h, "likes a colour that does not exist");
            }
        }
        for (const auto& seed : t.seed) {
            if (!SortedList(seed.Weights(), [](const CharaWeight& w) { return w.charaId; })) {
                Fail("seed", t.seed, seed, "weights not in ascending charaId");
            }
            for (const auto& w : seed.Weights()) {
                if (!Has(t.hedgehog, w.charaId)) {
                    Fail("seed", t.seed, seed, "weights name creature kind " + std::to_string(w.charaId) + " that has no row");
                } else if (w.weight > 0 && (w.charaId >= HedgehogOds::specialIdFrom || w.charaId < 0)) {
                    Fail("seed", t.seed, seed, "weights draw kind " + std::to_string(w.charaId) + ", which never comes to a field");
                }
            }
            if (!EventExists(seed.EventId())) Fail("seed", t.seed, seed, "eventId names no event row");
        }
        bool silver = false, gold = false;
        for (const auto& group : t.eventCharas) {
            if (group.Count() < 1 || group.Count() > 2) Fail("eventCharas", t.eventCharas, group, "one or two members");
            for (int id : group.Charas()) {
                if (!Has(t.hedgehog, id)) Fail("eventCharas", t.eventCharas, group, "member kind " + std::to_string(id) + " has no row");
                silver |= id == EventCharaOds::Silver;
                gold |= id == EventCharaOds::Gold;
            }
            if (!SortedList(group.GoodsRanks(), [](int v) { return v; }) ||
                !SortedList(group.SpecialGoodsIds(), [](int v) { return v; })) {
                Fail("eventCharas", t.eventCharas, group, "goodsRanks and specialGoodsIds must ascend");
            }
            if (!EventExists(group.EventId())) Fail("eventCharas", t.eventCharas, group, "eventId names no event row");
        }
        if (!silver || !gold) errors.push_back("eventCharas: no group brings the sparkle kinds 107 and 108");
    }

    void Colours(const MatchingTable& matching) {
        for (const auto& row : t.specialColors) {
            if (row.Id() < 1 || row.Id() > 255) Fail("specialColors", t.specialColors, row, "id outside 1..255");
            if (!IsNormalPairCode(row.Combination())) Fail("specialColors", t.specialColors, row, "combination is no pair of normal colours");
        }
        for (std::size_t i = 0; i < matching.pairs.size(); ++i) {
            const auto& pair = matching.pairs[i];
            const std::string where = "MatchingTable pair " + std::to_string(i);
            if (!IsNormalPairCode(pair.combination)) errors.push_back(where + ": combination is no pair of normal colours");
            if (!ColorExists(pair.color)) errors.push_back(where + ": child colour does not exist");
        }
        for (const auto& tree : t.treeMatchings) {
            if (!Has(t.kind, tree.Id())) Fail("treeMatchings", t.treeMatchings, tree, "id names no flower kind");
            if (!Has(t.kind, tree.BigTreeId())) Fail("treeMatchings", t.treeMatchings, tree, "bigTreeId names no flower kind");
        }
    }

    void Goods() {
        for (const auto& g : t.goods) {
            if (!EventExists(g.EventId())) Fail("goods", t.goods, g, "eventId names no event row");
        }
        for (const auto& g : t.eventGoods) {
            if (!EventExists(g.EventId())) Fail("eventGoods", t.eventGoods, g, "eventId names no event row");
        }
        for (const auto& b : t.backgrounds) {
            if (!EventExists(b.EventId())) Fail("backgrounds", t.backgrounds, b, "eventId names no event row");
        }
    }
};

int CodePoints(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

std::vector<std::string> OdsValidator::Validate(const OdsTables& tables, const MatchingTable& matching,
                                                const FlowerRarity& rarity, int holeLayoutCount,
                                                const SupportSettingValues& support) {
    Checker check(tables);
    check.Order();
    check.FixedRows();
    check.ItemIds();
    check.Kinds(rarity);
    check.Creatures(holeLayoutCount);
    check.Colours(matching);
    check.Goods();

    for (std::size_t i = 0; i < rarity.weights.size(); ++i) {
        if (rarity.weights[i].empty()) {
            check.errors.push_back(std::string("FlowerRarity: array \"") + FlowerRarity::fieldNames[i] + "\" is empty");
        }
    }
    // The support number is the base-n value of the drawn characters; it must
    // fit its unsigned 64 bits.
    const int n = CodePoints(support.chars);
    if (n < 2 || support.supportIdLength < 1) {
        check.errors.push_back("SupportSetting: needs at least two characters and a length of at least 1");
    } else {
        long double power = 1;
        for (int i = 0; i < support.supportIdLength; ++i) power *= n;
        if (power >= 18446744073709551616.0L) {
            check.errors.push_back("SupportSetting: " + std::to_string(n) + " characters to the power " +
                                   std::to_string(support.supportIdLength) + " does not stay below 2^64");
        }
    }
    return check.errors;
}

}  // namespace LocalApplication
