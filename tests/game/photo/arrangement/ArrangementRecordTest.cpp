// A finished arrangement's record: made now with its picture beside the
// photos, its thumbnail the centred square, and the picture read back from
// the file once the cache has let it go; none from a damaged or missing file.
#include "game/photo/arrangement/ArrangementRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/TimeUtil.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/photo/TextureUtil.h"
#include "game/photo/album/PhotoCache.h"

namespace LocalApplication {
namespace {

class ArrangementRecordTest : public scenetest::FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        ASSERT_TRUE(StartGameServices());
        // The cache is static and keyed by creation time, so an entry left by another test could
        // answer for this record.
        PhotoCache::Clear();
    }
    void TearDown() override {
        PhotoCache::Clear();
        FirstScenesWorld::TearDown();
    }
};

TEST_F(ArrangementRecordTest, MadeNowWithItsPictureWrittenAndCached) {
    // Wider than high, so that the centred square differs from the whole picture.
    auto picture = TextureUtil::Create(400, 300, engine::TextureFormat::RGB24);
    TextureUtil::Fill(picture.get(), engine::Color(0.2f, 0.6f, 0.4f, 1.0f));
    const auto record = ArrangementRecord::Create(1, "ミルク", {}, 4, 55, picture);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CharaId, 1);
    EXPECT_EQ(record->Name, "ミルク");
    EXPECT_EQ(record->ThemeId, 4);
    EXPECT_EQ(record->Point, 55);
    EXPECT_EQ(record->createTime, TimeUtil::GetCurrentTime(false));
    EXPECT_TRUE(std::filesystem::exists(ArrangementRecord::filePath(*record)));

    // Compares the pointers: the very same texture comes back, not an equal one decoded from the
    // file.
    EXPECT_EQ(ArrangementRecord::Texture(*record), picture) << "from the cache";
    ASSERT_NE(ArrangementRecord::Thumbnail(*record), nullptr);
    // The square takes the shorter side, 300, and starts at (400 - 300) / 2 = 50 from the left.
    EXPECT_EQ(PhotoCache::TryGetValue(record->createTime)->thumbnailRect(), engine::Rect(50.0f, 0.0f, 300.0f, 300.0f));

    // With the cache empty, the next call has to go to the file.
    PhotoCache::Clear();
    const auto read = ArrangementRecord::Texture(*record);
    ASSERT_NE(read, nullptr) << "from the file";
    EXPECT_EQ(read->width(), 400);
    EXPECT_EQ(read->height(), 300);

    // A picture cached by the read above could otherwise answer, and the damaged file would never
    // be opened.
    PhotoCache::Clear();
    // The temporary stream closes at the end of this statement, so the new bytes are in the file
    // before it is read.
    std::ofstream(ArrangementRecord::filePath(*record), std::ios::binary | std::ios::trunc) << "not a picture";
    EXPECT_EQ(ArrangementRecord::Texture(*record), nullptr) << "a damaged file gives no picture";

    std::filesystem::remove(ArrangementRecord::filePath(*record));
    EXPECT_EQ(ArrangementRecord::Texture(*record), nullptr) << "a missing file gives no picture";
    EXPECT_EQ(ArrangementRecord::Thumbnail(*record), nullptr);
}

}  // namespace
}  // namespace LocalApplication
