#pragma once
// What grows on a creature's back when it eats: the flower lottery of a seed
// (rarity by hole count, season, the seed's weights, then a colour), the
// colour crossing of two fed flowers, the big-tree roll, and which places on
// the back are tried or free. It reads only the master tables and what it is
// given of the eating creature, so the creature actor writes the results.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/data/master/FlowerColor.h"
#include "game/data/master/MasterSeason.h"
#include "game/data/save/HolePositions.h"

namespace LocalApplication {

class FlowerKindOds;
class FlowerVariationOds;
class HedgehogOds;
class IFeedOds;
class SeedOds;

class FlowerLottery {
public:
    // Draws a season among the candidates (every season when none are given).
    using SeasonDraw = std::function<Season(const std::optional<std::vector<Season>>& candidates)>;
    // A place on the back and what grows there.
    using Planting = std::pair<int, const FlowerVariationOds*>;

    // holeCount: the creature's single holes (picks the rarity weights);
    // eater: its kind row, for the liked colours (may be null); drawSeason:
    // the scene's season shares (all-year seeds).
    FlowerLottery(int holeCount, const HedgehogOds* eater, SeasonDraw drawSeason);

    // One draw among the kinds of the given sizes; null when nothing can grow.
    const FlowerVariationOds* LotteryFlower(const SeedOds& seed, bool isDish, std::span<const int> holeCounts) const;
    // A plain colour of the kind by its colour weights; None when none weighs.
    FlowerColor ChoiceColor(const FlowerKindOds* kind, bool isFlower, bool checkRareColor,
                            std::span<const FlowerColor> ignoreColors) const;
    // The child colour of two parents, in the first parent's kind.
    FlowerColor ChoiceColor(const FlowerVariationOds& first, const FlowerVariationOds& second,
                            std::span<const FlowerColor> ignoreColors) const;
    // The big-tree roll for two flowers of the flower's kind; kind is the big
    // tree on success, else the flower's own kind.
    static bool IsBigTree(const FlowerVariationOds& flower, const FlowerKindOds*& kind);

    // The single holes no record covers. Records at hole ids the layout does
    // not have cover nothing; a whole-back record covers all.
    static std::vector<int> FreeHoles(const HolePositions& positions, std::span<const int> recordHoles);
    // The places a seed of that size tries, in order.
    static std::vector<int> SeedPlaceOrder(const HolePositions& positions, int seedSize);
    // What a seed grows at arrival: each tried place whose holes are all
    // still free gets an independent draw; failed draws leave it free.
    std::vector<Planting> SeedPlan(const HolePositions& positions, const SeedOds& seed,
                                   std::vector<int> freeHoles) const;
    // The places all of whose holes are free, by size in layout order; the
    // whole back only on a layout of 10 or more holes, all free.
    static std::map<int, std::vector<int>> FreePlaces(const HolePositions& positions, std::span<const int> freeHoles);
    // What one dish grows and where; none without a free hole.
    std::optional<Planting> DishPlan(const HolePositions& positions, std::span<const int> freeHoles,
                                     const IFeedOds* feed, const FlowerVariationOds* second) const;

private:
    const FlowerVariationOds* DishVariation(const std::map<int, std::vector<int>>& places, const IFeedOds* feed,
                                            const FlowerVariationOds* second) const;

    int holeCount_;
    const HedgehogOds* eater_;
    SeasonDraw drawSeason_;
};

}  // namespace LocalApplication
