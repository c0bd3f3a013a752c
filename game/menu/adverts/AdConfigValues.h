#pragma once
// Reading the remote configuration's values one field at a time: a value of
// the wrong type counts as absent, so a forged or mistyped key never throws
// and never replaces what the field held.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace LocalApplication {

// An integer, or a decimal string, within 32 bits.
std::optional<std::int32_t> ReadConfigInt(const nlohmann::json& value);
// A string, or a number as its decimal text.
std::optional<std::string> ReadConfigText(const nlohmann::json& value);
// A decimal integer within 32 bits, blanks around it and a sign allowed.
std::optional<std::int32_t> ParseDecimalPiece(std::string_view piece);
// Every comma splits; empty pieces stay.
std::vector<std::string_view> SplitAtCommas(std::string_view text);

}  // namespace LocalApplication
