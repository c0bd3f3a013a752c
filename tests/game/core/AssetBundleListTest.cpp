/*
 * Drives the static bundle list through its life: empty before Init, loading while frames run,
 * then filled, reset or partly unloaded. A test edits the fixture's map from bundle name to
 * entries, writes it out as files, calls Init and steps frames, since finished loads are taken
 * over only there. The files must be on disk before Init, because a bundle that failed to load is
 * not tried again. Failures show as empty answers: false, null or an empty list.
 */
#include <gtest/gtest.h>

#include "AssetBundleTestFiles.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/AssetBundleList.h"

namespace LocalApplication {
namespace {

using testing_support::BundleFolderTest;
using testing_support::kBundleNames;

// Only gives the suite its name; the inherited set-up unloads the static list, so no test sees
// another's bundles.
class AssetBundleListTest : public BundleFolderTest {};

TEST_F(AssetBundleListTest, BeforeInitNothingLoadsAndLookupsAreEmpty) {
    EXPECT_FALSE(AssetBundleList::IsLoading());
    EXPECT_FALSE(AssetBundleList::IsLoaded(AssetBundleId::SpriteAtlas));
    EXPECT_FALSE(AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, "atlas"));
    EXPECT_FALSE(AssetBundleList::GetAsset(AssetBundleId::SpriteAtlas, "atlas"));
    EXPECT_FALSE(AssetBundleList::Contains(AssetBundleId::SpriteAtlas, "atlas"));
    EXPECT_TRUE(AssetBundleList::GetAllAssetNames(AssetBundleId::SpriteAtlas).empty());
    EXPECT_TRUE(AssetBundleList::GetAllAssets(AssetBundleId::SpriteAtlas).empty());
    EXPECT_TRUE(AssetBundleList::GetAllAssets<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas).empty());
}

TEST_F(AssetBundleListTest, BundlesArriveThroughTheMainLoop) {
    // Replaces the default marker asset, so the name list checked below has exactly one entry.
    contents_["spriteatlas"] = {engine::testing::AtlasEntry("atlas", {"icon_close"})};
    WriteBundles();

    AssetBundleList::Init();
    // Every load has begun and none can have been taken over yet: that
    // happens only on the main loop.
    EXPECT_TRUE(AssetBundleList::IsLoading());
    EXPECT_FALSE(AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, "atlas"));

    ASSERT_TRUE(FramesUntilLoaded());
    // The ids run from 0 to 9, one for each name in the fixture's list, which makes 10 the first
    // id outside.
    for (int id = 0; id < 10; ++id) EXPECT_TRUE(AssetBundleList::IsLoaded(static_cast<AssetBundleId>(id))) << id;
    const auto atlas = AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, "atlas");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("icon_close"));
    EXPECT_TRUE(AssetBundleList::Contains(AssetBundleId::SpriteAtlas, "atlas"));
    EXPECT_EQ(AssetBundleList::GetAllAssetNames(AssetBundleId::SpriteAtlas), std::vector<std::string>{"atlas"});
    // The right name with another type, and ids outside the ten, give nothing.
    EXPECT_FALSE(AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::SpriteAtlas, "atlas"));
    EXPECT_FALSE(AssetBundleList::IsLoaded(static_cast<AssetBundleId>(10)));
    EXPECT_FALSE(AssetBundleList::GetAsset<engine::TextAsset>(static_cast<AssetBundleId>(-1), "marker"));
    EXPECT_TRUE(AssetBundleList::GetAllAssetNames(static_cast<AssetBundleId>(42)).empty());
    // Each bundle went to its own slot.
    EXPECT_TRUE(AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::Sound, "marker"));
}

