#pragma once
// Draws in two stages: a rarity tier by weight, then an item of that tier
// with equal chance. Works on any list whose elements implement
// IGachaTarget (by value or by pointer).
//
// A slot whose tier has no candidate moves on to the next tier, wrapping
// after the last; each tier is tried at most once per slot, so a draw where
// no tier holds a candidate ends with the items drawn so far (the one-item
// forms then give none).
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "game/core/UtilNumber.h"
#include "game/core/UtilRandom.h"
#include "game/core/Xorshift.h"
#include "game/menu/rewards/IGachaTarget.h"

namespace LocalApplication {

class Gacha {
public:
    template <class T>
    static std::optional<T> GetGacha(std::span<const T> dataList, std::span<const int> weights) {
        return GetGacha(Util::GetRandom(0), dataList, weights);
    }

    template <class T>
    static std::optional<T> GetGacha(Xorshift& rand, std::span<const T> dataList, std::span<const int> weights) {
        std::vector<T> drawn = GetGacha(rand, dataList, weights, 1, false);
        if (drawn.empty()) return std::nullopt;
        return drawn.front();
    }

    template <class T>
    static std::vector<T> GetGacha(std::span<const T> dataList, std::span<const int> weights, int length,
                                   bool nonOverlap) {
        return GetGacha(Util::GetRandom(0), dataList, weights, length, nonOverlap);
    }

    template <class T>
    static std::vector<T> GetGacha(Xorshift& rand, std::span<const T> dataList, std::span<const int> weights,
                                   int length, bool nonOverlap) {
        std::vector<T> result;
        if (length <= 0) return result;
        if (nonOverlap && length >= static_cast<int>(dataList.size())) {
            result.assign(dataList.begin(), dataList.end());
            Util::Shuffle(rand, result);
            return result;
        }
        const int tiers = static_cast<int>(weights.size());
        std::vector<bool> taken(dataList.size(), false);
        std::vector<std::size_t> candidates;
        result.reserve(static_cast<std::size_t>(length));
        for (int slot = 0; slot < length; ++slot) {
            int tier = Util::WeightedChoice(rand, weights);
            // No positive weight: no tier can be chosen at all.
            if (tier < 0) return result;
            bool placed = false;
            for (int tried = 0; tried < tiers && !placed; ++tried) {
                candidates.clear();
                for (std::size_t i = 0; i < dataList.size(); ++i) {
                    if (nonOverlap && taken[i]) continue;
                    if (RarityOf(dataList[i]) == tier) candidates.push_back(i);
                }
                if (candidates.empty()) {
                    tier = Util::Incr(tier, tiers - 1);
                    continue;
                }
                const std::size_t pick = Util::RandomChoice(rand, candidates);
                taken[pick] = true;
                result.push_back(dataList[pick]);
                placed = true;
            }
            if (!placed) return result;
        }
        return result;
    }

private:
    template <class T>
    static int RarityOf(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            return item ? static_cast<const IGachaTarget&>(*item).Rarity() : -1;
        } else {
            return static_cast<const IGachaTarget&>(item).Rarity();
        }
    }
};

}  // namespace LocalApplication
