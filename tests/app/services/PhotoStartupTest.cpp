// The app's photo wiring: after PhotoStartup::Install the package id comes
// from the settings and the garden, the picture book and the menu reach the
// album store; Shutdown takes the hooks back to their defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/PhotoStartup.h"
#include "engine/device/AppInfo.h"
#include "game/care/book/BookPhotoHooks.h"
#include "game/core/GameSettings.h"
#include "game/garden/services/PhotoServices.h"
#include "game/menu/MenuEnvironment.h"
#include "game/photo/album/AlbumFixture.h"

namespace LocalApplication {
namespace {

constexpr int Kind = 5;

class PhotoStartupTest : public testing_support::AlbumTest {
protected:
    void TearDown() override {
        PhotoStartup::Shutdown();
        engine::AppInfo::SetPackageId(packageId);
        GameSettings::Reload();
        AlbumTest::TearDown();
    }
    const std::string packageId = engine::AppInfo::PackageId();
};

TEST_F(PhotoStartupTest, TheHooksReachTheAlbumStoreUntilShutdown) {
    std::ofstream(folder / "settings.json") << R"({"packageId": "org.example.photos"})";
    GameSettings::Reload();
    PhotoStartup::Install();
    EXPECT_EQ(engine::AppInfo::PackageId(), "org.example.photos");

    EXPECT_FALSE(MenuEnvironment::AlbumHaveNew());
    ASSERT_TRUE(Add(Kind));
    EXPECT_TRUE(MenuEnvironment::AlbumHaveNew());

    EXPECT_EQ(BookPhotoHooks::getBestShotData(Kind), nullptr) << "no favourite yet";
    AlbumManager::Instance()->ChangeBestShot(Kind, 0, true);
    const auto favourite = BookPhotoHooks::getBestShotData(Kind);
    ASSERT_NE(favourite, nullptr);
    EXPECT_NE(favourite->Thumbnail(), nullptr);

    // The garden's quit writes the change at once.
    ASSERT_TRUE(AlbumManager::Instance()->doSave());
    PhotoServices::writeAlbumIfDirty();
    EXPECT_FALSE(AlbumManager::Instance()->doSave());
    EXPECT_TRUE(std::filesystem::exists(folder / "album.dat"));

    PhotoStartup::Shutdown();
    EXPECT_EQ(BookPhotoHooks::getBestShotData(Kind), nullptr);
    EXPECT_FALSE(MenuEnvironment::AlbumHaveNew());
}

}  // namespace
}  // namespace LocalApplication
