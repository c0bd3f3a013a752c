/*
 * Checks how built-in resources are found by name in a folder on disk and turned into bytes,
 * textures, render textures and fonts. Set-up fills a temporary folder with good and bad files and
 * makes it the static resource folder; the tests then ask by name and compare pointers to see what
 * is shared. Unusable names and contents give null, an empty path or no value.
 */
#include "game/core/BuiltinResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "engine/render/Font.h"
#include "engine/render/FontFace.h"
#include "engine/render/SoftwareScreen.h"
#include "engine/render/Texture2D.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilResource.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;

// A resources folder with a picture, two render-texture descriptions, a
// font, some bytes, and a file beside the folder that no path may reach.
class BuiltinResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = root / "resources";
        fs::create_directories(folder / "Font");
        // One red pixel in a corner of a picture that is not square, so swapped axes or a mirrored
        // image would show up.
        engine::Texture2D picture(3, 2);
        picture.SetPixel(2, 1, engine::Color(1, 0, 0, 1));
        Write("pic.png", picture.EncodeToPNG());
        Write("RenderTexture.json", Bytes(R"({"width": 64, "height": 32, "depth": 16})"));
        Write("bad.json", Bytes(R"({"width": 0, "height": 32})"));
        Write("data.bytes", {1, 2, 3});
        Write("broken.png", Bytes("not a picture"));
        // Borrows the file behind the built-in font, keeping its extension, so the test needs no
        // font file of its own.
        const fs::path font = engine::Font::builtinFont()->Chain(engine::FontStyle::Normal).front()->path();
        fs::copy_file(font, folder / "Font" / ("Sans" + font.extension().string()));
        // Lies one level above the resource folder, so that ../outside with .bytes added would
        // name a file that exists.
        std::ofstream(root / "outside.bytes") << "secret";
        BuiltinResources::SetFolder(folder);
    }
    // The folder and the loaded resources are static and would otherwise carry over into the next
    // test.
    void TearDown() override {
        BuiltinResources::SetFolder({});
        ResourceManager::Unload();
    }

    static std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    testsupport::TempFolder root;
    fs::path folder;
};

TEST_F(BuiltinResourcesTest, BytesByNameWithTheExtensionAddedOnce) {
    const std::vector<std::uint8_t> data{1, 2, 3};
    EXPECT_EQ(Util::ReadBytesFromResource("data", ".bytes"), data);
    EXPECT_EQ(Util::ReadBytesFromResource("data.bytes", ".bytes"), data);
    EXPECT_EQ(Util::ReadBytesFromResource("missing", ".bytes"), std::nullopt);
    // Covers climbing out directly, an absolute path, climbing out by way of a real subfolder, an
    // empty name, and a name that is a folder rather than a file.
    for (const char* escape : {"../outside", "/etc/hostname", "Font/../../outside", "", "Font"}) {
        EXPECT_EQ(BuiltinResources::Find(escape, {".bytes"}), fs::path()) << escape;
    }
    EXPECT_EQ(Util::ReadBytesFromResource("../outside", ".bytes"), std::nullopt);
}

TEST_F(BuiltinResourcesTest, PicturesBecomeOneSharedTextureWhileInUse) {
    const auto texture = ResourceManager::GetMeshTexture("pic");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->GetPixel(2, 1), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ResourceManager::GetMeshTexture("pic"), texture);
    // Both results live until the end of the statement, so the second call can share the first
    // one's texture.
    EXPECT_EQ(ResourceManager::GetMeshTexture("pic.png"), ResourceManager::GetMeshTexture("pic.png"));
    EXPECT_EQ(ResourceManager::GetMeshTexture("broken"), nullptr);
    EXPECT_EQ(ResourceManager::GetMeshTexture("missing"), nullptr);
}

TEST_F(BuiltinResourcesTest, RenderTexturesAreDescribedOnceAndReleasedOnRequest) {
    test::SoftwareScreen screen(16, 16);
    const auto target = ResourceManager::GetRenderTexture(false);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width(), 64);
    EXPECT_EQ(target->height(), 32);
    EXPECT_EQ(target->depth(), 16);
    ASSERT_TRUE(target->Create());
    EXPECT_EQ(ResourceManager::GetRenderTexture(ResourceManager::kRenderTextureName, false), target);
    EXPECT_TRUE(target->IsCreated());
    // Passing true releases the target but returns the same object, so pointers held elsewhere
    // stay usable.
    EXPECT_EQ(ResourceManager::GetRenderTexture(true), target);
    EXPECT_FALSE(target->IsCreated());
    EXPECT_EQ(ResourceManager::GetRenderTexture("bad", false), nullptr);
    // The file exists but holds no description, which gives null just like the zero width above.
    EXPECT_EQ(ResourceManager::GetRenderTexture("data.bytes", false), nullptr);
}

TEST_F(BuiltinResourcesTest, FontsComeFromTheFontFolderAndStay) {
    const engine::Font* font = ResourceManager::GetFont("Sans");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->HasCharacter(U'A'));
    // Bold has a font to draw with although the folder holds a single file.
    EXPECT_FALSE(font->Chain(engine::FontStyle::Bold).empty());
    EXPECT_EQ(ResourceManager::GetFont("Sans"), font);
    EXPECT_EQ(ResourceManager::GetFont("Missing"), nullptr);
    // Seen from the Font folder this path leads to a real file, yet it gives no font.
    EXPECT_EQ(ResourceManager::GetFont("../data.bytes"), nullptr);
}

}  // namespace
}  // namespace LocalApplication
