#pragma once
// The score of an arranged creature for a theme: each colour variation
// counts its theme points for its first flower and half as much for each
// further one (down to 1 a flower, never below), plus a bonus once when a
// flower of the day's lucky kind is among them; and the stars a score earns
// against the theme's ascending thresholds.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/data/save/CharaHash.h"

namespace LocalApplication {

class ArrangementThemeOds;

class ArrangementScore {
public:
    // What the score reads of a variation: its points for the theme and its
    // flower kind.
    using PointOf = std::function<int(int variationId)>;
    using KindOf = std::function<int(int variationId)>;

    // The score of the bloomed flowers' variation ids; luckyKind -1: none.
    static int Score(std::span<const int> variations, const PointOf& pointOf, const KindOf& kindOf, int luckyKind,
                     int luckyPoint);
    // The score of the creature's bloomed flowers (growing plants count
    // nothing) for the theme, with the save's lucky flower.
    static int Score(const std::shared_ptr<Save::CharaHash>& chara, const ArrangementThemeOds& theme);
    // 1 + the thresholds the score reaches: at least one star.
    static int GetStars(int score, std::span<const int> starPoints);
    // At least four digits, zero-padded: "0007", "12345".
    static std::string Format(int score);
};

}  // namespace LocalApplication
