#pragma once
// A culture for number and date formatting ("ja-JP", "ar-EG"), backed by
// ICU. Digits are always Western digits, as the game has always shown them.
// Each thread has a current culture; it starts as "en-US".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/DateTime.h"

namespace engine {

class CultureInfo {
public:
    // A name ICU does not know still formats, with ICU's root data.
    explicit CultureInfo(std::string_view name = "en-US");

    const std::string& Name() const { return name_; }
    const std::string& PercentSymbol() const { return percentSymbol_; }
    void SetPercentSymbol(std::string symbol) { percentSymbol_ = std::move(symbol); }

    // Grouped, with exactly `decimals` fraction digits (0 to 15).
    std::string FormatNumber(double value, int decimals = 0) const;
    // fraction 0.25 gives "25%" (or "25 %", "%25", as the culture writes it).
    std::string FormatPercent(double fraction, int decimals = 0) const;
    // ICU patterns ("y/MM/dd", "H:mm").
    std::string ShortDatePattern() const;
    std::string ShortTimePattern() const;
    // The date's fields as they are; no time-zone conversion.
    std::string FormatShortDate(const DateTime& date) const;
    std::string FormatShortTime(const DateTime& time) const;

    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);

private:
    std::string IcuLocale() const;
    std::string FormatDate(const DateTime& value, bool time) const;
    std::string Pattern(bool time) const;

    std::string name_;
    std::string percentSymbol_;
};

}  // namespace engine
