#pragma once
// Custom date-time patterns in the .NET notation, for DateTime::ToString and
// DateTime::TryParseExact. Separators and every letter outside the patterns
// are literal; ':' and '/' are the invariant separators.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTimeFormat {
public:
    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        std::int64_t fractionTicks = 0;  // below one second
    };

    static std::string Format(const Fields& fields, std::string_view pattern);
    // The whole text must match; fields the pattern lacks keep their
    // defaults. No range checks here: the caller builds the date.
    static std::optional<Fields> Parse(std::string_view text, std::string_view pattern);
};

}  // namespace engine
