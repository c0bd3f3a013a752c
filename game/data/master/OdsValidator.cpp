/*
 * Checks the game's loaded master tables, and the settings passed along with them, for values that
 * contradict each other, and gathers the problems as lines of text instead of stopping at the
 * first. Validate builds one Checker on the tables, runs its check groups one after another, then
 * appends the wrapping, rarity and support alphabet findings to the same list. Rules that follow
 * from a single column run through a column visitor; rules that relate rows or tables are written
 * out per table. The checks change no table, so their order decides just the order of the
 * messages. An empty result means that no rule was broken.
 */
#include "game/data/master/OdsValidator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <type_traits>

#include "engine/core/Utf.h"
#include "game/core/Utf16.h"
#include "game/data/master/Columns.h"
#include "game/data/master/FlowerRarity.h"
#include "game/data/master/HoleLayoutTable.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

// Carries the tables and the growing message list through the check groups. Lookups here scan
// whole tables instead of searching by sorted key, because the order of the rows is itself one of
// the things under test: an unsorted table must still give right answers in the other checks.
class Checker {
public:
    // What the opening tutorial counts on: the clovers it blooms on the
    // player's creature and on the other one, the silver of a new game, and
    // the amount from which the shop visit starts with buying.
    static constexpr int kMixTutorialClovers = 6;
    static constexpr int kTutorialClovers = 4;
    static constexpr int kNewGameSilver = 40;
    static constexpr int kTutorialBuyFrom = 46;

    // Keeps a reference and copies nothing, so the tables must outlive the checker and must not be
    // changed while it runs: messages work out row numbers from row addresses.
    explicit Checker(const OdsTables& t) : t(t) {}

    // Shared by all check groups; each one appends and none removes, so one bad row can show up
    // under several rules.
    std::vector<std::string> errors;
    const OdsTables& t;

    // Gets the row number by subtracting the address of the first row, so row must be an element
    // of rows itself. A copy of the row would give a meaningless number. The number counts from 0:
    // the third row prints as "row 2".
    template <typename T>
    static std::string Where(const char* table, const std::vector<T>& rows, const T& row) {
        return std::string(table) + " row " + std::to_string(&row - rows.data()) + " (id " + std::to_string(row.Id()) +
               ")";
    }
    // The usual way to report a row. Problems that belong to no single row, such as a missing one,
    // are pushed to errors directly.
    template <typename T>
    void Fail(const char* table, const std::vector<T>& rows, const T& row, const std::string& what) {
        errors.push_back(Where(table, rows, row) + ": " + what);
    }

