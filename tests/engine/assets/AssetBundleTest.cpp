/*
 * Builds bundle files in memory, decodes them with AssetBundle and checks what the typed lookups
 * return, including the refusal of entries whose content is bad. The last test goes through
 * AssetDelivery instead: it writes files to a temporary folder, loads them asynchronously and
 * waits for each request to finish. AssetDelivery keeps its folder as static state, so that test
 * sets it first and clears it at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "BundleFiles.h"
#include "support/TempFolder.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Material.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

using testing::AtlasEntry;
using testing::BundleBytes;
using testing::SolidPng;
using testing::SolidPage;

// Copies the characters without a terminating zero, so the entry holds exactly the text.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(AssetBundleTest, LookupsAreByNameAndType) {
    // Two entries share the name "pic" and differ only in type, so a lookup by name alone could
    // not tell them apart. The template entry has no bytes at all and must still load.
    const auto bundle = AssetBundle::Decode(
        "b", BundleBytes({{"pic", "texture", SolidPng(4, 2, Color32(0, 255, 0, 255))},
                          {"pic", "text", Bytes("same name, other kind")},
                          {"multi", "material", Bytes(R"({"shader": "Multiply", "color": [1, 0.5, 0.5, 1]})")},
                          {"MainCanvas", "template", {}},
                          {"clip", "audio", Bytes("RIFF")}}));
    ASSERT_TRUE(bundle);
    const auto texture = bundle->LoadAsset<Texture2D>("pic");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->GetPixel(0, 0).g, 1.0f);
    // Asking for the base type returns the same object, not a second decoded copy.
    EXPECT_EQ(bundle->LoadAsset<Texture>("pic"), texture);  // answers as its base too
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("pic")->text(), "same name, other kind");
    // The name exists but not as this type, which gives an empty result just as an unknown name
    // does.
    EXPECT_FALSE(bundle->LoadAsset<SpriteAtlas>("pic"));
    EXPECT_FALSE(bundle->LoadAsset<Texture2D>("nothing"));
    EXPECT_EQ(bundle->LoadAsset<Material>("multi")->shaderName(), "Multiply");
    EXPECT_EQ(bundle->LoadAsset<TemplateAsset>("MainCanvas")->name(), "MainCanvas");
    // A kind nobody decodes keeps its bytes.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("clip")->text(), "RIFF");

    // Names are listed once, in the order of their first entry, so five entries give four names,
    // while loading everything below still gives five assets.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"pic", "multi", "MainCanvas", "clip"}));
    EXPECT_EQ(bundle->LoadAllAssets<Texture2D>().size(), 1u);
    EXPECT_EQ(bundle->LoadAllAssets().size(), 5u);
}

TEST(AssetBundleTest, AtlasSpritesKeepRectPivotAndBorder) {
    // The values differ from the usual defaults, so a field lost on the way through encoding,
    // archive and decoding shows up.
    AtlasSprite s;
    s.name = "window";
    s.rect = Rect(2, 3, 10, 6);
    s.pivot = {0.5f, 0.0f};
    s.border = {1, 2, 3, 2};
    s.pixelsPerUnit = 50;
    const auto bundle = AssetBundle::Decode(
        "b", BundleBytes({{"atlas", "atlas", SpriteAtlasCodec::Encode({s}, {SolidPage(16, 16, Color32())})}}));
    ASSERT_TRUE(bundle);
    const auto sprite = bundle->LoadAsset<SpriteAtlas>("atlas")->GetSprite("window");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().x, 2);
    EXPECT_EQ(sprite->rect().height, 6);
    EXPECT_EQ(sprite->pivotFraction().y, 0.0f);
    EXPECT_EQ(sprite->border().z, 3);
    EXPECT_EQ(sprite->pixelsPerUnit(), 50);
    // The page's texture takes the entry's name with an index added, here 0 for the single page.
    EXPECT_EQ(sprite->texture()->name(), "atlas_0");
}

TEST(AssetBundleTest, AnEntryThatDoesNotDecodeFailsTheBundle) {
    AtlasSprite outside;
    outside.name = "far";
    // The rect starts at 10 while the page below is only 8 pixels wide and high, so no part of the
    // sprite lies on it.
    outside.rect = Rect(10, 10, 10, 10);
    const std::vector<std::pair<const char*, BundleEntry>> broken = {
        {"not a PNG", {"pic", "texture", Bytes("not a png")}},
        {"sprite off its page", {"a", "atlas", SpriteAtlasCodec::Encode({outside}, {SolidPage(8, 8, Color32())})}},
        {"atlas cut short", {"a", "atlas", Bytes("\x05")}},
        {"material without shader", {"m", "material", Bytes(R"({"color": [1, 1, 1, 1]})")}},
        {"material of wrong types", {"m", "material", Bytes(R"({"shader": "x", "color": ["r", 1, 1, 1]})")}},
    };
    for (const auto& [what, entry] : broken) {
        std::string error;
        // BundleBytes wraps each broken entry in an intact archive, so the refusal has to come
        // from decoding the content, and the error must name the entry.
        EXPECT_FALSE(AssetBundle::Decode("b", BundleBytes({entry}), &error)) << what;
        EXPECT_NE(error.find(entry.name), std::string::npos) << what << ": " << error;
    }
}

TEST(AssetDeliveryTest, LoadsOnAWorkerAndReportsMissingOrDamagedFilesAsNoBundle) {
    testsupport::TempFolder folder;
    AssetDelivery::SetFolder(folder.Path());
    auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before a load opens it.
        std::ofstream(folder.Path() / (name + AssetDelivery::kExtension), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("good", BundleBytes({AtlasEntry("atlas", {"a"})}));
    auto damaged = BundleBytes({AtlasEntry("atlas", {"a"})});
    // One changed bit is enough, because the archive carries a checksum over its content.
    damaged[20] ^= 1;
    write("damaged", damaged);

    // A name that is empty or climbs out of the folder gets no request at all. A missing or
    // damaged file does get one, which finishes without a bundle.
    EXPECT_FALSE(AssetDelivery::LoadBundleAsync("../good"));
    EXPECT_FALSE(AssetDelivery::LoadBundleAsync(""));
    auto good = AssetDelivery::LoadBundleAsync("good");
    auto bad = AssetDelivery::LoadBundleAsync("damaged");
    auto missing = AssetDelivery::LoadBundleAsync("missing");
    // No frame loop runs in this test, so the requests have to finish without one. All three are
    // started before the first wait and may overlap.
    for (const auto* request : {good.get(), bad.get(), missing.get()}) {
        ASSERT_TRUE(request);
        while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(good->assetBundle());
    EXPECT_EQ(good->assetBundle()->name(), "good");
    EXPECT_TRUE(good->assetBundle()->LoadAsset<SpriteAtlas>("atlas"));
    EXPECT_FALSE(bad->assetBundle());
    EXPECT_FALSE(missing->assetBundle());
    // Later tests in the same process would otherwise inherit the path of this test's temporary
    // folder.
    AssetDelivery::SetFolder({});
}

}  // namespace
}  // namespace engine
