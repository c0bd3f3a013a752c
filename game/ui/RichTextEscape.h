#pragma once
// Outside text (a gift's name, anything a player typed) placed into a text
// that reads colour tags: a zero-width non-joiner after every '<' keeps a
// tag in it from being read, while the text still shows as typed.
#include <string>
#include <string_view>

namespace LocalApplication::RichTextEscape {

inline constexpr std::string_view kBreak = "\u200C";

inline std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '<') out.append(kBreak);
    }
    return out;
}

}  // namespace LocalApplication::RichTextEscape
