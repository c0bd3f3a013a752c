/*
 * Formats numbers and dates by opening an ICU formatter for the culture's locale, reading its text
 * through ReadIcuText and closing it within the same call. No ICU handle is kept, so a CultureInfo
 * is just two strings and copies freely. The constructor looks the percent symbol up once, and
 * FormatPercent puts the stored symbol back into the format, which is how SetPercentSymbol takes
 * effect. When ICU fails to format, the result is empty text.
 */
#include "engine/device/CultureInfo.h"

#include <unicode/udat.h>
#include <unicode/unum.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Utf.h"

namespace engine {
namespace {

// Calls an ICU function that fills a UChar buffer, growing it once when the
// first guess was too small.
template <typename Fill>
std::string ReadIcuText(Fill fill) {
    std::vector<UChar> buffer(64);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = fill(buffer.data(), static_cast<int32_t>(buffer.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // On overflow ICU returns the full length it needs, without the terminator: a text of 80
        // units gets a buffer of 81.
        buffer.resize(static_cast<std::size_t>(length) + 1);
        // ICU functions do nothing when status already holds a failure, so it must be cleared
        // before the second try.
        status = U_ZERO_ERROR;
        length = fill(buffer.data(), static_cast<int32_t>(buffer.size()), &status);
    }
    // Warnings, such as a text that fills the buffer and leaves no room for a terminator, are not
    // failures; the length below marks the end.
    if (U_FAILURE(status)) return {};
    return Utf::Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer.data()),
                                                static_cast<std::size_t>(length)));
}

// ICU counts milliseconds from 1970 without leap seconds, like the ticks.
UDate ToUDate(const DateTime& value) {
    // 10000 ticks make a millisecond: a value 10,000,000 ticks after the epoch gives 1000.0, one
    // second. Earlier values come out negative.
    return static_cast<UDate>(value.Ticks() - DateTime::UnixEpoch().Ticks()) / 10000.0;
}

thread_local CultureInfo currentCulture;

}  // namespace

// IcuLocale reads name_, so the name has to be set before the body runs.
CultureInfo::CultureInfo(std::string_view name) : name_(name) {
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format = unum_open(UNUM_PERCENT, nullptr, 0, IcuLocale().c_str(), nullptr, &status);
    if (U_SUCCESS(status)) {
        percentSymbol_ = ReadIcuText([&](UChar* out, int32_t size, UErrorCode* s) {
            return unum_getSymbol(format, UNUM_PERCENT_SYMBOL, out, size, s);
        });
    }
    if (format != nullptr) unum_close(format);
    // Covers both a failed open and an empty lookup, so a new culture starts with a symbol to
    // show.
    if (percentSymbol_.empty()) percentSymbol_ = "%";
}

// "ar-EG" becomes "ar_EG@numbers=latn". The keyword is what forces Western digits in locales that
// have digits of their own.
std::string CultureInfo::IcuLocale() const {
    std::string locale = name_;
    std::replace(locale.begin(), locale.end(), '-', '_');
    return locale + "@numbers=latn";
}

namespace {

// A number in the ICU locale with a fixed count of decimals, rounded half to
// even; configure may adjust the format first.
std::string FormatDecimal(const std::string& icuLocale, UNumberFormatStyle style, double value, int decimals,
                          const std::function<void(UNumberFormat*, UErrorCode*)>& configure) {
    // Out-of-range counts are pulled in, not refused: -1 becomes 0 and 20 becomes 15.
    decimals = std::clamp(decimals, 0, 15);
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format =
        unum_open(style, nullptr, 0, icuLocale.c_str(), nullptr, &status);
    if (U_FAILURE(status)) {
        if (format != nullptr) unum_close(format);
        return {};
    }
    if (configure) configure(format, &status);
    // Equal minimum and maximum fix the count, so 1.5 with two decimals keeps its trailing zero.
    // With no decimals, 2.5 rounds to 2 and 3.5 to 4.
    unum_setAttribute(format, UNUM_MIN_FRACTION_DIGITS, decimals);
    unum_setAttribute(format, UNUM_MAX_FRACTION_DIGITS, decimals);
    unum_setAttribute(format, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
    std::string text = ReadIcuText(
        [&](UChar* out, int32_t size, UErrorCode* s) { return unum_formatDouble(format, value, out, size, nullptr, s); });
    unum_close(format);
    return text;
}

}  // namespace

std::string CultureInfo::FormatNumber(double value, int decimals) const {
    return FormatDecimal(IcuLocale(), UNUM_DECIMAL, value, decimals, {});
}

// The lambda holds the symbol by reference. That works because FormatDecimal calls it before
// returning, while this string is still alive.
std::string CultureInfo::FormatPercent(double fraction, int decimals) const {
    const std::u16string symbol = Utf::Utf8ToUtf16(percentSymbol_);
    return FormatDecimal(IcuLocale(), UNUM_PERCENT, fraction, decimals, [&](UNumberFormat* format, UErrorCode* status) {
        unum_setSymbol(format, UNUM_PERCENT_SYMBOL, reinterpret_cast<const UChar*>(symbol.data()),
                       static_cast<int32_t>(symbol.size()), status);
    });
}

namespace {

// The short date (or time) format of the ICU locale, in UTC so that a value
// shows its fields exactly as it holds them; null when ICU refuses.
UDateFormat* OpenShortFormat(const std::string& icuLocale, bool time) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU takes the time style first and the date style second; the unwanted one is switched off
    // with UDAT_NONE. The -1 says that the zone name is null-terminated.
    UDateFormat* format = udat_open(time ? UDAT_SHORT : UDAT_NONE, time ? UDAT_NONE : UDAT_SHORT, icuLocale.c_str(),
                                    u"UTC", -1, nullptr, 0, &status);
    if (U_FAILURE(status)) {
        if (format != nullptr) udat_close(format);
        return nullptr;
    }
    return format;
}

}  // namespace

std::string CultureInfo::Pattern(bool time) const {
    UDateFormat* format = OpenShortFormat(IcuLocale(), time);
    if (format == nullptr) return {};
    std::string pattern = ReadIcuText(
        [&](UChar* out, int32_t size, UErrorCode* s) { return udat_toPattern(format, false, out, size, s); });
    udat_close(format);
    return pattern;
}

std::string CultureInfo::ShortDatePattern() const { return Pattern(false); }
std::string CultureInfo::ShortTimePattern() const { return Pattern(true); }

std::string CultureInfo::FormatDate(const DateTime& value, bool time) const {
    UDateFormat* format = OpenShortFormat(IcuLocale(), time);
    if (format == nullptr) return {};
    const UDate date = ToUDate(value);
    std::string text = ReadIcuText(
        [&](UChar* out, int32_t size, UErrorCode* s) { return udat_format(format, date, out, size, nullptr, s); });
    udat_close(format);
    return text;
}

std::string CultureInfo::FormatShortDate(const DateTime& date) const { return FormatDate(date, false); }
std::string CultureInfo::FormatShortTime(const DateTime& time) const { return FormatDate(time, true); }

// The reference is to the calling thread's own object: a later SetCurrentCulture on that thread
// changes what it shows, and it must not be used after the thread ends.
const CultureInfo& CultureInfo::CurrentCulture() { return currentCulture; }
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { currentCulture = culture; }

}  // namespace engine
