/*
 * Holds the two fonts the engine knows and picks the face for a character. Each font has four
 * chains, one per style, listing its own faces first and the Arabic and CJK fallbacks behind them.
 * A chain's files are loaded the first time its style is asked for, through Styled, which every
 * lookup of faces, flags or metrics passes. The faces themselves come from FontFace::Get, which
 * shares them between chains and fonts.
 */
#include "engine/render/Font.h"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {

// Debian's font packages: fonts-mplus, fonts-noto-core, fonts-noto-cjk.
constexpr const char* kMplus = "/usr/share/fonts/opentype/mplus/";
constexpr const char* kNoto = "/usr/share/fonts/truetype/noto/";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/";
// Face of the CJK collections used for Hangul and Han characters the main
// faces lack (Simplified Chinese; it also holds every Traditional form).
constexpr int kCjkFace = 2;

using FaceFile = Font::FaceFile;

// dir must end in a slash, as the two parts are joined unchanged. The bold and italic flags say
// what the face counts as within its chain, not what the file holds.
FaceFile F(const char* dir, const char* file, bool bold, bool italic, int index = 0) {
    return FaceFile{std::string(dir) + file, index, bold, italic};
}

// Arabic and CJK faces behind a chain's own faces.
std::vector<FaceFile> Fallbacks(bool bold) {
    return {F(kNoto, bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf", bold, false),
            F(kNotoCjk, bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc", bold, false, kCjkFace)};
}

// The order decides which face wins: a fallback is used only for a character that none of the
// chain's own faces has.
std::vector<FaceFile> Chain(std::vector<FaceFile> own, bool bold) {
    for (auto& f : Fallbacks(bold)) own.push_back(std::move(f));
    return own;
}

std::unordered_map<std::string, std::unique_ptr<Font>>& Registry() {
    // Built once, at the first lookup. Nothing is removed afterwards, so the pointers Find returns
    // stay valid while the registry exists.
    static std::unordered_map<std::string, std::unique_ptr<Font>> fonts = [] {
        std::unordered_map<std::string, std::unique_ptr<Font>> m;
        m.emplace(Font::kBuiltinFontName,
                  std::make_unique<Font>(
                      Font::kBuiltinFontName,
                      Chain({F(kNoto, "NotoSans-Regular.ttf", false, false), F(kMplus, "Mplus1-Regular.otf", false, false)}, false),
                      Chain({F(kNoto, "NotoSans-Bold.ttf", true, false), F(kMplus, "Mplus1-Bold.otf", true, false)}, true),
                      Chain({F(kNoto, "NotoSans-Italic.ttf", false, true), F(kMplus, "Mplus1-Regular.otf", false, false)}, false),
                      Chain({F(kNoto, "NotoSans-BoldItalic.ttf", true, true), F(kMplus, "Mplus1-Bold.otf", true, false)}, true)));
        // M+ 1 Bold is the game font's regular weight, so its fallbacks are bold.
        m.emplace(Font::kGameFontName,
                  std::make_unique<Font>(
                      Font::kGameFontName,
                      Chain({F(kMplus, "Mplus1-Bold.otf", false, false), F(kNoto, "NotoSans-Bold.ttf", false, false)}, true),
                      Chain({F(kMplus, "Mplus1-ExtraBold.otf", true, false), F(kNoto, "NotoSans-Bold.ttf", true, false)}, true),
                      Chain({F(kMplus, "Mplus1-Bold.otf", false, false), F(kNoto, "NotoSans-BoldItalic.ttf", false, true)}, true),
                      Chain({F(kMplus, "Mplus1-ExtraBold.otf", true, false), F(kNoto, "NotoSans-BoldItalic.ttf", true, true)}, true)));
        return m;
    }();
    return fonts;
}

}  // namespace

const Font* Font::Find(const std::string& name) {
    auto& reg = Registry();
    auto it = reg.find(name);
    return it == reg.end() ? nullptr : it->second.get();
}

const Font* Font::GetBuiltinFont(const std::string& fileName) {
    return fileName == kBuiltinFontName ? Find(kBuiltinFontName) : nullptr;
}

const Font* Font::builtinFont() { return Find(kBuiltinFontName); }
const Font* Font::gameFont() { return Find(kGameFontName); }

Font::Font(std::string name, std::vector<FaceFile> normal, std::vector<FaceFile> bold, std::vector<FaceFile> italic,
           std::vector<FaceFile> boldItalic)
    : name_(std::move(name)) {
    // The index is the style's value: 0 normal, 1 bold, 2 italic, 3 both. Styled relies on this
    // order.
    chains_[0].files = std::move(normal);
    chains_[1].files = std::move(bold);
    chains_[2].files = std::move(italic);
    chains_[3].files = std::move(boldItalic);
}

const Font::StyleChain& Font::Styled(FontStyle style) const {
    // The mask keeps the index within the four chains whatever value is passed.
    const StyleChain& c = chains_[static_cast<int>(style) & 3];
    if (!c.loaded) Load(c);
    return c;
}

void Font::Load(const StyleChain& chain) const {
    // Set before the files are tried, so a chain without a single loadable file is not loaded
    // again at each call.
    chain.loaded = true;
    for (const FaceFile& f : chain.files) {
        if (FontFace* face = FontFace::Get(f.path, f.index)) {
            // The three lists grow together, so one index means the same face in each; a file that
            // fails to load leaves no gap.
            chain.faces.push_back(face);
            chain.bold.push_back(f.bold);
            chain.italic.push_back(f.italic);
        }
    }
}

// Gives the face's place among the loaded faces, or -1 when the chain does not hold it; the
// callers below then ask for no synthetic style.
int Font::IndexOf(const StyleChain& chain, const FontFace* face) const {
    for (std::size_t i = 0; i < chain.faces.size(); ++i) {
        if (chain.faces[i] == face) return static_cast<int>(i);
    }
    return -1;
}

const std::vector<FontFace*>& Font::Chain(FontStyle style) const { return Styled(style).faces; }

bool Font::NeedsSyntheticBold(FontStyle style, const FontFace* face) const {
    if (!IsBold(style)) return false;
    const StyleChain& c = Styled(style);
    const int i = IndexOf(c, face);
    // The flag is read from the chain because one shared face can count differently in two of
    // them: NotoSans-Bold.ttf is marked bold in the built-in font's bold chain but not in the game
    // font's normal one.
    return i >= 0 && !c.bold[static_cast<std::size_t>(i)];
}

bool Font::NeedsSyntheticItalic(FontStyle style, const FontFace* face) const {
    if (!IsItalic(style)) return false;
    const StyleChain& c = Styled(style);
    const int i = IndexOf(c, face);
    // In the built-in font's italic chain, NotoSans-Italic.ttf is marked italic and stays as it
    // is, while Mplus1-Regular.otf is not and has to be slanted.
    return i >= 0 && !c.italic[static_cast<std::size_t>(i)];
}

FontFace* Font::FaceFor(char32_t codepoint, FontStyle style) const {
    for (FontFace* face : Styled(style).faces) {
        if (face->HasCharacter(codepoint)) return face;
    }
    return nullptr;
}

float Font::Ascent(float pixelSize) const {
    // The normal style is used whatever style the text has, so bold or italic words do not change
    // the line's height.
    const auto& faces = Chain(FontStyle::Normal);
    return faces.empty() ? 0.0f : faces.front()->Ascent(pixelSize);
}

float Font::Descent(float pixelSize) const {
    const auto& faces = Chain(FontStyle::Normal);
    return faces.empty() ? 0.0f : faces.front()->Descent(pixelSize);
}

// Descent is negative below the baseline, so subtracting it adds: 20 - (-5) = 25 pixels. The
// face's line gap is not included.
float Font::LineHeight(float pixelSize) const { return Ascent(pixelSize) - Descent(pixelSize); }

}  // namespace engine
