#pragma once
// A fresh data folder with a new game, and photos made from small textures.
#include <filesystem>
#include <memory>

#include "engine/render/Texture2D.h"
#include "game/data/save/StoreFixture.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/PhotoCache.h"
#include "game/photo/album/PhotoFile.h"

namespace LocalApplication::testing_support {

class AlbumTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        PhotoCache::Clear();
    }
    void TearDown() override {
        PhotoCache::Clear();
        StoreTest::TearDown();
    }

    static std::shared_ptr<engine::Texture2D> Picture(int width = 8, int height = 6) {
        return std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32);
    }
    // Adds a photo to the album, the clock a second on for each.
    std::shared_ptr<Save::PhotoData> Add(int albumId) {
        clock->Advance(TimeSpan::FromSeconds(1));
        return AlbumManager::Instance()->AddPhoto(albumId, Picture(), true);
    }
    std::filesystem::path PhotoFolder() const { return folder / "photo"; }
};

}  // namespace LocalApplication::testing_support
