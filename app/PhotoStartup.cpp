#include "app/PhotoStartup.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/device/AppInfo.h"
#include "engine/device/Gallery.h"
#include "game/care/book/BookPhotoHooks.h"
#include "game/core/GameSettings.h"
#include "game/core/scenes/LogoSceneServices.h"
#include "game/core/startup/GameInit.h"
#include "game/garden/services/PhotoServices.h"
#include "game/menu/MenuEnvironment.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/scene/AlbumSceneInstall.h"
#include "game/photo/arrangement/ArrangementInstall.h"
#include "game/photo/mode/PhotoModeInstall.h"
#include "game/photo/album/PhotoCache.h"
#include "game/photo/album/PhotoRecord.h"

namespace PhotoStartup {
namespace {

using namespace LocalApplication;

// A favourite as the picture book shows it, over the album's record.
class BookPhoto : public BookPhotoHooks::Photo {
public:
    explicit BookPhoto(std::shared_ptr<Save::PhotoData> photo) : photo_(std::move(photo)) {}
    std::shared_ptr<engine::Sprite> Thumbnail() const override { return PhotoRecord::Thumbnail(*photo_); }
    void IsDisplaying(bool displaying) override { PhotoRecord::IsDisplaying(*photo_, displaying); }

private:
    std::shared_ptr<Save::PhotoData> photo_;
};

// The garden's quit writes the store now, as the world's teardown may not
// come; a store never made this run has nothing to write.
void WriteAlbumIfDirty() {
    if (!AlbumManager::Instantiated()) return;
    if (AlbumManager* store = AlbumManager::Instance(); store && store->doSave()) store->Save();
}

}  // namespace

void Install() {
    engine::AppInfo::SetPackageId(GameSettings::GetString("packageId", engine::AppInfo::PackageId()));
    // Empty: the desktop's own pictures folder.
    engine::Gallery::SetPicturesFolder(GameSettings::GetString("galleryFolder", ""));
    PhotoRecord::Install();

    LogoSceneServices::createBestShotCache = [] { AlbumManager::Instance()->CreateBestShotCache(); };
    GameInit::releasePhotoCaches = &PhotoCache::ReleaseCaches;
    PhotoServices::writeAlbumIfDirty = &WriteAlbumIfDirty;
    BookPhotoHooks::getBestShotData = [](int albumId) -> std::shared_ptr<BookPhotoHooks::Photo> {
        std::shared_ptr<Save::PhotoData> photo = AlbumManager::Instance()->GetBestShotData(albumId);
        if (!photo) return nullptr;
        return std::make_shared<BookPhoto>(std::move(photo));
    };
    MenuEnvironment::albumHaveNew = [] { return AlbumManager::Instance()->HaveNew(); };
    AlbumSceneInstall::Install();
    PhotoModeInstall::Install();
    ArrangementInstall::Install();
}

void Shutdown() {
    BookPhotoHooks::Reset();
    PhotoServices::Reset();
    GameInit::releasePhotoCaches = [] {};
    MenuEnvironment::albumHaveNew = nullptr;
    // The logo scene's hooks go back with AdvertsStartup's reset.
}

}  // namespace PhotoStartup
