/*
 * Writes PNG files into a temporary folder and loads them back, to show that a picture within the
 * decoder limits keeps its size while one past a limit yields null instead of throwing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngBytes.h"
#include "game/core/FileUtil.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
using namespace engine::testing;

TEST(FileUtilPictureTest, PhotosBeyondTheDecoderLimitsLoadAsNone) {
    const testsupport::TempFolder folder;
    // Returns the path it wrote, so a call can stand directly inside LoadPng.
    const auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (folder / name).string();
        EXPECT_TRUE(FileUtil::Write(path, bytes));
        return path;
    };
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const auto picture = Png(4, 3, {ZlibStored(SolidRows(4, 3, white))});

    const auto fair = FileUtil::LoadPng(write("fair.png", picture));
    ASSERT_NE(fair, nullptr);
    EXPECT_EQ(fair->width(), 4);
    EXPECT_EQ(fair->height(), 3);

    // The header claims 20000 by 20000 pixels but the data holds a single row, so the test itself
    // stays small.
    EXPECT_EQ(FileUtil::LoadPng(write("huge.png", Png(20000, 20000, {ZlibStored(SolidRows(20000, 1, white))}))),
              nullptr);
    // A good picture in a file too long to read whole (sparse, so cheap).
    const std::string padded = write("padded.png", picture);
    // One byte past the limit. The same picture loaded as fair.png, so the length alone decides
    // here.
    fs::resize_file(padded, engine::ImageDecoder::kMaxEncodedBytes + 1);
    EXPECT_EQ(FileUtil::LoadPng(padded), nullptr);
}

}  // namespace
}  // namespace LocalApplication
