#include "game/creatures/NormalChara.h"

namespace LocalApplication {

void NormalChara::SetFeed(engine::TimeSpan time) { (void)time; }

void NormalChara::SetFeed(const IFeedOds* feed, const FlowerVariationOds* second) {
    (void)feed;
    (void)second;
}

const FlowerVariationOds* NormalChara::LotteryFlower(const SeedOds* seed, bool isDish,
                                                     std::span<const int> holeCounts) const {
    (void)seed;
    (void)isDish;
    (void)holeCounts;
    return nullptr;
}

FlowerColor NormalChara::ChoiceColor(const FlowerKindOds* kind, bool isFlower, bool checkRareColor,
                                     std::span<const FlowerColor> ignoreColors) const {
    (void)kind;
    (void)isFlower;
    (void)checkRareColor;
    (void)ignoreColors;
    return FlowerColor::None();
}

FlowerColor NormalChara::ChoiceColor(const FlowerVariationOds* first, const FlowerVariationOds* second,
                                     std::span<const FlowerColor> ignoreColors) const {
    (void)first;
    (void)second;
    (void)ignoreColors;
    return FlowerColor::None();
}

bool NormalChara::IsBigTree(const FlowerVariationOds* flower, const FlowerKindOds*& kind) {
    (void)flower;
    kind = nullptr;
    return false;
}

}  // namespace LocalApplication
