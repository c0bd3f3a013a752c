// The catalogue's extra names join the default atlas beside the code's names.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/bundles/SpriteCatalogue.h"

using namespace LocalApplication;
using json = nlohmann::json;

namespace {

bool Holds(const AtlasSpec& atlas, const std::string& name) {
    return std::any_of(atlas.sprites.begin(), atlas.sprites.end(), [&](const SpriteSpec& s) { return s.name == name; });
}

}  // namespace

// bg_0001 is named only in extraSprites, yet the "bg_" rule must reach it: its width is 160 from
// the rule, not the default 64. Its own entry sets just the pivot and leaves the size alone.
TEST(SpriteCatalogueTest, ExtraSpritesJoinTheDefaultAtlasAndTakeTheirRules) {
    const json catalogue = json::parse(R"({
        "default": {"size": [64, 64]},
        "rules": [{"prefix": "bg_", "size": [160, 160]}],
        "extraSprites": ["bg_0001"],
        "sprites": {"bg_0001": {"pivot": [0.5, 0]}}
    })");
    std::vector<std::string> errors;
    const auto atlases = SpriteCatalogue::Plan(catalogue, {"icon_help"}, errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_FALSE(atlases.empty());
    EXPECT_EQ(atlases[0].name, SpriteCatalogue::kDefaultAtlas);
    EXPECT_TRUE(Holds(atlases[0], "icon_help"));
    // Asserted, not expected, because the iterator found below is dereferenced.
    ASSERT_TRUE(Holds(atlases[0], "bg_0001"));
    const auto it = std::find_if(atlases[0].sprites.begin(), atlases[0].sprites.end(),
                                 [](const SpriteSpec& s) { return s.name == "bg_0001"; });
    EXPECT_EQ(it->width, 160);
}

// icon_help comes both from the code's names and from the extras, and 7 is not a string, which
// makes one error each. The duplicate must be reported first, and its message must hold the name.
TEST(SpriteCatalogueTest, AnExtraNameTwiceOrNotTextIsReported) {
    const json catalogue = json::parse(R"({"extraSprites": ["icon_help", 7]})");
    std::vector<std::string> errors;
    SpriteCatalogue::Plan(catalogue, {"icon_help"}, errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("icon_help"), std::string::npos);
}
