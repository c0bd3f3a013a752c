#pragma once
// Numbered placeholders in texts: "{0}", "{1,5}", "{0:N0}", with "{{" and
// "}}" for literal braces. Numbers follow the current thread culture
// (N grouped, F fixed, D zero-padded, P percent; N, F and P take at most 15
// decimals). Texts come from tables, so a malformed placeholder or a missing
// argument leaves the whole text as it is instead of failing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace LocalApplication {

class CompositeFormat {
public:
    using Argument = std::variant<std::string, std::int64_t, double>;

    // Widths ("{0,12}") and precisions ("{0:D5}") beyond these make the
    // placeholder malformed: no text needs them, and a forged table must not
    // make the game allocate gigabytes.
    static constexpr int MaxWidth = 300;
    static constexpr int MaxPrecision = 300;

    static std::string Format(std::string_view format, std::span<const Argument> args);
};

}  // namespace LocalApplication