TEST_F(AssetBundleListTest, AMissingOrDamagedBundleStaysEmptyWhileTheOthersLoad) {
    WriteBundles();
    std::filesystem::remove(BundleFile("sound"));
    auto damaged = engine::testing::BundleBytes(contents_["spriteatlas"]);
    // XOR with a non-zero mask is sure to change the byte and keeps the file size, so only the
    // content is wrong.
    damaged[damaged.size() / 2] ^= 0x5A;
    WriteFile("spriteatlas", damaged);

    AssetBundleList::Init();
    // True means that every load has ended, not that it succeeded: the two bad bundles leave the
    // count as well.
    ASSERT_TRUE(FramesUntilLoaded());
    EXPECT_FALSE(AssetBundleList::IsLoaded(AssetBundleId::Sound));
    EXPECT_FALSE(AssetBundleList::IsLoaded(AssetBundleId::SpriteAtlas));
    EXPECT_FALSE(AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::Sound, "marker"));
    // The intact file would have supplied this name, so its absence shows that nothing was taken
    // from the damaged one.
    EXPECT_FALSE(AssetBundleList::Contains(AssetBundleId::SpriteAtlas, "marker"));
    EXPECT_TRUE(AssetBundleList::GetAllAssets(AssetBundleId::SpriteAtlas).empty());
    EXPECT_TRUE(AssetBundleList::IsLoaded(AssetBundleId::GameData));
    EXPECT_TRUE(AssetBundleList::IsLoaded(AssetBundleId::WrappingTexture));

    // No retry: the bundle stays missing even once the file is back.
    WriteBundles();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(AssetBundleList::IsLoaded(AssetBundleId::Sound));
}

TEST_F(AssetBundleListTest, AResetWhileLoadingEndsTheLoadsWithoutCrashOrCount) {
    WriteBundles();
    AssetBundleList::Init();
    // No frame has run since Init, so the loads are still pending when the world is reset.
    ASSERT_TRUE(AssetBundleList::IsLoading());
    // Tearing the engine down cancels the waiting flows; they end as
    // failed loads, and the count comes back to zero.
    engine::World::Reset();
    EXPECT_FALSE(AssetBundleList::IsLoading());
}

// An unloaded asset leaves memory once unused, stays listed, and is read
// again from the bundle file; a file damaged meanwhile gives nothing.
TEST_F(AssetBundleListTest, AnUnloadedAssetIsReadAgainFromTheBundleFile) {
    contents_["spriteatlas"] = {engine::testing::AtlasEntry("ja", {"title"}),
                                engine::testing::AtlasEntry("atlas", {"icon_close"})};
    WriteBundles();
    AssetBundleList::Init();
    ASSERT_TRUE(FramesUntilLoaded());
    const auto id = AssetBundleId::SpriteAtlas;
    // A weak pointer lets the test watch the asset without keeping it alive. The returned shared
    // pointer dies with this statement, so the check below also shows that the list itself holds
    // the asset.
    std::weak_ptr<engine::SpriteAtlas> first = AssetBundleList::GetAsset<engine::SpriteAtlas>(id, "ja");
    ASSERT_FALSE(first.expired());

    AssetBundleList::UnloadAsset(id, "ja");
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(AssetBundleList::Contains(id, "ja"));
    // The names come back sorted, not in the written order of ja before atlas.
    EXPECT_EQ(AssetBundleList::GetAllAssetNames(id), (std::vector<std::string>{"atlas", "ja"}));
    EXPECT_TRUE(AssetBundleList::GetAsset<engine::SpriteAtlas>(id, "atlas"));
    AssetBundleList::UnloadAsset(id, "missing");
    AssetBundleList::UnloadAsset(AssetBundleId::Material, "marker");  // unloads nothing else

    auto again = AssetBundleList::GetAsset<engine::SpriteAtlas>(id, "ja");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->GetSprite("title"));
    // While held, the same copy answers.
    EXPECT_EQ(AssetBundleList::GetAsset<engine::SpriteAtlas>(id, "ja"), again);
    // The overload without a type argument gives null for this atlas, even while the typed one
    // finds it.
    EXPECT_EQ(AssetBundleList::GetAsset(id, "ja"), nullptr);
    EXPECT_FALSE(AssetBundleList::GetAsset<engine::TextAsset>(id, "ja"));

    std::weak_ptr<engine::SpriteAtlas> weak = again;
    again.reset();
    // Unlike the first copy, one that was read again is not kept by the list and goes with its
    // last user. It has to be gone here, or the next lookup could answer from memory instead of
    // the overwritten file.
    ASSERT_TRUE(weak.expired());
    WriteFile("spriteatlas", {'n', 'o', 'p', 'e'});
    EXPECT_FALSE(AssetBundleList::GetAsset<engine::SpriteAtlas>(id, "ja"));
    // This atlas was never unloaded, so it still answers although its file is now unreadable.
    EXPECT_TRUE(AssetBundleList::GetAsset<engine::SpriteAtlas>(id, "atlas"));
}

}  // namespace
}  // namespace LocalApplication
