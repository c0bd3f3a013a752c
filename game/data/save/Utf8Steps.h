#pragma once
// Texts of the save and its assets are the bytes they came as, UTF-8 or
// not. This cuts one into steps as engine::Utf reads it: a well-formed
// character, or the bytes of one ill-formed sequence, so callers can keep
// or escape every byte.
#include <string_view>
#include <vector>

#include "engine/core/Utf.h"

namespace LocalApplication::Save {

struct Utf8Step {
    std::string_view bytes;
    bool wellFormed;
};

inline std::vector<Utf8Step> Utf8Steps(std::string_view text) {
    std::vector<Utf8Step> steps;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t cp = engine::Utf::NextCodePoint(text, at);
        const auto bytes = text.substr(start, at - start);
        // U+FFFD also stands for what could not be read; a real one is its
        // own three bytes.
        steps.push_back({bytes, cp != engine::Utf::kReplacement || bytes == "\xEF\xBF\xBD"});
    }
    return steps;
}

}  // namespace LocalApplication::Save
