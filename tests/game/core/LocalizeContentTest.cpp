// Checks the shipped text table against the texts the game shows: every
// Japanese text of the master tables and every Japanese string literal of
// the game code (but the figures' animation names) needs a row, and every
// row a text in each of the 17 columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareScreen.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameConst.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Localizer.h"
#include "game/core/LocalizeOds.h"
#include "game/core/Utf16.h"

namespace LocalApplication::localize_content_test {

namespace fs = std::filesystem;
// The build supplies this path as a macro; the tests read the source tree directly, wherever they
// are run from.
const fs::path kSource = POMELIN_SOURCE_DIR;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks for hiragana and katakana (U+3040 to U+30FF) or common ideographs (U+4E00 to U+9FFF). The
// text is converted first because these ranges are UTF-16 units, not UTF-8 bytes. Japanese
// punctuation alone does not count.
bool HasJapanese(std::string_view text) {
    for (char16_t u : Utf16::FromUtf8(text)) {
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF)) return true;
    }
    return false;
}

// The string literals of a C++ source, comments skipped. Escapes are kept
// as written, which is how table texts spell their line breaks too.
std::vector<std::string> StringLiterals(const std::string& code) {
    std::vector<std::string> literals;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            // Without this break the loop's increment would wrap npos round to 0 and scan the file
            // again without end.
            if (i == std::string::npos) break;
        } else if (code.compare(i, 2, "/*") == 0) {
            // Starting two characters on keeps the star of the opening mark from also serving as
            // the closing one.
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (code[i] == '\'') {
            // Character literals are passed over so that a quote character inside one does not
            // open a string. The inner step jumps over an escaped character, such as an escaped
            // apostrophe.
            for (++i; i < code.size() && code[i] != '\''; ++i) {
                if (code[i] == '\\') ++i;
            }
        } else if (code[i] == '"') {
            std::string literal;
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                // Copies the backslash and moves to the character after it, which the next line
                // adds unseen by the loop condition. An escaped quote therefore stays in the
                // literal instead of ending it.
                if (code[i] == '\\' && i + 1 < code.size()) literal += code[i++];
                literal += code[i];
            }
            literals.push_back(literal);
        }
    }
    return literals;
}

// The animation names of the figures in content/anim: names the code plays,
// never texts it shows.
std::set<std::string> AnimationNames() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "content/anim")) {
        if (entry.path().extension() != ".json") continue;
        // Parsing without exceptions turns a broken file into a discarded value, which is no
        // object and is skipped on the next line.
        const auto figure = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        if (!figure.is_object() || !figure.contains("animations") || !figure["animations"].is_array()) continue;
        for (const auto& animation : figure["animations"]) {
            if (animation.is_object() && animation.contains("name") && animation["name"].is_string())
                names.insert(animation["name"].get<std::string>());
        }
    }
    return names;
}

// A literal that begins some figure's animation name is a part of a name
// the code composes ("0_静止" + "_" + place), not a text.
bool StartsAnimationName(const std::set<std::string>& names, const std::string& literal) {
    // Names that begin with the literal sort directly at or after it, so the first name not less
    // than it settles the question. For "0_静" that could be "0_静止"; if this one does not begin
    // with the literal, no name does.
    auto it = names.lower_bound(literal);
    return it != names.end() && it->compare(0, literal.size(), literal) == 0;
}

// Gathers the Japanese literals of the game code that need a row. The set of exceptions must be
// complete before the scan, since each literal is tested against it at once.
std::set<std::string> CodeTexts() {
    std::set<std::string> ownNames = AnimationNames();
    // The prefix goods try before a creature's own animation name; no figure
    // of ours uses it, so the plain name plays.
    ownNames.insert("グッズ_");
    for (LanguageCode code : GameConst::SupportedLanguages) ownNames.insert(LanguageCodeExtension::ToLanguageName(code));
    std::set<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "game")) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        for (auto& literal : StringLiterals(ReadFile(entry.path()))) {
            // The prefix test runs over the whole set, so the beginning of a language name is left
            // out just like that of an animation name.
            if (HasJapanese(literal) && !ownNames.count(literal) && !StartsAnimationName(ownNames, literal))
                texts.insert(literal);
        }
    }
    return texts;
}

