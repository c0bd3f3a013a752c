#include "game/core/DateDataUtil.h"

#include "engine/device/DateTime.h"

namespace LocalApplication {

void DateDataUtil::CheckLeapDay(int year, int& month, int& day, bool isEndDate) {
    // Out-of-calendar years or months are left for the caller to reject.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return;
    const int last = engine::DateTime::DaysInMonth(year, month);
    if (day <= last) return;
    if (isEndDate) {
        day = last;
    } else {
        ++month;
        day = 1;
    }
}

}  // namespace LocalApplication
