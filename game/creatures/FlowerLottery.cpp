/*
 * Decides what grows on a creature's back and where. SeedPlan walks the places in order and tries
 * to fill each one that is still free; DishPlan groups the free places by size, lets DishVariation
 * settle on one plant and draws a place that fits it. Seeds are drawn through LotteryFlower by
 * season, rarity, kind and colour; fed flowers go through the ChoiceColor overloads, special
 * colours or the big tree. The methods return plans and change no members, but draw anew on each
 * call, so a result has to be kept rather than computed twice.
 */
#include "game/creatures/FlowerLottery.h"

#include <algorithm>
#include <cstdint>

#include "game/core/UtilRandom.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerRarity.h"
#include "game/data/master/FlowerType.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/SeedOds.h"
#include "game/data/master/SpecialColorOds.h"
#include "game/data/master/TreeMatchingOds.h"

namespace LocalApplication {
namespace {

bool Contains(std::span<const int> list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

bool Contains(std::span<const FlowerColor> list, FlowerColor value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// -1 (no event) and every event running now.
std::vector<int> EnabledEventIds() {
    std::vector<int> ids{-1};
    for (const EventDateOds* row : EventDateOds::GetEnableEvents()) ids.push_back(row->Id());
    return ids;
}

// A rarity index beyond the array weighs nothing, so a forged row can
// never be drawn through it.
int RarityWeight(std::span<const int> weights, int rarity) {
    if (rarity < 0 || static_cast<std::size_t>(rarity) >= weights.size()) return 0;
    return weights[static_cast<std::size_t>(rarity)];
}

bool AllFree(const std::vector<int>& holes, std::span<const int> freeHoles) {
    // all_of is true for an empty list, so a place without holes would otherwise pass as free.
    if (holes.empty()) return false;
    return std::all_of(holes.begin(), holes.end(), [&](int hole) { return Contains(freeHoles, hole); });
}

}  // namespace

// The eater is not owned and must outlive the lottery; null means no colour gets a liking bonus.
// With an empty drawSeason, an all-year seed stays with all-year kinds.
FlowerLottery::FlowerLottery(int holeCount, const HedgehogOds* eater, SeasonDraw drawSeason)
    : holeCount_(holeCount), eater_(eater), drawSeason_(std::move(drawSeason)) {}

const FlowerVariationOds* FlowerLottery::LotteryFlower(const SeedOds& seed, bool isDish,
                                                       std::span<const int> holeCounts) const {
    const std::span<const int> rarityWeights = FlowerRarity::GetRarityWeights(holeCount_);
    const std::vector<int> events = EnabledEventIds();
    std::vector<const FlowerKindOds*> candidates;
    for (const FlowerKindOds& kind : FlowerKindOds::Table()) {
        if (kind.IsBloom() || !Contains(holeCounts, kind.Size())) continue;
        // A kind whose rarity has no weight is dropped already here, so it cannot influence the
        // season choices below.
        if (RarityWeight(rarityWeights, kind.Rarity()) <= 0 || !kind.CanLottery(seed.Id())) continue;
        if (!Contains(events, kind.EventId())) continue;
        candidates.push_back(&kind);
    }
    if (candidates.empty()) return nullptr;

    Season season = seed.Season();
    if (season == Season::AllYear) {
        // Without a list the season draw is left open. If no candidate grows all year, the draw is
        // given just the seasons present, because any other would leave nothing: two kinds of one
        // season and one of another give a list of two.
        std::optional<std::vector<Season>> choices;
        const bool anyAllYear = std::any_of(candidates.begin(), candidates.end(),
                                            [](const FlowerKindOds* kind) { return kind->Season() == Season::AllYear; });
        if (!anyAllYear) {
            choices.emplace();
            for (const FlowerKindOds* kind : candidates)
                if (std::find(choices->begin(), choices->end(), kind->Season()) == choices->end())
                    choices->push_back(kind->Season());
        }
        season = drawSeason_ ? drawSeason_(choices) : Season::AllYear;
    }
    std::erase_if(candidates, [&](const FlowerKindOds* kind) {
        return !(kind->Season() == season) && !(kind->Season() == Season::AllYear);
    });
    if (candidates.empty()) return nullptr;

    std::vector<std::int32_t> rarityDraw;
    for (std::size_t i = 0; i < rarityWeights.size(); ++i) {
        // Rarities without a candidate get weight 0, so the draw cannot land on an empty group:
        // weights of 70, 25 and 5 become 70, 0 and 5 when nothing of rarity 1 is left.
        const bool present = std::any_of(candidates.begin(), candidates.end(), [&](const FlowerKindOds* kind) {
            return kind->Rarity() == static_cast<int>(i);
        });
        rarityDraw.push_back(present ? rarityWeights[i] : 0);
    }
    const int rarity = Util::WeightedChoice(rarityDraw);
    if (rarity < 0) return nullptr;

    std::vector<const FlowerKindOds*> ofRarity;
    std::vector<std::int32_t> kindWeights;
    for (const FlowerKindOds* kind : candidates) {
        if (kind->Rarity() != rarity) continue;
        ofRarity.push_back(kind);
        kindWeights.push_back(kind->GetFlowerWeight(seed.Id(), isDish));
    }
    const int index = Util::WeightedChoice(kindWeights);
    if (index < 0) return nullptr;
    const FlowerKindOds* kind = ofRarity[static_cast<std::size_t>(index)];
    const FlowerColor color = ChoiceColor(kind, false, false, {});
    return FlowerVariationOds::GetData(kind->Id(), color);
}

FlowerColor FlowerLottery::ChoiceColor(const FlowerKindOds* kind, bool isFlower, bool checkRareColor,
                                       std::span<const FlowerColor> ignoreColors) const {
    if (!kind) return FlowerColor::None();
    std::vector<FlowerColor> plain;
    for (FlowerColor color : kind->Colors())
        if (!color.IsSpecial()) plain.push_back(color);
    std::vector<FlowerColor> colors;
    for (FlowerColor color : plain)
        if (!Contains(ignoreColors, color)) colors.push_back(color);
    // Ignoring every colour would leave nothing to grow: keep them all then.
    if (colors.empty()) colors = plain;

    std::vector<std::int32_t> weights;
    for (FlowerColor color : colors) {
        std::int32_t weight = kind->GetColorProbability(color);
        // A weight of 5 for a rare colour becomes 15 when rare colours are checked, then 150 if
        // the eater likes it and isFlower is set. Seeds skip the rare step and double a liked 5 to
        // 10.
        if (checkRareColor && kind->IsRareColor(color)) weight *= 3;
        if (weight > 0 && eater_ && eater_->IsLikeColor(color)) weight *= isFlower ? 10 : 2;
        weights.push_back(weight);
    }
    return Util::WeightedChoice(weights, colors, FlowerColor::None());
}

FlowerColor FlowerLottery::ChoiceColor(const FlowerVariationOds& first, const FlowerVariationOds& second,
                                       std::span<const FlowerColor> ignoreColors) const {
    // The offspring is of the first flower's kind, so the order of the parents matters: a child
    // colour that this kind lacks is passed over.
    const FlowerKindOds* kind = first.Kind();
    std::vector<FlowerColor> children;
    std::vector<std::int32_t> weights;
    for (const MatchingPair& pair : MatchingTable::GetPairs(first.Color(), second.Color())) {
        if (!kind->ContainsColor(pair.Color()) || Contains(ignoreColors, pair.Color())) continue;
        children.push_back(pair.Color());
        weights.push_back(pair.Probability());
    }
    // No usable pair in the table: draw from the kind's own colours instead, with rare ones
    // tripled if the second parent's colour is rare.
    if (children.empty()) return ChoiceColor(kind, true, second.IsRareColor(), ignoreColors);
    return Util::WeightedChoice(weights, children, FlowerColor::None());
}

// Writes kind on both outcomes: the tree on success, the flower's own kind otherwise, also when
// the tree's row is missing. It makes a random roll, so asking twice gives a second chance.
bool FlowerLottery::IsBigTree(const FlowerVariationOds& flower, const FlowerKindOds*& kind) {
    const TreeMatchingOds* row = TreeMatchingOds::GetData(flower.FlowerId());
    if (row && Util::RandomTrueByPermyriad(row->Permyriad())) {
        if (const FlowerKindOds* tree = FlowerKindOds::GetData(row->BigTreeId())) {
            kind = tree;
            return true;
        }
    }
    kind = flower.Kind();
    return false;
}

std::vector<int> FlowerLottery::FreeHoles(const HolePositions& positions, std::span<const int> recordHoles) {
    std::vector<bool> covered(static_cast<std::size_t>(positions.Count()), false);
    // Each recorded place hides every hole it covers: with five holes and a record over holes 1
    // and 2, the result is 0, 3 and 4. Unknown places are ignored.
    for (int place : recordHoles) {
        if (!positions.Has(place)) continue;
        for (int hole : positions.GetHoles(place)) covered[static_cast<std::size_t>(hole)] = true;
    }
    std::vector<int> free;
    for (int hole = 0; hole < positions.Count(); ++hole)
        if (!covered[static_cast<std::size_t>(hole)]) free.push_back(hole);
    return free;
}

std::vector<int> FlowerLottery::SeedPlaceOrder(const HolePositions& positions, int seedSize) {
    if (seedSize == 1) return positions.GetIndices(1);
    if (seedSize != 0) {
        // Places of the wanted size come shuffled, then the single holes in order to fill what is
        // left. A negative size has no places of its own and uses the singles alone.
        std::vector<int> order = seedSize < 0 ? std::vector<int>{} : positions.GetIndices(seedSize);
        Util::Shuffle(order);
        for (int hole : positions.GetIndices(1)) order.push_back(hole);
        return order;
    }
    // Any size: bigger places draw from a wider range, so they come first
    // more often without always winning.
    struct Keyed {
        int place;
        int key;
    };
    std::vector<Keyed> keyed;
    // The bound grows with the size: size 1 draws with a bound of 1300, size 4 with 2200, and the
    // higher key goes first.
    for (int place : positions.GetAllIndices())
        keyed.push_back({place, Util::RandomInt(positions.GetHoleSize(place) * 300 + 1000)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    std::vector<int> order;
    for (const Keyed& entry : keyed) order.push_back(entry.place);
    return order;
}

std::vector<FlowerLottery::Planting> FlowerLottery::SeedPlan(const HolePositions& positions, const SeedOds& seed,
                                                             std::vector<int> freeHoles) const {
    std::vector<Planting> plan;
    for (int place : SeedPlaceOrder(positions, seed.Size())) {
        const std::vector<int> holes = positions.GetHoles(place);
        // Places can overlap, so one planted earlier rules out later ones: after a plant over
        // holes 2 and 3, a single place at hole 3 is skipped.
        if (!AllFree(holes, freeHoles)) continue;
        const int size = positions.GetHoleSize(place);
        const FlowerVariationOds* variation = LotteryFlower(seed, false, std::span<const int>(&size, 1));
        // The holes stay free here, so a later place in the order can still use them.
        if (!variation) continue;
        plan.emplace_back(place, variation);
        std::erase_if(freeHoles, [&](int hole) { return std::find(holes.begin(), holes.end(), hole) != holes.end(); });
    }
    return plan;
}

std::map<int, std::vector<int>> FlowerLottery::FreePlaces(const HolePositions& positions,
                                                          std::span<const int> freeHoles) {
    std::map<int, std::vector<int>> places;
    for (int place : positions.GetAllIndices()) {
        // The whole back is left out of the loop and added by its own rule: with nine holes or
        // fewer it is not offered, even when all of them are free.
        if (place == HolePositions::WholeBack) continue;
        // A size gets its entry along with its first free place, so a size found in the map has at
        // least one place.
        if (AllFree(positions.GetHoles(place), freeHoles)) places[positions.GetHoleSize(place)].push_back(place);
    }
    if (positions.Count() > 9 && AllFree(positions.GetHoles(HolePositions::WholeBack), freeHoles))
        places[HolePositions::WholeBackSize].push_back(HolePositions::WholeBack);
    return places;
}

const FlowerVariationOds* FlowerLottery::DishVariation(const std::map<int, std::vector<int>>& places,
                                                       const IFeedOds* feed, const FlowerVariationOds* second) const {
    const auto hasPlace = [&](int size) { return places.contains(size); };
    const FlowerVariationOds* weed = FlowerVariationOds::Weed();

    if (const auto* seed = dynamic_cast<const SeedOds*>(feed)) {
        const FlowerVariationOds* variation = nullptr;
        if (seed->Size() <= 0) {
            std::vector<int> sizes;
            for (int size = 1; size <= 4; ++size)
                if (hasPlace(size)) sizes.push_back(size);
            variation = LotteryFlower(*seed, true, sizes);
        } else {
            // Without a free place of its size the seed goes straight to single holes; with one,
            // singles are tried after a draw that found nothing. A size of 3 with no such place
            // thus tries 1 once.
            const int tried = hasPlace(seed->Size()) ? seed->Size() : 1;
            variation = LotteryFlower(*seed, true, std::span<const int>(&tried, 1));
            if (!variation && tried != 1) {
                const int single = 1;
                variation = LotteryFlower(*seed, true, std::span<const int>(&single, 1));
            }
        }
        return variation ? variation : weed;
    }

    const auto* first = dynamic_cast<const FlowerVariationOds*>(feed);
    if (!first) return weed;
    const FlowerColor c1 = first->Color();
    const FlowerKindOds* kind = first->Kind();
    FlowerColor color;
    if (second && second->FlowerId() != first->FlowerId()) {
        const FlowerColor ignore[] = {c1};
        // Two different flowers: the child keeps the first one's kind and avoids its colour where
        // another is available.
        color = ChoiceColor(*first, *second, ignore);
    } else if (second && hasPlace(HolePositions::WholeBackSize) && IsBigTree(*first, kind)) {
        // kind is now the tree's, set by IsBigTree, which is asked only for two flowers of the
        // same id with a whole-back place free. The parents' colours are not ignored.
        color = ChoiceColor(kind, true, second->IsRareColor(), {});
    } else if (second) {
        kind = first->Kind();
        const FlowerColor c2 = second->Color();
        const std::vector<const SpecialColorOds*> specials = kind->GetSpecialColors(c1, c2);
        std::int32_t sum = 0;
        std::vector<std::int32_t> weights;
        for (const SpecialColorOds* row : specials) {
            sum += row->Permyriad();
            weights.push_back(row->Permyriad());
        }
        // The rows' chances add up to one roll: 300 and 100 make 400 in ten thousand, and the rows
        // then share a success by the weights 300 and 100.
        if (!specials.empty() && Util::RandomTrueByPermyriad(sum)) {
            const SpecialColorOds* row = Util::WeightedChoice(weights, specials, nullptr);
            color = row ? FlowerColor::GetSpecialColor(*row) : FlowerColor::None();
        } else {
            // An ordinary child of two same flowers avoids both parents' colours, as long as that
            // leaves a colour to draw.
            const FlowerColor ignore[] = {c1, c2};
            color = ChoiceColor(*first, *second, ignore);
        }
    } else {
        const FlowerColor ignore[] = {c1};
        color = ChoiceColor(kind, true, false, ignore);
    }
    const FlowerVariationOds* variation = FlowerVariationOds::GetData(kind->Id(), color);
    // A colour without a variation, or a plant with no free place of its size, ends as the weed.
    if (!variation || !hasPlace(variation->Size())) return weed;
    return variation;
}

std::optional<FlowerLottery::Planting> FlowerLottery::DishPlan(const HolePositions& positions,
                                                               std::span<const int> freeHoles, const IFeedOds* feed,
                                                               const FlowerVariationOds* second) const {
    if (freeHoles.empty()) return std::nullopt;
    const std::map<int, std::vector<int>> places = FreePlaces(positions, freeHoles);
    const FlowerVariationOds* variation = DishVariation(places, feed, second);
    if (!variation) return std::nullopt;
    // The single-hole fallback for seeds is not tested against the map, so the place is confirmed
    // here for every result.
    const auto it = places.find(variation->Size());
    // The weed takes one hole; a free hole always exists here.
    if (it == places.end() || it->second.empty()) return std::nullopt;
    return Planting{Util::RandomChoice(it->second), variation};
}

}  // namespace LocalApplication