    // Ascending keys; strict unless rows may share a key.
    template <typename T, typename KeyOf>
    void Ascending(const char* table, const std::vector<T>& rows, KeyOf keyOf, bool strict, const char* key) {
        // Compares each row with its direct predecessor, not with the highest key so far. Ids 1,
        // 5, 3, 4 give one message, for the row with 3; the 4 passes because it follows the 3.
        // Tables of zero or one row pass.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto prev = keyOf(rows[i - 1]);
            const auto cur = keyOf(rows[i]);
            if (cur < prev || (strict && cur == prev)) {
                Fail(table, rows, rows[i], std::string(key) + " not above the previous row's");
            }
        }
    }

    // The range is half open: from belongs to it, to does not, which is why the message prints to
    // - 1. For 1000 and 2000 the accepted ids are 1000 to 1999.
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

    // Strict, so a repeated key counts as unsorted: 1, 2, 2 fails just as 1, 3, 2 does. Empty
    // lists and lists of one entry are sorted. Needs nothing but operator< on the key.
    template <typename T, typename KeyOf>
    static bool SortedList(const std::vector<T>& list, KeyOf keyOf) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (!(keyOf(list[i - 1]) < keyOf(list[i]))) return false;
        }
        return true;
    }

    // Looks at every row until one matches, so it also works on a table whose ids are out of order
    // or repeated.
    template <typename T>
    static bool Has(const std::vector<T>& rows, int id) {
        return std::any_of(rows.begin(), rows.end(), [id](const T& row) { return row.Id() == id; });
    }

    // A special colour must have a row in specialColors; a normal one needs no row and is valid by
    // number alone, from 1 to 9. A normal colour id of 0 therefore counts as not existing.
    bool ColorExists(FlowerColor c) const {
        if (c.IsSpecial()) return Has(t.specialColors, c.ColorId());
        return c.ColorId() >= 1 && c.ColorId() <= 9;
    }
    // A pair code is the first colour times FlowerColor::multiple plus the second. The smaller
    // colour must come first, so each pair has one spelling, and a colour paired with itself is
    // allowed. Zero and negative codes fail because their quotient is below 1.
    static bool IsNormalPairCode(int code) {
        const int low = code / FlowerColor::multiple;
        const int high = code % FlowerColor::multiple;
        return low >= 1 && low <= high && high <= 9;
    }
    // Any negative id means "no event" and passes. A table that cannot do without an event has to
    // test for that itself, as LoginBonuses does.
    bool EventExists(int eventId) const { return eventId < 0 || Has(t.eventDates, eventId); }

    // A reward that would grant nothing: a type that draws a row without
    // candidates, a candidate naming no row, or no reward type at all.
    std::optional<std::string> RewardProblem(const RewardData& reward) const {
        // The bounds may be equal, which gives a fixed amount. They are not compared for type
        // None.
        if (reward.rewardType != RewardType::None && reward.rewardMin > reward.rewardMax) {
            return std::string("rewardMin above rewardMax");
        }
        // The switch has no default on purpose of the data: the type may hold a number that
        // matches none of the cases, and such a value falls through to the message after it.
        switch (reward.rewardType) {
        case RewardType::None:
        case RewardType::Gold:
        case RewardType::Silver: return std::nullopt;
        case RewardType::Seed: return RewardIdsProblem(reward, t.seed, "seed");
        case RewardType::Goods: return RewardIdsProblem(reward, t.goods, "goods");
        case RewardType::Item: return RewardIdsProblem(reward, t.item, "item");
        case RewardType::FlowerKind: return RewardIdsProblem(reward, t.kind, "kind");
        case RewardType::EventGoods: return RewardIdsProblem(reward, t.eventGoods, "eventGoods");
        case RewardType::FlowerVariation: return RewardIdsProblem(reward, t.variation, "variation");
        }
        return "rewardType " + std::to_string(static_cast<int>(reward.rewardType)) + " is no reward type";
    }
    // Every listed id must exist, not just one of them, since each is a candidate of the draw.
    // Returns at the first missing id, so a reward with several bad ids is reported one at a time.
    template <typename T>
    static std::optional<std::string> RewardIdsProblem(const RewardData& reward, const std::vector<T>& rows,
                                                       const char* table) {
        if (reward.rewardIds.empty()) return "rewardIds is empty, but the reward gives a " + std::string(table) + " row";
        for (int id : reward.rewardIds) {
            if (!Has(rows, id)) return "rewardIds names " + std::string(table) + " row " + std::to_string(id) + ", which does not exist";
        }
        return std::nullopt;
    }

    // The daily card's days are its ids 1..N; an event card has each day
    // once, from 1, with a slot position.
    void LoginBonuses() {
        // The id must equal the position plus 1. After a gap the later rows are off as well: ids
        // 1, 2, 4, 5 give a message for the 4, where 3 was due, and another for the 5, where 4 was
        // due.
        for (std::size_t i = 0; i < t.loginBonus.size(); ++i) {
            const auto& row = t.loginBonus[i];
            if (row.Id() != static_cast<int>(i) + 1) Fail("loginBonus", t.loginBonus, row, "days must run 1, 2, 3, ... without gaps");
        }
        // The key is event and day together, so two events may both have a day 1. insert reports
        // false when the pair is already there, which puts the message on the second of the two
        // rows.
        std::set<std::pair<int, int>> days;
        for (const auto& row : t.eventLoginBonus) {
            if (row.Day() < 1) Fail("eventLoginBonus", t.eventLoginBonus, row, "day below 1");
            if (!days.insert({row.EventId(), row.Day()}).second) {
                Fail("eventLoginBonus", t.eventLoginBonus, row, "a second row for this event's day");
            }
            // The column check lets a negative eventId pass as "no event", but an event card
            // without an event makes no sense, so it is refused here. A positive id without an
            // event row is caught by the column check.
            if (row.EventId() < 0) Fail("eventLoginBonus", t.eventLoginBonus, row, "eventId names no event");
            if (!row.HasIconPosition()) Fail("eventLoginBonus", t.eventLoginBonus, row, "iconPosition is no point [x, y]");
        }
    }

    // One generic lambda is instantiated per table, and the row type is taken from the vector so
    // that the strictness can be chosen per type. Strict ids also mean unique ids: a repeated id
    // fails as "not above the previous row's".
    void Order() {
        t.ForEachTable([this](const char* table, const auto& rows) {
            using Row = typename std::decay_t<decltype(rows)>::value_type;
            // Special colours share ids by design: one row per parent pair.
            const bool strict = !std::is_same_v<Row, SpecialColorOds>;
            Ascending(table, rows, [](const Row& r) { return r.Id(); }, strict, "id");
        });
        // The item table is sorted by a second key besides its id. Several rows may share an
        // itemId, so equal neighbours pass here, but the itemId must not go down again.
        Ascending("item", t.item, [](const auto& r) { return r.ItemId(); }, false, "itemId");
    }

    // The checks that follow from a column's type or name alone, on every
    // row of every table: colours exist, seasons are seasons, an eventId
    // names an event row.
    void Columns(const MatchingTable& matching) {
        // The visitor is built anew for each row because its callback holds that row by reference:
        // this is how a message about a column gets the table name and row number without the
        // visitor knowing either.
        t.ForEachTable([this](const char* table, const auto& rows) {
            for (const auto& row : rows) {
                ColumnCheck check(*this, [&](const std::string& what) { Fail(table, rows, row, what); });
                row.VisitColumns(row, check);
            }
        });
        // The matching table is a single record and not a list of rows, so its messages carry a
        // plain prefix in place of a row number.
        ColumnCheck check(*this, [this](const std::string& what) { errors.push_back("MatchingTable: " + what); });
        MatchingTable::VisitColumns(matching, check);
    }

    // These ids are used by name elsewhere in the program or in the checks below, so the rows have
    // to be present whatever else the tables hold. Each missing id gets its own message.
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
                // The tables have different row types and cannot share one list, so the name picks
                // the table. Anything that is neither "hedgehog" nor "kind" is looked up in seed;
                // a new entry in the list above needs its own branch here.
                const bool present = std::string(table) == "hedgehog" ? Has(t.hedgehog, id)
                                     : std::string(table) == "kind" ? Has(t.kind, id)
                                                                    : Has(t.seed, id);
                if (!present) errors.push_back(std::string(table) + ": the fixed row " + std::to_string(id) + " is missing");
            }
        }
        // Tests the type just when the weed row exists. If it does not, the loop above has already
        // said so.
        if (const auto it = std::find_if(t.kind.begin(), t.kind.end(),
                                         [](const auto& k) { return k.Id() == FlowerKindOds::WeedId; });
            it != t.kind.end() && !(it->Type() == FlowerType(FlowerType::Weed))) {
            Fail("kind", t.kind, *it, "the weed must be of type Weed");
        }
        const bool hasMixTicket = std::any_of(t.item.begin(), t.item.end(),
                                              [](const auto& r) { return r.ItemType() == ItemOds::TypeMixTicket; });
        if (!hasMixTicket) errors.push_back("item: no row of type 3 (the mix ticket ends the tutorial)");
    }

    // The opening tutorial's rows: a broken one leaves a new player stuck.
    void OpeningTutorial(const HoleLayoutTable& holes) {
        for (const auto& [id, clovers] : {std::pair{HoleLayoutTable::tutorialMixId, kMixTutorialClovers},
                                          std::pair{HoleLayoutTable::tutorialSaltAndPepperId, kTutorialClovers}}) {
            for (const auto& layout : holes.layouts) {
                // Compares the single holes alone; the multi hole groups do not count. With 6
                // clovers a layout of 5 poses fails and one of 6 passes. A layout that is absent
                // gives no message here, because HoleLayouts looks for the tutorial layouts.
                if (layout.index != id || static_cast<int>(layout.poses.size()) >= clovers) continue;
                errors.push_back("HolesData layout " + std::to_string(id) + ": " + std::to_string(layout.poses.size()) +
                                 " single holes, fewer than the " + std::to_string(clovers) +
                                 " clovers the opening tutorial blooms on it");
            }
        }
        if (!Has(t.goods, GoodsOds::GardenBasketId)) {
            errors.push_back("goods: no row " + std::to_string(GoodsOds::GardenBasketId) + " (the tutorial's last gift)");
        }
        const auto* clover = CloverOfTheTutorial();
        const auto seed = std::find_if(t.seed.begin(), t.seed.end(), [](const auto& s) { return s.Id() == SeedOds::SmallSeedId; });
        if (seed == t.seed.end()) return;  // a fixed row, reported above
        // Without the clover row its price counts as 0, which leaves just the silver of a new game
        // for the price test.
        SmallSeedOnSale(*seed, clover ? clover->SellingPrice() : 0);
    }

    // The clover the tutorial's creatures bloom: kind 1104 in its most
    // probable colour (ties to the later row, as the kind's lookup does).
    const FlowerKindOds* CloverOfTheTutorial() {
        const auto kind = std::find_if(t.kind.begin(), t.kind.end(),
                                       [](const auto& k) { return k.Id() == FlowerKindOds::ThreeLeafCloverId; });
        if (kind == t.kind.end()) return nullptr;
        const FlowerVariationOds* first = nullptr;
        for (const auto& v : t.variation) {
            // Replaces the choice unless it is strictly more probable than the new row, which is
            // what hands ties to the later row. Probabilities 5, 7, 7 end on the third row; with a
            // plain "greater than" it would be the second.
            if (v.FlowerId() == kind->Id() && (!first || !(first->Probability() > v.Probability()))) first = &v;
        }
        if (!first || first->Probability() <= 0) {
            Fail("kind", t.kind, *kind, "no variation of positive probability in its first colour (the tutorial's clover)");
        }
        return &*kind;
    }

    // The shop lesson buys two small seeds in spring, outside any event,
    // with the silver of a new game plus ten clovers, and points at the first
    // seed cell of the shop.
    void SmallSeedOnSale(const SeedOds& seed, int cloverPrice) {
        const bool inSpring = seed.Season() == Season::AllYear || seed.Season() == Season::Spring;
        if (!inSpring || seed.EventId() >= 0 || seed.OnlyExpanded() || seed.BaseSilver() < 1 || seed.BaseGold() > 0) {
            Fail("seed", t.seed, seed,
                 "the small seed must be sold for silver alone in spring, outside events and before the expansion");
            // A seed that is not sold for silver in spring has no price worth comparing, so the
            // rest would add misleading messages.
            return;
        }
        const int two = 2 * seed.BaseSilver();
        // The smaller of two limits: the amount from which the lesson starts buying, and the
        // silver at hand. With a clover price of 0 it is min(46, 40) = 40, so a seed may cost 20.
        // With a price of 1 it is min(46, 50) = 46, so a seed may cost 23, while 24 would make 48
        // and fail.
        const int most = std::min(kTutorialBuyFrom, kNewGameSilver + 10 * cloverPrice);
        if (two > most) {
            Fail("seed", t.seed, seed,
                 "two small seeds cost " + std::to_string(two) + " silver, more than the " + std::to_string(most) +
                     " the opening tutorial has for them");
        }
        // The shop lists its seeds by sort id, rows of one sort id in table order.
        for (const auto& other : t.seed) {
            // Repeats the shop's order: first the sort id, then the position in the table, read
            // from the addresses, which is sound because both rows lie in one vector. The seed
            // itself is never before itself, so it needs no exception.
            const bool before = other.SortId() < seed.SortId() || (other.SortId() == seed.SortId() && &other < &seed);
            if (before && InShopBeforeExpansion(other)) {
                Fail("seed", t.seed, other, "shows before the small seed in the shop (the tutorial points at the first)");
            }
        }
    }

    // Either currency puts a seed in the shop. Season and event play no part, so a seed of another
    // season that sorts before the small seed is reported too.
    static bool InShopBeforeExpansion(const SeedOds& seed) {
        return !seed.OnlyExpanded() && (seed.BaseSilver() > 0 || seed.BaseGold() > 0);
    }

    // The ranges follow each other without gap or overlap from 0 upwards, so an item id alone
    // tells which table it belongs to. Moving one border means moving its neighbour's as well. The
    // last range runs up to one below the largest int.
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
            // Colours are compared by their code and collected anew for each kind, so different
            // kinds may share colours but one kind may not hold the same colour twice.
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
            // The sort test is strict, so this also catches a seed that is listed twice for the
            // same kind.
            if (!SortedList(kind.Lottery(), [](const LotteryData& d) { return d.seedId; })) {
                Fail("kind", t.kind, kind, "lotteryData not in ascending seedId");
            }
            for (const auto& entry : kind.Lottery()) {
                if (!Has(t.seed, entry.seedId)) {
                    Fail("kind", t.kind, kind, "lotteryData names seed " + std::to_string(entry.seedId) + " that has no row");
                }
            }
            // The weights for a number of holes stand at that number minus 1, and the rarity
            // counts from 0 within them. A rarity of 4 needs at least 5 weights in every array,
            // and the message prints it as rarity 5.
            for (int holes = 1; holes <= FlowerRarity::arrayCount; ++holes) {
                const auto& weights = rarity.weights[static_cast<std::size_t>(holes - 1)];
                if (kind.Rarity() < 0 || kind.Rarity() >= static_cast<int>(weights.size())) {
                    Fail("kind", t.kind, kind,
                         "rarity " + std::to_string(kind.Rarity() + 1) + " has no weight in FlowerRarity." +
                             FlowerRarity::fieldNames[static_cast<std::size_t>(holes - 1)]);
                    // One message per kind is enough: it names the first array that is too short.
                    break;
                }
            }
        }
        for (const auto& v : t.variation) {
            // The reverse of the loop above: there a kind without variations is found, here a
            // variation without a kind.
            if (!Has(t.kind, v.FlowerId())) Fail("variation", t.variation, v, "flowerId names no kind");
            if (v.Probability() < 0) Fail("variation", t.variation, v, "negative probability");
            if (!SortedList(v.ArrangementPoints(), [](const ArrangementPoint& p) { return p.id; })) {
                Fail("variation", t.variation, v, "arrangementPoints not in ascending id");
            }
        }
    }

    // Every seed must be able to grow something on any back: a creature that
    // eats a seed whose every kind is seasonal, an event's, already in bloom,
    // too big or never drawn would stand with an empty back for good.
    void SeedsGrowAPlainKind(const FlowerRarity& rarity) {
        for (const auto& seed : t.seed) {
            // One suitable kind is enough for a seed. The other kinds it grows may be seasonal,
            // large or bound to an event.
            const bool reached = std::any_of(t.kind.begin(), t.kind.end(), [&](const FlowerKindOds& kind) {
                return IsPlainKindFor(kind, seed.Id(), rarity);
            });
            if (!reached) {
                Fail("seed", t.seed, seed,
                     "grows no all-year, non-event, unbloomed kind of size 1 with a positive lottery weight, "
                     "rarity weights for 1 to 12 holes and a colour of positive probability");
            }
        }
    }

    // All conditions must hold for the same kind. Two kinds that each meet half of them do not
    // help, since the draw may rule out either one.
    bool IsPlainKindFor(const FlowerKindOds& kind, int seedId, const FlowerRarity& rarity) const {
        if (!(kind.Season() == Season::AllYear) || kind.EventId() >= 0 || kind.IsBloom() || kind.Size() != 1) {
            return false;
        }
        const bool drawn = std::any_of(kind.Lottery().begin(), kind.Lottery().end(),
                                       [seedId](const LotteryData& d) { return d.seedId == seedId && d.weight > 0; });
        if (!drawn) return false;
        // The weight must be positive for every number of holes, since one zero would make the
        // kind impossible on a back of that size. The range test comes first because the rarity is
        // used as an index, and Kinds reports a bad rarity without stopping the later checks.
        for (const auto& weights : rarity.weights) {
            const int r = kind.Rarity();
            if (r < 0 || r >= static_cast<int>(weights.size()) || weights[static_cast<std::size_t>(r)] <= 0) return false;
        }
        return std::any_of(t.variation.begin(), t.variation.end(), [&kind](const FlowerVariationOds& v) {
            return v.FlowerId() == kind.Id() && v.Probability() > 0;
        });
    }

    void Creatures() {
        for (const auto& h : t.hedgehog) {
            long long sum = 0;
            // Negative weights count as 0, so 5, -3, 0 sums to 5 and passes. The sum is kept in 64
            // bits because several valid ints can together pass the int limit, which the second
            // test below needs to see.
            for (int w : h.HoleWeights()) sum += std::max(w, 0);
            if (sum <= 0) Fail("hedgehog", t.hedgehog, h, "holeWeights sum to 0 or less");
            if (sum > std::numeric_limits<int>::max()) Fail("hedgehog", t.hedgehog, h, "holeWeights sum too large");
            if (!SortedList(h.LikeColors(), [](FlowerColor c) { return c; })) {
                Fail("hedgehog", t.hedgehog, h, "likeColors not in colour order");
            }
        }
        for (const auto& seed : t.seed) {
            if (!SortedList(seed.Weights(), [](const CharaWeight& w) { return w.charaId; })) {
                Fail("seed", t.seed, seed, "weights not in ascending charaId");
            }
            for (const auto& w : seed.Weights()) {
                // A missing row is reported first. The other message is for creature kinds with a
                // special or negative id, and just for a positive weight: listing them with weight
                // 0 is harmless, since they are then not drawn.
                if (!Has(t.hedgehog, w.charaId)) {
                    Fail("seed", t.seed, seed, "weights name creature kind " + std::to_string(w.charaId) + " that has no row");
                } else if (w.weight > 0 && (w.charaId >= HedgehogOds::specialIdFrom || w.charaId < 0)) {
                    Fail("seed", t.seed, seed, "weights draw kind " + std::to_string(w.charaId) + ", which never comes to a field");
                }
            }
        }
        // Gathered over all groups: the two sparkle kinds may come from one group or from two
        // different ones.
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
        }
        if (!silver || !gold) errors.push_back("eventCharas: no group brings the sparkle kinds 107 and 108");
    }

    // Part ids must fit their place in a pattern id, and a draw must find a
    // part of every type whatever groups the earlier types used up.
    void MixParts() {
        const auto& rows = t.mixParts;
        for (const auto& row : rows) {
            // The hundreds of the id are the part type: id 305 is of type 3. The test for negative
            // ids is needed besides, because the division rounds towards zero and would turn -50
            // into type 0. Skipping the row protects the array lookup below.
            const int type = row.Id() / 100;
            if (row.Id() < 0 || type >= MixPartsOds::PartsLength) {
                Fail("mixParts", rows, row, "part type outside 0.." + std::to_string(MixPartsOds::PartsLength - 1));
                continue;
            }
            const int most = MixPartsOds::MaxPartsId[static_cast<std::size_t>(type)];
            if (row.PartsId() > most) {
                Fail("mixParts", rows, row, "part id above " + std::to_string(most) + " for its type");
            }
            if (row.Weight() < 0) Fail("mixParts", rows, row, "negative weight");
        }
        std::set<std::pair<int, std::set<int>>> seen;
        std::vector<bool> reported(MixPartsOds::PartsLength, false);
        // Walks through the draw type by type, with the set of groups taken so far. Say type 0
        // offers groups 1 and 2, and type 1 has just a part of group 1: the path through group 1
        // then leaves type 1 without a part and is reported. It is a std::function because the
        // lambda has to call itself.
        std::function<void(int, const std::set<int>&)> draw = [&](int type, const std::set<int>& used) {
            // Ends after the last type, and skips a state that was already visited. Different
            // parts often lead to the same set of taken groups; without this memory the number of
            // paths would multiply with every type.
            if (type >= MixPartsOds::PartsLength || !seen.insert({type, used}).second) return;
            bool any = false;
            for (const auto& row : rows) {
                if (row.Id() / 100 != type || row.Weight() <= 0) continue;
                // A negative group means that the part belongs to none: it is never blocked and
                // blocks nothing later.
                if (row.Group() >= 0 && used.count(row.Group())) continue;
                any = true;
                // Each part continues with its own copy of the set, so what one choice takes does
                // not leak into the next one tried.
                std::set<int> next = used;
                if (row.Group() >= 0) next.insert(row.Group());
                draw(type + 1, next);
            }
            // One message per type, for the first dead end found, since many sets of groups can
            // fail for the same reason. The walk does not go past a dead end, so later types may
            // show new messages once this one is solved.
            if (!any && !reported[static_cast<std::size_t>(type)]) {
                reported[static_cast<std::size_t>(type)] = true;
                std::string groups;
                for (int g : used) groups += (groups.empty() ? "" : ", ") + std::to_string(g);
                errors.push_back("mixParts: part type " + std::to_string(type) +
                                 " has no part of positive weight once groups {" + groups + "} are taken");
            }
        };
        // Starts at the first type with no group taken.
        draw(0, {});
    }

    // Special colours and matching pairs follow the same rule for pair codes, so a pair written
    // with the larger colour first is refused in both.
    void Colours(const MatchingTable& matching) {
        for (const auto& row : t.specialColors) {
            if (row.Id() < 1 || row.Id() > 255) Fail("specialColors", t.specialColors, row, "id outside 1..255");
            if (!IsNormalPairCode(row.Combination())) Fail("specialColors", t.specialColors, row, "combination is no pair of normal colours");
        }
        for (std::size_t i = 0; i < matching.pairs.size(); ++i) {
            const auto& pair = matching.pairs[i];
            const std::string where = "MatchingTable pair " + std::to_string(i);
            if (!IsNormalPairCode(pair.combination)) errors.push_back(where + ": combination is no pair of normal colours");
        }
        for (const auto& tree : t.treeMatchings) {
            // A tree matching's own id is a flower kind too, so both ends of the match must exist
            // in the kind table.
            if (!Has(t.kind, tree.Id())) Fail("treeMatchings", t.treeMatchings, tree, "id names no flower kind");
            if (!Has(t.kind, tree.BigTreeId())) Fail("treeMatchings", t.treeMatchings, tree, "bigTreeId names no flower kind");
        }
    }

    // An item row is held from the start (no maximum, both prices negative)
    // or sold for at least one currency. A row between the two is neither in
    // the shop nor in a new game, yet still counts towards its tool's grades.
    void Items() {
        for (const auto& item : t.item) {
            if (!item.IsDefault() && item.Gold() < 1 && item.Silver() < 1) {
                Fail("item", t.item, item,
                     "neither a default item (max 0 or less, gold and silver below 0) nor priced (gold or silver "
                     "1 or more)");
            }
        }
    }

    void HoleLayouts(const HoleLayoutTable& holes) {
        std::set<int> seen;
        for (std::size_t i = 0; i < holes.layouts.size(); ++i) {
            const auto& layout = holes.layouts[i];
            const std::string where = "HolesData layout " + std::to_string(i) + " (index " +
                                      std::to_string(layout.index) + ")";
            // An index out of range is not added to seen, so the lookups further down treat such a
            // layout as absent. The layout's holes are checked in any case.
            if (layout.index < 0 || layout.index > HoleLayoutTable::maxIndex) {
                errors.push_back(where + ": index outside 0.." + std::to_string(HoleLayoutTable::maxIndex));
            } else if (!seen.insert(layout.index).second) {
                errors.push_back(where + ": a second layout with this index");
            }
            HoleLayout(layout, where);
        }
        for (const auto& h : t.hedgehog) {
            // The position of a weight is the index of the layout it draws: five weights need the
            // layouts 0 to 4. Positions of weight 0 need one as well, as the weight itself is not
            // looked at. The first gap ends the search for that creature.
            for (std::size_t index = 0; index < h.HoleWeights().size(); ++index) {
                if (!seen.contains(static_cast<int>(index))) {
                    Fail("hedgehog", t.hedgehog, h, "holeWeights index " + std::to_string(index) + " has no hole layout");
                    break;
                }
            }
        }
        for (const int id : HoleLayoutTable::tutorialIds) {
            if (!seen.contains(id)) {
                errors.push_back("HolesData: no layout " + std::to_string(id) + ", which the opening tutorial gives");
            }
        }
    }

    // The arrangement picks its theme by the calendar and falls back on the
    // month themes, so every month needs one; every other column must name
    // what exists, or the scene would offer a creature, a layout or a day
    // that is not there.
    void ArrangementThemes(const HoleLayoutTable& holes) {
        // February has 29 days here, since a theme's date has no year and the 29th does occur.
        static constexpr int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const auto& themes = t.arrangementThemes;
        std::set<int> layouts;
        for (const auto& layout : holes.layouts) layouts.insert(layout.index);
        auto isMonth = [](int m) { return m >= 1 && m <= 12; };
        for (const auto& theme : themes) {
            auto fail = [&](const std::string& what) { Fail("arrangementThemes", themes, theme, what); };
            const auto& date = theme.Date();
            const auto& week = theme.Week();
            if (date.month == 0 || week.month == 0) {
                fail("a date or week month of 0 makes neither a month theme nor one of that kind: never chosen");
            }
            // The month is tested before the day because it indexes daysIn; the order of the
            // conditions keeps a month of 13 from reading past the array. 4/31 fails because
            // daysIn[3] is 30.
            if (date.InForce() && (!isMonth(date.month) || date.day < 1 || date.day > daysIn[date.month - 1])) {
                fail("dateCondition " + std::to_string(date.month) + "/" + std::to_string(date.day) + " is no day");
            }
            // A month holds at most five Mondays, so week numbers end at 5.
            if (week.InForce() && (!isMonth(week.month) || week.week < 1 || week.week > 5)) {
                fail("weekCondition names month " + std::to_string(week.month) + " week " + std::to_string(week.week) +
                     ", which no Monday starts");
            }
            for (const int m : theme.Months()) {
                if (!isMonth(m)) fail("months holds " + std::to_string(m) + ", which is no month");
            }
            for (const int kind : theme.Hedgehogs()) {
                const auto found = std::find_if(t.hedgehog.begin(), t.hedgehog.end(),
                                                [kind](const HedgehogOds& row) { return row.Id() == kind; });
                // Special hedgehogs have rows too, so existence alone is not enough.
                if (found == t.hedgehog.end() || found->IsSpecialHedgehog()) {
                    fail("hedgehogs names " + std::to_string(kind) + ", which is no kind a player can arrange");
                }
            }
            for (const int id : theme.Holes()) {
                if (!layouts.contains(id)) fail("holes offers layout " + std::to_string(id) + ", which HolesData lacks");
            }
            const auto& stars = theme.StarPoints();
            if (stars.empty()) fail("starPoints is empty: every score would give one star");
            for (std::size_t i = 0; i < stars.size(); ++i) {
                // The first value must be at least 1 and each next one larger than the last: 10,
                // 20, 20 fails at the third. One message covers the whole list.
                if (stars[i] < 1 || (i > 0 && stars[i] <= stars[i - 1])) {
                    fail("starPoints are not positive and strictly ascending");
                    break;
                }
            }
            if (theme.JpName().empty()) fail("jpName is empty");
        }
        // Asks for each month on its own, so several month themes may share the year in any split
        // and may overlap, as long as no month is left out.
        for (int month = 1; month <= 12; ++month) {
            const bool covered = std::any_of(themes.begin(), themes.end(), [month](const ArrangementThemeOds& theme) {
                return theme.IsMonthTheme() && theme.ContainsMonth(month);
            });
            if (!covered) errors.push_back("arrangementThemes: no month theme for month " + std::to_string(month));
        }
        // Variations give points by theme id, so this is tested from their side. Kinds has tested
        // the order of the same list.
        for (const auto& v : t.variation) {
            for (const auto& p : v.ArrangementPoints()) {
                if (!Has(themes, p.id)) {
                    Fail("variation", t.variation, v, "arrangementPoints name theme " + std::to_string(p.id) +
                                                          ", which has no row");
                }
                if (p.point < 0) Fail("variation", t.variation, v, "negative arrangement point");
            }
        }
    }

    // The size is tested first so that neither index is read from a shorter list. NaN and infinity
    // are refused because a position made from them could not be drawn anywhere.
    static bool IsPoint(const std::vector<float>& xy) {
        return xy.size() == 2 && std::isfinite(xy[0]) && std::isfinite(xy[1]);
    }

    void HoleLayout(const HoleLayoutTable::Layout& layout, const std::string& where) {
        const int count = static_cast<int>(layout.poses.size());
        if (count < HoleLayoutTable::minHoles || count > HoleLayoutTable::maxHoles) {
            errors.push_back(where + ": " + std::to_string(count) + " holes, not " +
                             std::to_string(HoleLayoutTable::minHoles) + ".." + std::to_string(HoleLayoutTable::maxHoles));
        }
        for (std::size_t p = 0; p < layout.poses.size(); ++p) {
            if (!IsPoint(layout.poses[p])) errors.push_back(where + ": pose " + std::to_string(p) + " is no point [x, y]");
        }
        for (std::size_t g = 0; g < layout.multis.size(); ++g) {
            const auto& group = layout.multis[g];
            const std::string at = where + ": multi " + std::to_string(g);
            const int size = static_cast<int>(group.holes.size());
            if (size < HoleLayoutTable::minGroupHoles || size > HoleLayoutTable::maxGroupHoles) {
                errors.push_back(at + " covers " + std::to_string(size) + " holes, not " +
                                 std::to_string(HoleLayoutTable::minGroupHoles) + ".." +
                                 std::to_string(HoleLayoutTable::maxGroupHoles));
            }
            // Made anew for each group, so just a repeat within one group is an error; two groups
            // may cover the same hole. Valid holes are 0 to count - 1: with 4 poses a group may
            // name 0 to 3.
            std::set<int> covered;
            for (int hole : group.holes) {
                if (hole < 0 || hole >= count) {
                    errors.push_back(at + " names hole " + std::to_string(hole) + ", which the layout does not have");
                } else if (!covered.insert(hole).second) {
                    errors.push_back(at + " names hole " + std::to_string(hole) + " twice");
                }
            }
            if (!IsPoint(group.center)) errors.push_back(at + ": the center is no point [x, y]");
        }
    }

