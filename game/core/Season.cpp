/*
 * Gives a season's Japanese and English names and derives the current season from tutorial
 * progress and the game clock, three months to each.
 */
#include "game/core/Season.h"

#include "game/core/TimeUtil.h"

namespace LocalApplication {

std::string Season::ToString() const {
    switch (data) {
        case spring: return "春";
        case summer: return "夏";
        case autumn: return "秋";
        case winter: return "冬";
        default: return "通年";
    }
}

std::string Season::ToEnglish() const {
    switch (data) {
        case spring: return "Spring";
        case summer: return "Summer";
        case autumn: return "Autumn";
        case winter: return "Winter";
        default: return "AllYear";
    }
}

Season Season::GetRealSeason() {
    if (!TimeUtil::gameState().IsFinishedTutorial()) return Spring;
    const int month = TimeUtil::GetCurrentTime(true).Month();
    if (month >= 3 && month <= 5) return Spring;
    if (month >= 6 && month <= 8) return Summer;
    if (month >= 9 && month <= 11) return Autumn;
    // Months 12, 1 and 2 are what remains, so winter needs no range that wraps around the year's
    // end.
    return Winter;
}

}  // namespace LocalApplication
