#pragma once
// Numbered placeholders in texts: "{0}", "{1,5}", "{0:N0}", with "{{" and
// "}}" for literal braces. Numbers follow the current thread culture
// (N grouped, F fixed, D zero-padded, P percent). Texts come from tables, so
// a malformed placeholder or a missing argument leaves the whole text as it
// is instead of failing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace LocalApplication {

class CompositeFormat {
public:
    using Argument = std::variant<std::string, std::int64_t, double>;

    static std::string Format(std::string_view format, std::span<const Argument> args);
};

}  // namespace LocalApplication
