#pragma once

namespace LocalApplication {

class DateDataUtil {
public:
    // A day past the end of its month becomes the month's last day for an
    // end date, or day 1 of the next month for a start date (the year stays,
    // so December can become month 13). Valid days stay as they are.
    static void CheckLeapDay(int year, int& month, int& day, bool isEndDate);
};

}  // namespace LocalApplication