private:
    // A visitor that gets each column with its name and leaves the choice of rule to overload
    // resolution on the column's type. A new rule for a type is a new Check overload; no table has
    // to be touched. It stores references, so it must not outlive the checker or the row it was
    // built for.
    class ColumnCheck {
    public:
        ColumnCheck(const Checker& checker, std::function<void(const std::string&)> fail, std::string prefix = {})
            : checker_(checker), fail_(std::move(fail)), prefix_(std::move(prefix)) {}

        template <class M>
        void operator()(const char* name, const M& member) {
            Check(prefix_ + name, member);
        }

    private:
        // Also reached for colours inside lists and nested records, as both come back to Check
        // with their elements.
        void Check(const std::string& column, FlowerColor color) {
            if (!checker_.ColorExists(color)) fail_(column + " names a colour that does not exist");
        }
        void Check(const std::string& column, Season season) {
            if (season.data > Season::winter) fail_(column + " is no season (0 to 4)");
        }
        // A goods needs a kind of place to stand on, and only the three kinds exist.
        void Check(const std::string& column, GoodsLocation location) {
            // The value is a set of bits, so each sum of 1, 2 and 4 is valid: 5 means wall and
            // table. 0 would leave the goods no place, and 8 or more has a bit that stands for
            // none.
            const int bits = static_cast<int>(location);
            if (bits <= 0 || bits > 7) fail_(column + " is no set of wall 1, floor 2 and table 4");
        }
        // Picked for columns that are exactly int. Enums and bool go to the template at the end,
        // since an exact match beats a conversion to int. Plain numbers have no rule of their own,
        // so the column's name decides here.
        void Check(const std::string& column, const int& value) {
            if (column == "eventId" && !checker_.EventExists(value)) fail_("eventId names no event row");
        }
        // Checks the elements one by one under names such as "likeColors[2]", with the rule for
        // their own type. Lists of types without a rule pass through here without effect.
        template <class E>
        void Check(const std::string& column, const std::vector<E>& list) {
            for (std::size_t i = 0; i < list.size(); ++i) Check(column + "[" + std::to_string(i) + "]", list[i]);
        }
        // Not a template, so it is preferred for a reward even if that type also lists its
        // columns: a reward is judged as a whole.
        void Check(const std::string& column, const RewardData& reward) {
            if (auto problem = checker_.RewardProblem(reward)) fail_(column + ": " + *problem);
        }
        // Goes down into a record with a second visitor whose prefix is the path so far, so column
        // b of record a is reported as "a.b". It uses the same callback, and so the same table row
        // in the message.
        template <HasColumns R>
        void Check(const std::string& column, const R& record) {
            ColumnCheck inner(checker_, fail_, column + ".");
            R::VisitColumns(record, inner);
        }
        // Catches all types without a rule. It must stay the least specific overload, or it would
        // take columns away from the checks above.
        template <class M>
        void Check(const std::string&, const M&) {}

        const Checker& checker_;
        std::function<void(const std::string&)> fail_;
        std::string prefix_;
    };
};

