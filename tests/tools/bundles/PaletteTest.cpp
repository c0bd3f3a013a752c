/*
 * Checks how a palette turns "@name" references in SVG text into hex colours and how it is loaded
 * from JSON. Expansion is tried on a small palette built in memory, once with a slot that stands
 * for a colour family and once without slots. Both Expand and Load report problems by adding to a
 * caller's list of messages, so each case starts with an empty list. Loading is tried on files in
 * a temporary folder, and last on the game's own palette.
 */
#include "tools/bundles/Palette.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace LocalApplication {
namespace {

// Two full families with their light and dark variants, and "outline" as a single colour without
// variants.
Palette Small() {
    return Palette({{"leaf", "#00aa00"},
                    {"leaf-light", "#00ff00"},
                    {"leaf-dark", "#005500"},
                    {"red", "#ff0000"},
                    {"red-light", "#ff8080"},
                    {"red-dark", "#800000"},
                    {"outline", "#4a2f24"}});
}

TEST(PaletteTest, ExpandsNamesVariantsAndSlotsWhereverTheyStand) {
    // The slot renames a whole family, so a variant suffix carries over: @petal-dark becomes
    // @red-dark and then #800000.
    const Palette::Slots slots{{"petal", "red"}};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(fill="@leaf")", R"(fill="#00aa00")"},
        {R"(fill="@leaf-light" stroke="@outline")", R"(fill="#00ff00" stroke="#4a2f24")"},
        {R"(style="fill:@leaf-dark;stroke:@outline")", R"(style="fill:#005500;stroke:#4a2f24")"},
        {R"(stop-color="@petal")", R"(stop-color="#ff0000")"},
        {R"(fill="@petal-dark")", R"(fill="#800000")"},
        // Ids and references keep their hash; comments are not source colours.
        {R"x(fill="url(#abc)" href="#face")x", R"x(fill="url(#abc)" href="#face")x"},
        {"<!-- was @nothing, #123456 -->", "<!-- was @nothing, #123456 -->"},
    };
    for (const auto& [source, expanded] : cases) {
        std::vector<std::string> errors;
        EXPECT_EQ(Small().Expand(source, slots, "x.svg", errors), expanded) << source;
        EXPECT_TRUE(errors.empty()) << source << ": " << (errors.empty() ? "" : errors.front());
    }
}

// Expand gets no slots here, so @petal, which works in the test above, is unknown. A hex colour
// written straight into the source is an error too, in the short form as well.
TEST(PaletteTest, UnknownNamesAndFreeColoursAreErrorsNamingTheFile) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(fill="@leafy")", "@leafy"},
        {R"(fill="@petal")", "@petal"},  // a slot only exists where the family gives it
        {R"(fill="@red-darker")", "@red-darker"},
        {R"(fill="#12ab34")", "#12ab34"},
        {R"(style="stroke: #fff")", "#fff"},
    };
    for (const auto& [source, name] : cases) {
        std::vector<std::string> errors;
        Small().Expand(source, {}, "art/atlas/bad.svg", errors);
        // Exactly one message per mistake; the ASSERT also guards the errors[0] reads below.
        ASSERT_EQ(errors.size(), 1u) << source;
        EXPECT_NE(errors[0].find("art/atlas/bad.svg"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
    }
}

// A family needs both variants or neither, each value must be a hex colour, and the top level must
// be an object.
TEST(PaletteTest, LoadRefusesNonColoursAndHalfVariantSets) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "palette.json";
    const std::vector<std::string> bad = {
        R"({"leaf": "green"})",
        R"({"leaf": "#00aa00", "leaf-light": "#00ff00"})",
        R"(["#00aa00"])",
    };
    for (const auto& text : bad) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // Load reads it, and each opening replaces the previous content.
        std::ofstream(file) << text;
        std::vector<std::string> errors;
        EXPECT_FALSE(Palette::Load(file, errors)) << text;
        EXPECT_FALSE(errors.empty()) << text;
    }
    // The good counterpart: "leaf" has both variants and "ink" has none.
    std::ofstream(file) << R"({"leaf": "#00aa00", "leaf-light": "#00ff00", "leaf-dark": "#005500", "ink": "#000000"})";
    std::vector<std::string> errors;
    const auto palette = Palette::Load(file, errors);
    ASSERT_TRUE(palette) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(palette->Has("leaf-dark"));
}

// The real palette holds every name the art sources may rely on.
TEST(PaletteTest, TheGamePaletteHasTheSharedNames) {
    std::vector<std::string> errors;
    const auto palette = Palette::Load(std::filesystem::path(POMELIN_CONTENT_DIR) / "art" / "palette.json", errors);
    ASSERT_TRUE(palette) << (errors.empty() ? "" : errors.front());
    for (const char* base : {"paper", "leaf", "earth", "sky", "stone", "wood", "accent", "shade", "red", "pink", "blue",
                             "purple", "yellow", "orange", "white", "black", "green", "sp1", "sp2", "sp3", "fur-cream",
                             "fur-brown", "fur-grey", "fur-white", "fur-black", "fur-orange", "fur-pink", "fur-cocoa"}) {
        // Each base stands for three names, such as leaf, leaf-light and leaf-dark. The suffix is
        // a std::string so that + joins the texts.
        for (const std::string suffix : {"", "-light", "-dark"}) EXPECT_TRUE(palette->Has(base + suffix)) << base << suffix;
    }
    for (const char* single : {"outline", "ink", "highlight"}) EXPECT_TRUE(palette->Has(single)) << single;
    // The one colour whose value is pinned here; for the others it is enough that the name exists.
    EXPECT_EQ(palette->colours().at("accent"), "#ff3399");
}

}  // namespace
}  // namespace LocalApplication
