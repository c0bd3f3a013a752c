#pragma once
// A font as texts name it: a chain of faces tried in order for each
// character, so that every language of the game shows. The built-in
// "Arial.ttf" is Noto Sans; the game font is M+ 1 Bold. Both fall back to
// Noto Sans Arabic and Noto Sans CJK (Korean, Simplified and Traditional
// Chinese) for what their own faces lack.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/FontFace.h"
#include "engine/render/FontStyle.h"

namespace engine {

class Font {
public:
    static constexpr const char* kBuiltinFontName = "Arial.ttf";
    static constexpr const char* kGameFontName = "Mplus1-Bold";

    // The font registered under that name ("Arial.ttf" or the game font);
    // null for any other name.
    static const Font* Find(const std::string& name);
    // The engine's built-in font of that file name; null unless "Arial.ttf".
    static const Font* GetBuiltinFont(const std::string& fileName);
    static const Font* builtinFont();
    static const Font* gameFont();

    const std::string& name() const { return name_; }

    // Faces for that style, first choice first; only faces whose file could
    // be loaded. A face is synthesised bold or slanted when the chain has no
    // real one (see NeedsSyntheticBold / NeedsSyntheticItalic).
    const std::vector<FontFace*>& Chain(FontStyle style) const;
    bool NeedsSyntheticBold(FontStyle style, const FontFace* face) const;
    bool NeedsSyntheticItalic(FontStyle style, const FontFace* face) const;

    // The first face of the chain that has the character; null when none.
    FontFace* FaceFor(char32_t codepoint, FontStyle style) const;
    bool HasCharacter(char32_t codepoint) const { return FaceFor(codepoint, FontStyle::Normal) != nullptr; }

    // Line metrics from the first face, in pixels at an em size of pixelSize.
    float Ascent(float pixelSize) const;
    float Descent(float pixelSize) const;
    float LineHeight(float pixelSize) const;

    struct FaceFile {
        std::string path;
        int index = 0;
        bool bold = false;
        bool italic = false;
    };
    // Faces are loaded lazily in chain order, so a Latin text never opens
    // the large CJK collection.
    Font(std::string name, std::vector<FaceFile> normal, std::vector<FaceFile> bold,
         std::vector<FaceFile> italic, std::vector<FaceFile> boldItalic);

private:
    struct StyleChain {
        std::vector<FaceFile> files;
        mutable std::vector<FontFace*> faces;
        mutable std::vector<bool> bold;
        mutable std::vector<bool> italic;
        mutable bool loaded = false;
    };
    const StyleChain& Styled(FontStyle style) const;
    void Load(const StyleChain& chain) const;
    int IndexOf(const StyleChain& chain, const FontFace* face) const;

    std::string name_;
    StyleChain chains_[4];
};

}  // namespace engine
