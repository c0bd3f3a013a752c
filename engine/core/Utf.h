#pragma once
// Conversions between UTF-8, UTF-16 and code points, for every layer (the
// header needs no library, so the device, render and game code share it).
//
// Ill-formed input never fails: each maximal ill-formed subsequence becomes
// one U+FFFD, the practice Unicode recommends and the platforms' own
// decoders follow, so a text decodes the same wherever it is read. A
// truncated sequence is one U+FFFD; a byte that cannot start or continue
// a sequence (C0, C1, F5..FF, a stray continuation) is one U+FFFD of its
// own; an overlong form, an encoded surrogate or a value above U+10FFFF
// fails at its second byte. Lone surrogates in UTF-16 and out-of-range
// code points become U+FFFD when encoded.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
    static constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

    // The code point starting at utf8[at]; at moves past what it used (at
    // least one byte). at must be below utf8.size().
    static char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        if (lead < 0x80) return lead;
        int extra = 0;
        char32_t cp = 0;
        // The range the second byte must lie in; it rules out overlong
        // forms, surrogates and values beyond U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return kReplacement;
        }
        for (int k = 0; k < extra; ++k, low = 0x80, high = 0xBF) {
            if (at >= utf8.size()) return kReplacement;
            const auto next = static_cast<unsigned char>(utf8[at]);
            // The offending byte is not consumed: it may start the next one.
            if (next < low || next > high) return kReplacement;
            cp = (cp << 6) | (next & 0x3F);
            ++at;
        }
        return cp;
    }

    static void AppendUtf8(std::string& out, char32_t cp) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    static void AppendUtf16(std::u16string& out, char32_t cp) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }

    static std::u32string Utf8ToCodePoints(std::string_view utf8) {
        std::u32string out;
        out.reserve(utf8.size());
        for (std::size_t at = 0; at < utf8.size();) out += NextCodePoint(utf8, at);
        return out;
    }

    static std::u16string Utf8ToUtf16(std::string_view utf8) {
        std::u16string out;
        out.reserve(utf8.size());
        for (std::size_t at = 0; at < utf8.size();) AppendUtf16(out, NextCodePoint(utf8, at));
        return out;
    }

    static std::string CodePointsToUtf8(std::u32string_view codePoints) {
        std::string out;
        out.reserve(codePoints.size());
        for (char32_t cp : codePoints) AppendUtf8(out, cp);
        return out;
    }

    static std::string Utf16ToUtf8(std::u16string_view utf16) {
        std::string out;
        out.reserve(utf16.size());
        for (std::size_t i = 0; i < utf16.size(); ++i) {
            const char32_t u = utf16[i];
            if (IsHighSurrogate(u) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
                ++i;
            } else {
                AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
            }
        }
        return out;
    }
};

}  // namespace engine
