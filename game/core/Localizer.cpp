/*
 * A lookup fetches a row from LocalizeOds by text, hash or id, lets FindOdsColumn choose the first
 * filled column for the language, and passes that cell through RestoreLineBreaks. A missing row,
 * an invalid language and a row whose candidate cells are all empty end alike as
 * LocalizationSheetX::unknown, which the Get overloads turn into their own fallback. Nothing is
 * cached here, so a changed language takes effect with the next call. GetDictionary and the Arabic
 * path of GetSystemString bypass the column choice.
 */
#include "game/core/Localizer.h"

#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"

namespace LocalApplication {

// The result is never longer than the input, so one reserve is enough. Only the pair backslash and
// n is replaced; any other backslash is copied, also one at the very end. There is no escape for
// the backslash itself: two backslashes followed by n give one backslash and a line feed.
std::string Localizer::RestoreLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Accepts a null row, so callers can pass the result of GetData on unchecked. Any result other
// than unknown therefore implies a row that exists and a cell with text, which the Get overloads
// rely on when they dereference data.
LocalizationSheetX Localizer::FindOdsColumn(const LocalizeOds* data, LanguageCode language) {
    if (data == nullptr || !LanguageCodeExtension::IsValid(language)) return LocalizationSheetX::unknown;
    for (LocalizationSheetX column : LanguageCodeExtension::ToSheetColumnXs(language)) {
        // An empty cell counts as untranslated, so the search moves on to the next column of the
        // chain.
        if (!(*data)[column].empty()) return column;
    }
    return LocalizationSheetX::unknown;
}

LocalizationSheetX Localizer::FindOdsColumn(std::string_view jp) { return FindOdsColumn(jp, Settings::Language()); }

LocalizationSheetX Localizer::FindOdsColumn(std::string_view jp, LanguageCode language) {
    return FindOdsColumn(LocalizeOds::GetData(jp), language);
}

LocalizationSheetX Localizer::FindOdsColumn(const LocalizationHash& hash) {
    return FindOdsColumn(hash, Settings::Language());
}

LocalizationSheetX Localizer::FindOdsColumn(const LocalizationHash& hash, LanguageCode language) {
    return FindOdsColumn(LocalizeOds::GetData(hash), language);
}

std::string Localizer::Get(const LocalizeOds* data, LanguageCode language) {
    const LocalizationSheetX column = FindOdsColumn(data, language);
    if (column == LocalizationSheetX::unknown) return {};
    return RestoreLineBreaks((*data)[column]);
}

std::string Localizer::Get(std::string_view defaultString, LanguageCode language, LocalizationSheetX& column) {
    const LocalizeOds* data = LocalizeOds::GetData(defaultString);
    column = FindOdsColumn(data, language);
    // The row is read only when a column was found, so data may be null here. The caller's text
    // gets its line breaks restored as well, so it looks the same whether or not it has a row.
    return RestoreLineBreaks(column == LocalizationSheetX::unknown ? defaultString : std::string_view((*data)[column]));
}

std::string Localizer::Get(std::string_view defaultString, LocalizationSheetX& column) {
    return Get(defaultString, Settings::Language(), column);
}

std::string Localizer::Get(const LocalizationHash& hash, LanguageCode language, LocalizationSheetX& column) {
    const LocalizeOds* data = LocalizeOds::GetData(hash);
    column = FindOdsColumn(data, language);
    return column == LocalizationSheetX::unknown ? std::string() : RestoreLineBreaks((*data)[column]);
}

std::string Localizer::Get(const LocalizationHash& hash, LocalizationSheetX& column) {
    return Get(hash, Settings::Language(), column);
}

std::string Localizer::Get(std::string_view defaultString, LanguageCode language) {
    std::string text = Get(LocalizeOds::GetData(defaultString), language);
    // Empty is a reliable sign of no translation: a found column has text, and RestoreLineBreaks
    // never shortens text to nothing.
    return text.empty() ? RestoreLineBreaks(defaultString) : text;
}

std::string Localizer::Get(std::string_view defaultString) { return Get(defaultString, Settings::Language()); }

std::string Localizer::Get(const LocalizationHash& hash, LanguageCode language) {
    return Get(LocalizeOds::GetData(hash), language);
}

std::string Localizer::Get(const LocalizationHash& hash) { return Get(hash, Settings::Language()); }

std::string Localizer::GetSystemString(std::string_view defaultString, LanguageCode language) {
    if (language == LanguageCode::ar) {
        // An existing row settles the result without the column chain; only a missing row goes on
        // to Get, which then falls back to defaultString.
        if (const LocalizeOds* data = LocalizeOds::GetData(defaultString)) return RestoreLineBreaks(data->NotFixedArabic());
    }
    return Get(defaultString, language);
}

std::string Localizer::GetSystemString(std::string_view defaultString) {
    return GetSystemString(defaultString, Settings::Language());
}

std::string Localizer::GetSystemString(const LocalizationHash& hash, LanguageCode language) {
    if (language == LanguageCode::ar) {
        if (const LocalizeOds* data = LocalizeOds::GetData(hash)) return RestoreLineBreaks(data->NotFixedArabic());
    }
    return Get(hash, language);
}

std::string Localizer::GetSystemString(const LocalizationHash& hash) {
    return GetSystemString(hash, Settings::Language());
}

std::string Localizer::GetDictionary(int id, int columnX) {
    const LocalizeOds* data = LocalizeOds::GetData(id);
    // Reads exactly the requested column with no language fallback; an index outside the columns
    // gives the empty string through operator[].
    return data == nullptr ? std::string() : RestoreLineBreaks((*data)[columnX]);
}

std::string Localizer::GetDictionary(int id, LocalizationSheetX columnX) {
    return GetDictionary(id, static_cast<int>(columnX));
}

}  // namespace LocalApplication
