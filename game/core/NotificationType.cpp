/*
 * Looks up a kind's texts as system strings and keeps its fire time in two steps: CalcTime stores
 * what Calc returns, and PushTime hands it out only while its conditions hold.
 */
#include "game/core/NotificationType.h"

#include <algorithm>

#include "game/core/Localizer.h"

namespace LocalApplication {

std::string NotificationType::Title() const {
    const std::string title = japaneseTitle();
    return Localizer::GetSystemString(title.empty() ? std::string(productName) : title);
}

std::string NotificationType::Message() const { return Localizer::GetSystemString(japaneseMessage()); }

engine::DateTime NotificationType::PushTime() const {
    // The function is tested before the call because calling an empty std::function throws. The
    // stored time stays untouched, so it reappears once the conditions hold.
    if (enabled() && isFinishedTutorial && isFinishedTutorial()) return pushTime;
    return engine::DateTime::MinValue();
}

void NotificationType::CalcTime() {
    pushTime = Calc();
    reserve_ = false;
}

engine::DateTime NotificationType::GetMinDate(const engine::DateTime& a, const engine::DateTime& b) {
    return a < b ? a : b;
}

engine::DateTime NotificationType::GetMinDate(const std::vector<engine::DateTime>& dates) {
    // For an empty range min_element returns end(), which must not be dereferenced.
    if (dates.empty()) return engine::DateTime::MinValue();
    return *std::min_element(dates.begin(), dates.end());
}

}  // namespace LocalApplication