// The alphabet's characters, one code point each; none for text that is not
// UTF-8 (the decoder replaces what it cannot read, so the text would not
// survive the round trip).
std::optional<std::vector<std::string>> CodePoints(const std::string& text) {
    // Decodes and encodes again: text that comes back changed held bytes that were not valid
    // UTF-8.
    if (Utf16::ToUtf8(Utf16::FromUtf8(text)) != text) return std::nullopt;
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // Moves at past one code point, which both ends the loop and gives the length of the
        // piece: a character of three bytes moves it by 3.
        engine::Utf::NextCodePoint(text, at);
        characters.push_back(text.substr(start, at - start));
    }
    return characters;
}

// Stands outside the checker because it needs no table. Returns early where the later steps could
// not work: without characters there is nothing to count.
void SupportAlphabet(const OdsValidator::SupportSettingValues& support, std::vector<std::string>& errors) {
    const auto characters = CodePoints(support.chars);
    if (!characters) {
        errors.push_back("SupportSetting: chars is not valid UTF-8");
        return;
    }
    const int n = static_cast<int>(characters->size());
    // At least two characters also keep the division further down from dividing by zero.
    if (n < 2 || support.supportIdLength < 1) {
        errors.push_back("SupportSetting: needs at least two characters and a length of at least 1");
        return;
    }
    // Two equal characters would spell two numbers alike.
    std::set<std::string> distinct;
    for (const auto& character : *characters) {
        if (!distinct.insert(character).second) {
            errors.push_back("SupportSetting: the character \"" + character + "\" appears twice in chars");
        }
    }
    // The support number is the base-n value of the drawn characters: n^L
    // must fit its unsigned 64 bits. Stops at the first step past them.
    std::uint64_t power = 1;
    bool fits = true;
    for (int i = 0; i < support.supportIdLength && fits; ++i) {
        // Divides the limit instead of multiplying first, as the product could wrap and look
        // small. With 32 characters, length 12 gives 2^60 and fits. At a 13th step the limit
        // divided by 32 is just below 2^59, less than the 2^60 reached, so it fails. The
        // multiplication after a failed test may wrap, but the loop ends there and power is not
        // read again.
        fits = power <= std::numeric_limits<std::uint64_t>::max() / static_cast<std::uint64_t>(n);
        power *= static_cast<std::uint64_t>(n);
    }
    if (!fits) {
        errors.push_back("SupportSetting: " + std::to_string(n) + " characters to the power " +
                         std::to_string(support.supportIdLength) + " does not stay below 2^64");
    }
}

}  // namespace

