#pragma once
// Which of a goods layer's animations fits: names read
// "<state>_<place>[_<variant>][#<creature animation>]", where the state is
// "0_静止" (nobody on it) or "1_通常" (a creature plays on it). Each step
// narrows the candidates only when something is left, so a figure missing a
// variant still shows its plain animation.
#include <optional>
#include <string>
#include <vector>

namespace LocalApplication {

struct GoodsAnimeChoice {
    static constexpr const char* kStillPrefix = "0_静止";
    static constexpr const char* kNormalPrefix = "1_通常";
    // Joins a looping animation and its creature or touch suffix.
    static constexpr char kSuffixMark = '#';

    // The place kind's name ("壁", "床", "棚").
    std::string placeName;
    // A creature plays on the goods.
    bool hasChara = false;
    // The row's variant for the place kind; empty for none.
    std::string goodsAnime;
    // What the creatures on it play; none for the plain animations.
    std::optional<std::string> charaAnime;
    // Pick anew even when the animation playing now still fits.
    bool forceChange = false;
    // The animation playing now; empty while nothing plays.
    std::string current;

    // The names to pick among; empty when the layer should keep playing what
    // it plays (nothing fits, or what plays still fits unforced).
    std::vector<std::string> Candidates(const std::vector<std::string>& names) const;

    // The data escaped for use inside a regular expression.
    static std::string Escape(const std::string& text);
    // The parts between '#' marks, empty parts dropped.
    static std::vector<std::string> SplitSuffix(const std::string& name);
};

}  // namespace LocalApplication
