#pragma once
// The title of a web page as the desktop web view shows it: the <title> of
// the first 64 KiB of the document, its character references decoded, runs
// of white space and control characters made one space, at most 120
// characters (a longer one ends in an ellipsis), and every '<' followed by
// a zero-width non-joiner so that a colour tag in it stays plain text.
// Empty when the document has no title there.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class PageTitle {
public:
    static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
    static constexpr std::size_t kMaxCharacters = 120;
    static constexpr std::string_view kTagBreak = "\u200C";

    static std::string Extract(std::string_view document);

    // The pieces, for the address line and tests.
    // Character references of a text (named ones of common use, decimal and
    // hexadecimal); an unknown or broken one stays as written.
    static std::u32string DecodeEntities(std::u32string_view text);
    // White space and control characters folded, cut to kMaxCharacters.
    static std::u32string Tidy(std::u32string_view text);
    static std::string EscapeMarkup(std::u32string_view text);
};

}  // namespace engine