std::vector<std::string> OdsValidator::Validate(const OdsTables& tables, const MatchingTable& matching,
                                                const FlowerRarity& rarity, const HoleLayoutTable& holes,
                                                const SupportSettingValues& support) {
    // One checker for the whole run, so that the messages of all groups land in one list.
    Checker check(tables);
    check.Order();
    check.Columns(matching);
    check.FixedRows();
    check.ItemIds();
    check.Items();
    check.Kinds(rarity);
    check.SeedsGrowAPlainKind(rarity);
    check.Creatures();
    check.HoleLayouts(holes);
    check.ArrangementThemes(holes);
    check.OpeningTutorial(holes);
    check.Colours(matching);
    check.MixParts();
    check.LoginBonuses();
    std::vector<int> eventIds;
    for (const auto& event : tables.eventDates) eventIds.push_back(event.Id());
    // The wrapping table has its own check, which gets the event ids as a plain list and returns
    // its messages; they are moved into the common list.
    for (std::string& error : WrappingOds::Validate(tables.wrappings, eventIds)) check.errors.push_back(std::move(error));

    // Runs apart from Kinds, which looks at the arrays through the rarities of the kinds: with no
    // kinds in the table an empty array would go unnoticed there.
    for (std::size_t i = 0; i < rarity.weights.size(); ++i) {
        if (rarity.weights[i].empty()) {
            check.errors.push_back(std::string("FlowerRarity: array \"") + FlowerRarity::fieldNames[i] + "\" is empty");
        }
    }
    SupportAlphabet(support, check.errors);
    return check.errors;
}

}  // namespace LocalApplication
