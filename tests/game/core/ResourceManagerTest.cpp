/*
 * Checks which atlas a sprite lookup reads, how long language atlases stay in memory, and what
 * prefab lookups need. The fixture writes small bundles to a folder, loads them, and then asks
 * ResourceManager for assets by name. A sprite's texture name reveals its atlas, which is how the
 * tests tell equal sprite names apart. A second fixture starts without bundles to cover lookups
 * made too early.
 */
#include <gtest/gtest.h>

#include "AssetBundleTestFiles.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"

namespace LocalApplication {
namespace {

// Sprites "both" in the two language atlases and the default one, "plain"
// only in the default one. Each atlas's page is named after it, which tells
// where a sprite came from.
class ResourceManagerTest : public testing_support::BundleFolderTest {
protected:
    // The contents must be complete before WriteBundles(), and the files must exist before Init()
    // starts loading. Lookups find nothing until the loading has finished.
    void SetUp() override {
        BundleFolderTest::SetUp();
        contents_["spriteatlas"] = {engine::testing::AtlasEntry("ja", {"both"}),
                                    engine::testing::AtlasEntry("en", {"both"}),
                                    engine::testing::AtlasEntry("atlas", {"both", "plain"})};
        // Both names have a bundle entry; the template test gives a factory to the first only.
        contents_["prefab"] = {{"Registered", "template", {}}, {"Unregistered", "template", {}}};
        WriteBundles();
        AssetBundleList::Init();
        ASSERT_TRUE(FramesUntilLoaded());
    }

