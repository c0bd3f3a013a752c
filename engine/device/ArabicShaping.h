#pragma once
// Arabic letters to their contextual presentation forms (with lam-alef
// ligatures), through ICU. Diacritics are dropped and digits stay Western.
// The logical order is kept: the text widget lays right-to-left runs out
// itself, so reordering here would reverse them twice.
#include <string>
#include <string_view>

namespace engine {

class ArabicShaping {
public:
    // UTF-8 in and out; text ICU cannot shape comes back unchanged.
    static std::string Shape(std::string_view text);
};

}  // namespace engine
