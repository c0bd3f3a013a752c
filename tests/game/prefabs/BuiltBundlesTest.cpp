/*
 * Checks that the asset bundles from the build load and hold what the game looks up by name:
 * sprites, prefabs, atlases, textures and master data. The fixture registers the templates and
 * loads the bundles before a test body runs, so a missing asset shows up as a failed lookup. The
 * lists in ImageId and PrefabId drive their loops, so a name added there is tested with no change
 * here. The last test replaces the static asset source of the master tables and then resets it.
 */
#include <gtest/gtest.h>

#include "BuiltBundlesFixture.h"
#include "engine/assets/Material.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "game/core/ImageId.h"
#include "game/core/PrefabId.h"
#include "game/data/master/MasterAssetSource.h"

namespace LocalApplication {
namespace {

using testing_support::BuiltBundlesTest;

// Bundle ids are taken as the consecutive values 0 to 9. A bundle with id 10 would need the loop
// bound raised.
TEST_F(BuiltBundlesTest, AllTenBundlesLoad) {
    for (int id = 0; id < 10; ++id) EXPECT_TRUE(AssetBundleList::IsLoaded(static_cast<AssetBundleId>(id))) << id;
}

TEST_F(BuiltBundlesTest, EveryImageNameResolvesInJapaneseAndInOtherLanguages) {
    for (LanguageCode language : {LanguageCode::ja, LanguageCode::en_us, LanguageCode::ar}) {
        Settings::SetLanguage(language);
        for (const auto& name : ImageId::all()) {
            const auto sprite = ResourceManager::GetSprite(name);
            ASSERT_TRUE(sprite) << name << " in language " << static_cast<int>(language);
            EXPECT_EQ(sprite->name(), name);
            EXPECT_GT(sprite->rect().width, 0.0f);
        }
    }
    // The language atlases hold the same names.
    const auto ja = AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, "ja");
    const auto en = AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, "en");
    ASSERT_TRUE(ja && en);
    ASSERT_GT(ja->spriteCount(), 0);
    // Equal counts plus the one-way name check below are enough to match the two atlases, as long
    // as names are not repeated within one.
    EXPECT_EQ(ja->spriteCount(), en->spriteCount());
    for (const auto& sprite : ja->GetSprites()) EXPECT_TRUE(en->CanBindTo(sprite->name())) << sprite->name();
}

TEST_F(BuiltBundlesTest, TheOtherBundlesHoldWhatTheGameAsksFor) {
    for (const auto& name : PrefabId::all()) EXPECT_TRUE(AssetBundleList::Contains(AssetBundleId::Prefab, name)) << name;
    for (const char* atlas : {"Help", "MixIcon", "MixPreview", "Growing", "Flower1000", "Room1"}) {
        EXPECT_TRUE(AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, atlas)) << atlas;
    }
    EXPECT_TRUE(ResourceManager::GetMaterial("multi"));
    for (const char* season : {"Spring", "Summer", "Autumn", "Winter"}) {
        EXPECT_TRUE(AssetBundleList::GetAsset<engine::Texture2D>(AssetBundleId::TitleSeason, season)) << season;
    }
    EXPECT_TRUE(ResourceManager::GetTexture(AssetBundleId::WrappingTexture, "wrapping_0"));
    // The master tables' assets, as the table compiler wrote them.
    const auto data = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::GameData, "data");
    ASSERT_TRUE(data);
    // Wrapped in an optional because the folder source may find nothing. A missing file then fails
    // the comparison instead of being dereferenced.
    EXPECT_EQ(std::optional(data->bytes()), MasterAssetSource::FolderSource(MasterAssetSource::DefaultFolder())("data"));
}

TEST_F(BuiltBundlesTest, InstallLetsTheMasterTablesReadTheGameDataBundle) {
    AssetBundleSetup::Install();
    const auto fromBundle = MasterAssetSource::GetAsset("MatchingTable");
    // The reset must sit between the two reads. Without it both would come from the bundle and the
    // comparison would prove nothing.
    MasterAssetSource::ResetAssetSource();
    ASSERT_TRUE(fromBundle);
    EXPECT_EQ(fromBundle, MasterAssetSource::GetAsset("MatchingTable"));
}

}  // namespace
}  // namespace LocalApplication
