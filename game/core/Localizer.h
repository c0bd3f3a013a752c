#pragma once
// Turns Japanese source texts and their hashes into the text of a language,
// through the text table. Lookups fall back along the language's column
// chain; a lookup by text ends at the source text, one by hash at the empty
// string. Results have "\n" (backslash, n) turned into line feeds. The
// overloads without a language use Settings::Language().
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/CompositeFormat.h"
#include "game/core/LanguageCode.h"
#include "game/core/LocalizationHash.h"
#include "game/core/LocalizationSheetX.h"
#include "game/core/LocalizeOds.h"

namespace LocalApplication {

class Localizer {
public:
    static LocalizationSheetX FindOdsColumn(const LocalizeOds* data, LanguageCode language);
    static LocalizationSheetX FindOdsColumn(std::string_view jp);
    static LocalizationSheetX FindOdsColumn(std::string_view jp, LanguageCode language);
    static LocalizationSheetX FindOdsColumn(const LocalizationHash& hash);
    static LocalizationSheetX FindOdsColumn(const LocalizationHash& hash, LanguageCode language);

    static std::string Get(const LocalizeOds* data, LanguageCode language);
    static std::string Get(std::string_view defaultString, LanguageCode language, LocalizationSheetX& column);
    static std::string Get(std::string_view defaultString, LocalizationSheetX& column);
    static std::string Get(const LocalizationHash& hash, LanguageCode language, LocalizationSheetX& column);
    static std::string Get(const LocalizationHash& hash, LocalizationSheetX& column);
    static std::string Get(std::string_view defaultString, LanguageCode language);
    static std::string Get(std::string_view defaultString);
    static std::string Get(const LocalizationHash& hash, LanguageCode language);
    static std::string Get(const LocalizationHash& hash);

    // For surfaces that shape Arabic themselves (notifications): the plain
    // Arabic letters of the row instead of the shaped column.
    static std::string GetSystemString(std::string_view defaultString, LanguageCode language);
    static std::string GetSystemString(std::string_view defaultString);
    static std::string GetSystemString(const LocalizationHash& hash, LanguageCode language);
    static std::string GetSystemString(const LocalizationHash& hash);

    // The localized format with its placeholders filled; arguments may be
    // texts or numbers.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::vector<CompositeFormat::Argument> list{ToArgument(args)...};
        return CompositeFormat::Format(Get(format), list);
    }
    template <typename... Args>
    static std::string Format(const LocalizationHash& format, const Args&... args) {
        const std::vector<CompositeFormat::Argument> list{ToArgument(args)...};
        return CompositeFormat::Format(Get(format), list);
    }

    static std::string GetDictionary(int id, int columnX);
    static std::string GetDictionary(int id, LocalizationSheetX columnX);

    // "\n" (backslash, n) to line feeds.
    static std::string RestoreLineBreaks(std::string_view text);

private:
    template <typename T>
    static CompositeFormat::Argument ToArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else {
            return std::string(std::string_view(value));
        }
    }
};

}  // namespace LocalApplication