    // Page names are the atlas name plus "_0", so a sprite from "ja" gives "ja_0". A null sprite
    // gives "none", which lets a failed lookup sit in the same table as the others.
    static std::string AtlasOf(const std::shared_ptr<engine::Sprite>& sprite) {
        return sprite ? sprite->texture()->name() : "none";
    }
};

TEST_F(ResourceManagerTest, LanguageAtlasFirstThenTheDefaultOne) {
    struct Case {
        LanguageCode language;
        const char* name;
        const char* expectedPage;
    };
    // Japanese has its own atlas and the other languages tried here share "en". "both" is also in
    // the default atlas, so "ja_0" or "en_0" shows that the language atlas is asked first; "plain"
    // is in neither, so it falls through to "atlas_0".
    const Case cases[] = {
        {LanguageCode::ja, "both", "ja_0"},     {LanguageCode::en_us, "both", "en_0"},
        {LanguageCode::ar, "both", "en_0"},     {LanguageCode::zh_tw, "both", "en_0"},
        {LanguageCode::ja, "plain", "atlas_0"}, {LanguageCode::fr, "plain", "atlas_0"},
        {LanguageCode::ja, "missing", "none"},
    };
    for (const auto& c : cases) {
        Settings::SetLanguage(c.language);
        const auto sprite = ResourceManager::GetSprite(c.name);
        EXPECT_EQ(AtlasOf(sprite), c.expectedPage) << c.name << " in language " << static_cast<int>(c.language);
        if (sprite) EXPECT_EQ(sprite->name(), c.name);
    }
}

TEST_F(ResourceManagerTest, EachLookupKindReadsOnlyItsAtlas) {
    Settings::SetLanguage(LanguageCode::ja);
    // The cast chooses the overload that takes a name; a null name gives a null sprite.
    EXPECT_EQ(ResourceManager::GetSprite(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(AtlasOf(ResourceManager::GetLocalizedSprite("both")), "ja_0");
    // A language passed in wins over the current one: German reads "en" although Japanese is set.
    EXPECT_EQ(AtlasOf(ResourceManager::GetLocalizedSprite("both", LanguageCode::de)), "en_0");
    // The localized lookup has no fallback, so a sprite found only in the default atlas is not
    // returned.
    EXPECT_EQ(ResourceManager::GetLocalizedSprite("plain"), nullptr);
    EXPECT_EQ(AtlasOf(ResourceManager::GetNormalSprite("both")), "atlas_0");
    EXPECT_EQ(AtlasOf(ResourceManager::GetSprite("atlas", "plain")), "atlas_0");
    // An unknown atlas name gives null, even though the default atlas has a "plain".
    EXPECT_EQ(ResourceManager::GetSprite("nope", "plain"), nullptr);
}

// Only the current language's atlas stays in memory; the other one comes
// back from the bundle when the language changes back.
TEST_F(ResourceManagerTest, ALanguageSwapUnloadsTheOtherLanguageAtlasOnce) {
    // Returns a weak pointer so that asking does not itself keep the atlas alive. The strong
    // pointer ends with the call, so expired() tells whether anything else still holds the atlas;
    // one that was not found counts as expired too.
    auto atlasNamed = [](const char* name) {
        return std::weak_ptr<engine::SpriteAtlas>(
            AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, name));
    };
    Settings::SetLanguage(LanguageCode::ja);
    const auto shown = ResourceManager::GetLocalizedSprite("both");
    ASSERT_EQ(AtlasOf(shown), "ja_0");
    const auto ja = atlasNamed("ja");
    EXPECT_TRUE(atlasNamed("en").expired()) << "the unused language atlas is still held";

    Settings::SetLanguage(LanguageCode::en_us);
    EXPECT_EQ(AtlasOf(ResourceManager::GetLocalizedSprite("both")), "en_0");
    EXPECT_TRUE(ja.expired()) << "the Japanese atlas stayed after the swap";
    // A sprite already shown keeps its picture.
    EXPECT_EQ(AtlasOf(shown), "ja_0");
    // Further English lookups keep the same atlas: no unload, no new read.
    const auto en = atlasNamed("en");
    ASSERT_FALSE(en.expired());
    EXPECT_EQ(AtlasOf(ResourceManager::GetSprite("both")), "en_0");
    // Comparing the locked pointers proves it is the same atlas object, not an equal one read
    // again.
    EXPECT_EQ(atlasNamed("en").lock(), en.lock());
    EXPECT_EQ(AtlasOf(ResourceManager::GetSprite("plain")), "atlas_0");

    Settings::SetLanguage(LanguageCode::ja);
    EXPECT_EQ(AtlasOf(ResourceManager::GetLocalizedSprite("both")), "ja_0");
    EXPECT_TRUE(en.expired());
}

TEST_F(ResourceManagerTest, SpritesAreCopiesSoRenamingOneLeavesTheAtlasAlone) {
    auto first = ResourceManager::GetNormalSprite("plain");
    // If the lookup handed out the atlas's own sprite, this new name would show in the next
    // lookup.
    first->SetName("changed");
    EXPECT_EQ(ResourceManager::GetNormalSprite("plain")->name(), "plain");
}

TEST_F(ResourceManagerTest, TemplatesNeedTheBundleEntryAndARegisteredFactory) {
    engine::TemplateRegistry::Register("Registered", [](engine::Transform* parent) {
        return engine::GameObject::Create("Made", parent);
    });
    engine::TemplateRegistry::Register("NotInBundle", [](engine::Transform* parent) {
        return engine::GameObject::Create("Made", parent);
    });
    EXPECT_TRUE(ResourceManager::GetPrefab("Registered"));
    EXPECT_FALSE(ResourceManager::GetPrefab("Unregistered"));
    EXPECT_FALSE(ResourceManager::GetPrefab("NotInBundle"));
    // The registry outlives the test, so empty factories replace the two registered here.
    engine::TemplateRegistry::Register("Registered", {});
    engine::TemplateRegistry::Register("NotInBundle", {});
}

// Adds no SetUp of its own, so its test begins with no bundle loaded.
class ResourceManagerBeforeBundlesTest : public testing_support::BundleFolderTest {};

TEST_F(ResourceManagerBeforeBundlesTest, LookupsBeforeTheBundleArrivesKeepNothingAndWorkLater) {
    // The same names are asked for again after loading; a null result remembered from here would
    // make those later checks fail.
    EXPECT_EQ(ResourceManager::GetNormalSprite("plain"), nullptr);
    EXPECT_EQ(ResourceManager::GetLocalizedSprite("both", LanguageCode::ja), nullptr);
    EXPECT_FALSE(ResourceManager::GetTexture(AssetBundleId::CharaTexture, "anime00"));
    EXPECT_FALSE(ResourceManager::GetMaterial("multi"));
    // Built-in fonts do not depend on bundles, so a known name works this early and an unknown one
    // still fails.
    EXPECT_TRUE(ResourceManager::GetBuiltinFont("Arial.ttf"));
    EXPECT_FALSE(ResourceManager::GetBuiltinFont("Other.ttf"));

    contents_["spriteatlas"] = {engine::testing::AtlasEntry("ja", {"both"}),
                                engine::testing::AtlasEntry("atlas", {"plain"})};
    WriteBundles();
    AssetBundleList::Init();
    ASSERT_TRUE(FramesUntilLoaded());
    EXPECT_NE(ResourceManager::GetNormalSprite("plain"), nullptr);
    EXPECT_NE(ResourceManager::GetLocalizedSprite("both", LanguageCode::ja), nullptr);
}

}  // namespace
}  // namespace LocalApplication
