// The text table comes from the game-data bundle alone: a folder holding
// nothing but a copy of the built bundle is enough to show English, as in
// an installed copy without the source tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetBundleTestFiles.h"
#include "engine/assets/AssetDelivery.h"
#include "game/core/Localizer.h"
#include "game/core/LocalizeOds.h"
#include "game/core/Settings.h"

namespace LocalApplication {
namespace {

class LocalizeBundleTest : public testing_support::BundleFolderTest {
protected:
    void TearDown() override {
        LocalizeOds::ResetAssetSource();
        BundleFolderTest::TearDown();
    }
};

TEST_F(LocalizeBundleTest, ACopyOfTheBuiltBundleShowsEnglish) {
    const auto built = engine::AssetDelivery::DefaultFolder() / "gamedata.bundle";
    ASSERT_TRUE(std::filesystem::exists(built)) << built;
    std::filesystem::copy_file(built, BundleFile("gamedata"));
    Settings::SetLanguage(LanguageCode::en_us);

    // Before the bundle has arrived there is no table: the source text shows.
    EXPECT_EQ(Localizer::Get("ぽめりん"), "ぽめりん");
    AssetBundleList::Init();
    ASSERT_TRUE(FramesUntilLoaded());
    EXPECT_EQ(LocalizeOds::LoadError(), "");
    EXPECT_EQ(Localizer::Get("ぽめりん"), "Pomelin");
    EXPECT_EQ(Localizer::Get("ぽめりんがお庭で待っています", LanguageCode::en_gb),
              "Your Pomelin are waiting in the garden");
}

TEST_F(LocalizeBundleTest, ADamagedTableGivesNoRowsAndTheSourceTexts) {
    contents_["gamedata"] = {{LocalizeOds::assetName, "text", {'[', '{', '"', 'i', 'd'}}};
    WriteBundles();
    AssetBundleList::Init();
    ASSERT_TRUE(FramesUntilLoaded());
    EXPECT_TRUE(LocalizeOds::Table().empty());
    EXPECT_NE(LocalizeOds::LoadError(), "");
    EXPECT_EQ(Localizer::Get("ぽめりん", LanguageCode::en_us), "ぽめりん");
}

}  // namespace
}  // namespace LocalApplication
