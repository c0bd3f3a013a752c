/*
 * Follows a photo from its creation through the cache, the PNG on disk, removal and sharing. The
 * shot time ties these together: it is the key into PhotoCache and also gives the PNG its name.
 * Many tests make a record with Made, drop its cached entry or change its file, and ask
 * PhotoRecord again, which answers from the cache or decodes the PNG. The removal hook and the
 * share backend are static, so the tests that set them put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AlbumFixture.h"
#include "engine/device/FakeShareSheet.h"
#include "engine/device/ShareSheet.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngEncoder.h"
#include "game/core/GameConst.h"
#include "game/photo/album/PhotoRecord.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
using testing_support::Utc;

class PhotoRecordTest : public testing_support::AlbumTest {
protected:
    // The millisecond is the photo's identity: two photos made with the same value would share one
    // cache key and one file name.
    std::shared_ptr<Save::PhotoData> Made(int millisecond, int width = 8, int height = 6) {
        return PhotoRecord::Create(Picture(width, height), Utc(2024, 3, 10, 3).AddMilliseconds(millisecond), 0, 0);
    }
};

TEST_F(PhotoRecordTest, TheThumbnailIsTheCentredSquareAndAGivenCornerIsClampedIntoThePicture) {
    int x = -1, y = -1;
    // The square's side is the shorter edge and the rest is halved: (600 - 450) / 2 is 75, and
    // below (601 - 450) / 2 is 75.5, cut down to 75.
    PhotoRecord::GetThumbnailMin(600, 450, x, y);
    EXPECT_EQ(x, 75);
    EXPECT_EQ(y, 0);
    PhotoRecord::GetThumbnailMin(450, 601, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 75);

    // The 450 square can start at 0 to 150 across but only at 0 down, so -10 rises to 0 and 500
    // falls to 0.
    const auto photo = PhotoRecord::Create(Picture(600, 450), Utc(2024, 3, 10, 3), -10, 500);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->thumbnailMinX, 0);
    EXPECT_EQ(photo->thumbnailMinY, 0);
    EXPECT_EQ(photo->LabelId, -1);
    EXPECT_TRUE(photo->IsNew);
    const auto entry = PhotoCache::TryGetValue(photo->shotTime);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->thumbnailRect().width, 450.0f);
    EXPECT_EQ(PhotoRecord::Thumbnail(*photo)->texture(), PhotoRecord::Texture(*photo));
}

TEST_F(PhotoRecordTest, FileNamesAreTheUtcShotTimeToTheMillisecond) {
    const auto time = Utc(2024, 3, 10, 3, 4, 5).AddMilliseconds(67);
    EXPECT_EQ(PhotoFile::FileName(time), "20240310-030405_067.png");
    EXPECT_EQ(PhotoFile::ParseFileName("20240310-030405_067.png"), time);
    // Each name breaks one rule: the extension, the underscore, 30 February, hour 24, digit groups
    // of 7 and 7 in place of 8 and 6, and a tail after .png.
    for (const char* name : {"20240310-030405_067.jpg", "20240310-030405-067.png", "20240230-030405_067.png",
                             "20240310-240405_067.png", "2024031-0030405_067.png", "20240310-030405_067.png.tmp"})
        EXPECT_FALSE(PhotoFile::ParseFileName(name).has_value()) << name;
    const auto photo = Made(1);
    EXPECT_EQ(fs::path(PhotoRecord::filePath(*photo)).parent_path(), PhotoFolder());
    EXPECT_TRUE(PhotoRecord::exists(*photo));
}

TEST_F(PhotoRecordTest, APhotoIsDecodedAgainFromItsPngOnceReleased) {
    const auto photo = Made(1, 12, 10);
    PhotoCache::ReleaseCaches();
    EXPECT_FALSE(PhotoCache::Contains(photo->shotTime));
    const auto texture = PhotoRecord::Texture(*photo);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 12);
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGB24);
    // CreateCache also answers false when decoding fails, so false alone does not mean that there
    // is no picture.
    EXPECT_FALSE(PhotoRecord::CreateCache(*photo, true));  // already there
}

TEST_F(PhotoRecordTest, ReleaseAndTheIdleLimitSpareDisplayedPhotos) {
    const auto shown = Made(0);
    PhotoRecord::IsDisplaying(*shown, true);
    const auto held = PhotoRecord::Texture(*shown);
    const auto idle = Made(1);
    const auto viewTexture = PhotoRecord::Texture(*idle);
    PhotoCache::ReleaseCaches();
    EXPECT_TRUE(PhotoCache::Contains(shown->shotTime));
    // held keeps the first texture alive, so an equal pointer proves that it was not released and
    // decoded again.
    EXPECT_EQ(PhotoRecord::Texture(*shown), held);
    EXPECT_FALSE(PhotoCache::Contains(idle->shotTime));
    EXPECT_EQ(viewTexture->width(), 8);  // a view keeps what it shows

    // Past the limit the least recently used idle entry goes, never the shown one.
    std::vector<std::shared_ptr<Save::PhotoData>> photos;
    // Milliseconds start at 2 because 0 and 1 are taken. One idle photo more than the limit pushes
    // out photos[0]; the shown photo stands outside the limit, hence the + 1 in the count.
    for (int i = 0; i < static_cast<int>(PhotoCache::MaxIdleEntries) + 1; ++i) photos.push_back(Made(2 + i, 2, 2));
    EXPECT_EQ(PhotoCache::Count(), PhotoCache::MaxIdleEntries + 1);
    EXPECT_TRUE(PhotoCache::Contains(shown->shotTime));
    EXPECT_FALSE(PhotoCache::Contains(photos[0]->shotTime));
    EXPECT_TRUE(PhotoCache::Contains(photos[1]->shotTime));
    // Letting go of the shown one makes it idle, and the oldest idle goes.
    PhotoCache::TryGetValue(photos[1]->shotTime);
    // The shown photo was last read before the loop, so it is the oldest as it turns idle;
    // photos[1] has just been read and is now the newest. Contains does not count as a use.
    PhotoRecord::IsDisplaying(*shown, false);
    EXPECT_FALSE(PhotoCache::Contains(shown->shotTime));
    EXPECT_TRUE(PhotoCache::Contains(photos[1]->shotTime));
}

TEST_F(PhotoRecordTest, DamagedOversizedAndMissingPngsGiveNoPictureButStillExist) {
    const auto damaged = Made(1), oversized = Made(2), missing = Made(3);
    // With the entries still cached, the files changed below would not be read at all.
    PhotoCache::Clear();
    std::ofstream(PhotoRecord::filePath(*damaged), std::ios::trunc) << "\x89PNG\r\n\x1a\n cut off";
    // A whole PNG header declaring more pixels than the decoder takes.
    std::vector<std::uint8_t> wide = engine::PngEncoder::Encode(1, 1, 3, std::vector<std::uint8_t>(3), 3);
    const std::uint32_t side = engine::ImageDecoder::kMaxSide + 1;
    // The width stands at bytes 16 to 19 of a PNG, high byte first: 8 bytes of signature, 4 of
    // length and 4 of chunk type come before it.
    for (int i = 0; i < 4; ++i) wide[16 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
    std::ofstream(PhotoRecord::filePath(*oversized), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(wide.data()), static_cast<std::streamsize>(wide.size()));
    fs::remove(PhotoRecord::filePath(*missing));
    for (const auto& photo : {damaged, oversized, missing}) {
        EXPECT_EQ(PhotoRecord::Texture(*photo), nullptr);
        EXPECT_EQ(PhotoRecord::Thumbnail(*photo), nullptr);
        EXPECT_FALSE(PhotoRecord::CreateCache(*photo, true));
        EXPECT_FALSE(PhotoCache::Contains(photo->shotTime));
    }
    EXPECT_TRUE(PhotoRecord::exists(*damaged));
    EXPECT_TRUE(PhotoRecord::exists(*oversized));
    // Removing a photo whose PNG went outside the game is no error.
    PhotoRecord::Remove(*missing);
    PhotoRecord::Remove(*damaged);
    EXPECT_FALSE(PhotoRecord::exists(*damaged));
}

TEST_F(PhotoRecordTest, RemoveTakesTheEntryAndThePng) {
    const auto photo = Made(1);
    // Install sets removeFiles, through which the save layer's Remove reaches the cache and the
    // PNG.
    PhotoRecord::Install();
    photo->Remove();  // the save layer's own delete goes the same way
    Save::PhotoData::removeFiles = nullptr;
    EXPECT_FALSE(PhotoCache::Contains(photo->shotTime));
    EXPECT_FALSE(PhotoRecord::exists(*photo));
}

TEST_F(PhotoRecordTest, SharingPostsThePhotosOwnPngWithTheHomepageWhenNoAddressIsGiven) {
    auto sheet = std::make_shared<engine::FakeShareSheet>();
    engine::ShareSheet::SetBackend(sheet);
    const auto photo = Made(1);
    const struct {
        ShareType type;
        std::string_view address;
        std::string text;
    } cases[] = {
        {ShareType::Chooser, "", "#Pomelin\n" + GameConst::HomepageUrl()},
        {ShareType::Mail, "https://example.org/", "#Pomelin\nhttps://example.org/"},
        {ShareType::Line, "", ""},
    };
    for (const auto& c : cases) {
        auto share = PhotoRecord::ShareAsync(*photo, c.type, c.address);
        ASSERT_EQ(sheet->OpenCount(), 1u);
        EXPECT_EQ(sheet->Posts().back().text, c.text);
        EXPECT_EQ(sheet->Posts().back().imagePath, PhotoRecord::filePath(*photo));
        EXPECT_FALSE(share.IsCompleted());  // until the sheet answers
        sheet->Answer(engine::ShareResult::Success);
        Frames(2);
        EXPECT_TRUE(share.IsCompleted());
    }
    engine::ShareSheet::SetBackend(nullptr);
}

}  // namespace
}  // namespace LocalApplication