// Walks a JSON value of any depth and picks texts by key: a string under a key ending in "Text",
// or the strings of an array under one ending in "Texts". Strings under other keys are ignored.
// Empty texts are dropped, as they need no row.
void CollectTableTexts(const nlohmann::json& value, std::set<std::string>& texts) {
    if (value.is_array()) {
        for (const auto& element : value) CollectTableTexts(element, texts);
        return;
    }
    if (!value.is_object()) return;
    auto endsWith = [](const std::string& s, std::string_view tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (const auto& [key, item] : value.items()) {
        if (endsWith(key, "Text") && item.is_string()) {
            if (!item.get<std::string>().empty()) texts.insert(item.get<std::string>());
        } else if (endsWith(key, "Texts") && item.is_array()) {
            for (const auto& text : item) {
                if (text.is_string() && !text.get<std::string>().empty()) texts.insert(text.get<std::string>());
            }
        } else {
            // Also reached when a key has the right ending but another type of value, so an object
            // under a "Text" key is still searched.
            CollectTableTexts(item, texts);
        }
    }
}

std::set<std::string> MasterTableTexts() {
    std::set<std::string> texts;
    for (const auto& entry : fs::directory_iterator(kSource / "content/gamedata")) {
        if (entry.path().extension() != ".json") continue;
        // A file that does not parse becomes a discarded value, neither array nor object, and adds
        // no texts.
        CollectTableTexts(nlohmann::json::parse(ReadFile(entry.path()), nullptr, false), texts);
    }
    return texts;
}

class LocalizeContentTest : public ::testing::Test {
protected:
    // The authored table, as the build copies it into the game-data bundle.
    void SetUp() override {
        const std::string json = ReadFile(kSource / "content/localize/localize.json");
        std::string error;
        // Decode gets a view of the bytes in json, so that string has to live through the call.
        auto rows = LocalizeOds::Decode({reinterpret_cast<const std::uint8_t*>(json.data()), json.size()}, error);
        // A fatal failure in SetUp keeps the test body from running, so the tests never work on a
        // broken or empty table.
        ASSERT_EQ(error, "");
        ASSERT_FALSE(rows.empty());
        LocalizeOds::SetTable(std::move(rows));
    }
    void TearDown() override { LocalizeOds::ResetAssetSource(); }
};

TEST_F(LocalizeContentTest, EveryShownTextHasARow) {
    std::set<std::string> texts = MasterTableTexts();
    // Guards against a scan that finds too little: with no texts the loop below would pass without
    // checking anything. The known text looked up in the code scan serves the same end.
    EXPECT_GT(texts.size(), 100u);
    const auto code = CodeTexts();
    EXPECT_TRUE(code.count("ぽめりん"));
    texts.insert(code.begin(), code.end());
    for (const auto& text : texts) EXPECT_TRUE(LocalizeOds::IsContainsData(text)) << "no row for \"" << text << "\"";
}

TEST_F(LocalizeContentTest, EveryRowIsCompleteAndKeepsPlaceholdersAndLineBreaks) {
    std::set<int> ids;
    for (const auto& row : LocalizeOds::Table()) {
        const std::string& ja = row[LocalizationSheetX::ja];
        EXPECT_TRUE(ids.insert(row.Id()).second) << "id " << row.Id() << " twice";
        // Compares addresses, so the row must be taken by reference. If two rows share a hash, the
        // lookup can return just one of them, and the other fails here.
        EXPECT_EQ(LocalizeOds::GetData(row.Hash()), &row) << "\"" << ja << "\" has an earlier twin";
        EXPECT_FALSE(row.NotFixedArabic().empty()) << ja;
        for (int column = 0; column < LocalizationSheetXCount; ++column) {
            const std::string& text = row[column];
            EXPECT_FALSE(text.empty()) << "\"" << ja << "\" lacks " << LocalizeOds::columnKeys[column];
            // The last mark is a backslash and an n, as the table spells a break, not a real line
            // feed. A Japanese text with one {0} requires exactly one in each column; a
            // placeholder with a format, such as {0:N0}, is not counted as {0}.
            for (const char* mark : {"{0}", "{1}", "\\n"}) {
                auto count = [mark](const std::string& s) {
                    int n = 0;
                    for (auto at = s.find(mark); at != std::string::npos; at = s.find(mark, at + 1)) ++n;
                    return n;
                };
                EXPECT_EQ(count(text), count(ja)) << "\"" << ja << "\" " << LocalizeOds::columnKeys[column] << ": "
                                                  << mark;
            }
        }
    }
}

// Draws one reminder text in each of the 17 languages, with the font the
// localized text widget would choose, into localized_languages.png.
TEST_F(LocalizeContentTest, EveryLanguageRendersItsText) {
    constexpr int kWidth = 640, kLine = 40;
    // One 40-pixel strip for each language: 17 languages make 680 pixels.
    const int height = kLine * static_cast<int>(GameConst::SupportedLanguages.size());
    test::SoftwareScreen screen(kWidth, height);
    screen.Clear(engine::Color32(255, 255, 255, 255));
    // Lowered by one strip before each drawing, so the first language gets the strip from 640 to
    // 680 and the last one starts at 0.
    int y = height;
    for (LanguageCode language : GameConst::SupportedLanguages) {
        LocalizationSheetX column = LocalizationSheetX::unknown;
        const std::string text = Localizer::Get("ぽめりんがお庭で待っています", language, column);
        // Get reports the column it used. Unknown would mean that it fell back to the source text,
        // and the picture would show Japanese under another language.
        ASSERT_NE(column, LocalizationSheetX::unknown);
        engine::TextGenerator generator;
        engine::TextGenerationSettings settings;
        settings.font = column == LocalizationSheetX::ja ? engine::Font::gameFont() : engine::Font::builtinFont();
        settings.fontSize = 24;
        settings.color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
        // Twenty less than the screen: ten pixels at the left, added to the vertices below, and
        // ten at the right.
        settings.generationExtents = engine::Vector2(kWidth - 20, kLine);
        settings.alignment = 3;  // middle left
        y -= kLine;
        ASSERT_TRUE(generator.Populate(text, settings));
        // Counts the quads drawn, not coloured pixels; it catches a text that yields almost no
        // glyphs.
        int ink = 0;
        for (const auto& q : generator.quads()) {
            engine::RenderVertex v[4];
            for (int i = 0; i < 4; ++i) {
                v[i] = engine::RenderVertex(q.position[i] + engine::Vector2(10, static_cast<float>(y)), q.color, q.uv[i]);
            }
            // Two triangles share the diagonal between corners 0 and 2, so four vertices cover the
            // glyph.
            static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
            engine::RenderDevice::DrawTriangles(q.texture, v, kQuad);
            ++ink;
        }
        EXPECT_GT(ink, 5) << LanguageCodeExtension::ToLanguageName(language);
    }
    engine::Texture2D shot(kWidth, height);
    // Reads the screen back after the last strip has been drawn, so one picture holds them all.
    shot.ReadPixels(engine::Rect(0, 0, static_cast<float>(kWidth), static_cast<float>(height)), 0, 0);
    const auto png = shot.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    std::ofstream("localized_languages.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace LocalApplication::localize_content_test
