/*
 * Checks that deleting the photo album also has the files of its photos removed, whether or not
 * the main file still exists. The fixture replaces the removal callback with one that records shot
 * times, and WriteAlbum puts an album and its backup on disk through the real save path. Each test
 * then calls Delete and compares the recorded times and the files left in the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreFixture.h"
#include "engine/core/World.h"
#include "game/data/save/AlbumManager.h"
#include "game/data/save/PhotoDataCore.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
using testing_support::Utc;

std::shared_ptr<Save::PhotoData> Photo(int minute) {
    auto photo = std::make_shared<Save::PhotoDataCore>();
    photo->shotTime = Utc(2024, 3, 10, 3, minute);
    return photo;
}

class AlbumStoreTest : public testing_support::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The callback is static and captures this, so TearDown has to clear it before the fixture
        // object is gone.
        Save::PhotoData::removeFiles = [this](const Save::PhotoData& photo) { removed.push_back(photo.shotTime); };
    }
    void TearDown() override {
        Save::PhotoData::removeFiles = nullptr;
        StoreTest::TearDown();
    }

    // An album file with these photos, its backup written by a later scene.
    void WriteAlbum(std::initializer_list<std::pair<int, std::vector<int>>> albums) {
        auto* album = AlbumManager::Instance();
        for (const auto& [id, minutes] : albums) {
            std::vector<std::shared_ptr<Save::PhotoData>> photos;
            for (int minute : minutes) photos.push_back(Photo(minute));
            album->Data()->PhotoList.Set(id, photos);
        }
        ASSERT_TRUE(album->Save());
        // Dropping the world makes the next Instance() read the file just saved; the second reset
        // leaves the test with no album loaded.
        engine::World::Reset();
        AlbumManager::Instance()->Data();
        engine::World::Reset();
    }

    fs::path Main() const { return folder / "album.dat"; }
    fs::path Backup() const { return folder / "album.back"; }
    std::vector<engine::DateTime> removed;
};

TEST_F(AlbumStoreTest, DeleteRemovesEveryPhotosFilesOnceAndThenBothFiles) {
    // Minute 1 is in albums 1 and 2 but is expected once; with the unsaved minute 3 the result is
    // 1, 2, 3.
    WriteAlbum({{1, {1, 2}}, {2, {1}}});  // one shot in two albums
    auto* album = AlbumManager::Instance();
    album->Data()->PhotoList.Set(3, {Photo(3)});  // not written yet
    album->Delete(true);
    EXPECT_EQ(removed, (std::vector<engine::DateTime>{Utc(2024, 3, 10, 3, 1), Utc(2024, 3, 10, 3, 2),
                                                      Utc(2024, 3, 10, 3, 3)}));
    EXPECT_FALSE(fs::exists(Main()));
    EXPECT_FALSE(fs::exists(Backup()));
    EXPECT_FALSE(album->IsLoaded());
}

TEST_F(AlbumStoreTest, DeleteWithoutTheMainFileStillRemovesTheBackupAndItsPhotos) {
    WriteAlbum({{1, {4}}});
    // From here the photo list can only come from the backup.
    fs::remove(Main());
    AlbumManager::Instance()->Delete(false);
    EXPECT_EQ(removed, (std::vector<engine::DateTime>{Utc(2024, 3, 10, 3, 4)}));
    EXPECT_FALSE(fs::exists(Backup()));
}

}  // namespace
}  // namespace LocalApplication
