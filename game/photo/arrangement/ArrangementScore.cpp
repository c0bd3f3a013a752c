/*
 * Turns the flowers on a creature into a score, a star count and a text. One Score overload
 * collects the bloomed variation ids and supplies lookups into the master data; the other does the
 * arithmetic on plain values. GetStars then compares a score with a theme's thresholds.
 */
#include "game/photo/arrangement/ArrangementScore.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "game/data/master/ArrangementThemeOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

int ArrangementScore::Score(std::span<const int> variations, const PointOf& pointOf, const KindOf& kindOf,
                            int luckyKind, int luckyPoint) {
    std::map<int, int> counts;
    for (int variation : variations) ++counts[variation];
    int score = 0;
    bool lucky = false;
    // Each variation starts at its own full points. With 5 points and four flowers the sum is 5 +
    // 2 + 1 + 1 = 9, as integer halving rounds down and stops at 1.
    for (const auto& [variation, count] : counts) {
        int point = pointOf ? pointOf(variation) : 0;
        for (int i = 0; i < count; ++i) {
            score += point;
            if (point >= 2) point /= 2;
        }
        // A flag rather than a sum, so several matches still pay one bonus. Testing for 0 or more
        // keeps a lucky kind of -1 from matching a missing row, whose kind is also -1.
        if (luckyKind >= 0 && kindOf && kindOf(variation) == luckyKind) lucky = true;
    }
    return lucky ? score + luckyPoint : score;
}

int ArrangementScore::Score(const std::shared_ptr<Save::CharaHash>& chara, const ArrangementThemeOds& theme) {
    SaveDataManager* store = SaveDataManager::Instance();
    if (!store || !chara) return 0;
    std::vector<int> variations;
    for (const auto& [hole, flower] : store->GetCharaFlowers(chara)) {
        if (const auto* bloom = dynamic_cast<const Save::FlowerData*>(flower.get())) variations.push_back(bloom->FlowerId);
    }
    const int themeId = theme.Id();
    const PointOf pointOf = [themeId](int variation) {
        const FlowerVariationOds* row = FlowerVariationOds::GetData(variation);
        return row ? row->GetArrangementPoint(themeId) : 0;
    };
    const KindOf kindOf = [](int variation) {
        const FlowerVariationOds* row = FlowerVariationOds::GetData(variation);
        return row ? row->FlowerId() : -1;
    };
    return Score(variations, pointOf, kindOf, store->GetLuckyFlower(), ArrangementThemeOds::LuckyFlowerPoint);
}

int ArrangementScore::GetStars(int score, std::span<const int> starPoints) {
    // A score equal to a threshold has reached it: with 10, 20 and 30, a score of 20 gives 3 stars
    // and 30 gives 4.
    for (std::size_t i = 0; i < starPoints.size(); ++i)
        if (score < starPoints[i]) return static_cast<int>(i) + 1;
    return static_cast<int>(starPoints.size()) + 1;
}

std::string ArrangementScore::Format(int score) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", score);
    return text;
}

}  // namespace LocalApplication
