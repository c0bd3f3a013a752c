/*
 * Joins a photo's saved record, its PNG and its decoded cache entry, with the shot time as the
 * shared key. A new photo is written to disk before it is cached; later requests for texture or
 * thumbnail ask the cache first and decode the file only on a miss. A failed load is not
 * remembered, so the next request tries the file again. Removal clears both cache and file, while
 * sharing works from the file path and needs no decoded texture.
 */
#include "game/photo/album/PhotoRecord.h"

#include <algorithm>

#include "engine/device/FileContents.h"
#include "engine/render/ImageDecoder.h"
#include "game/core/GameConst.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/data/save/PhotoDataCore.h"
#include "game/photo/TextureUtil.h"
#include "game/photo/album/PhotoFile.h"

namespace LocalApplication {

namespace {

engine::Task<void> Post(engine::SharePost post) {
    // Switched off before the post starts and on again once the answer is in. The post is taken by
    // value so that it lives in the coroutine's frame across the wait.
    PauseLoader::SetEnabledIfExisting(false);
    auto answer = ShareHelper::PostAsync(std::move(post));
    co_await answer;
    PauseLoader::SetEnabledIfExisting(true);
}

}  // namespace

void PhotoRecord::GetThumbnailMin(int width, int height, int& minX, int& minY) {
    // Centres the largest square that fits: 1920 x 1080 gives side 1080, minX (1920 - 1080) / 2 =
    // 420 and minY 0. An odd difference rounds down.
    const int side = std::min(width, height);
    minX = (width - side) / 2;
    minY = (height - side) / 2;
}

void PhotoRecord::GetThumbnailMin(const engine::Texture2D& texture, int& minX, int& minY) {
    GetThumbnailMin(texture.width(), texture.height(), minX, minY);
}

std::shared_ptr<Save::PhotoData> PhotoRecord::Create(std::shared_ptr<engine::Texture2D> texture,
                                                     const engine::DateTime& shotTime, int thumbnailMinX,
                                                     int thumbnailMinY) {
    if (!texture) return nullptr;
    const int side = std::min(texture->width(), texture->height());
    auto photo = std::make_shared<Save::PhotoDataCore>();
    photo->LabelId = -1;
    photo->shotTime = shotTime;
    // Keeps the square inside the picture: at 1920 x 1080 minX ends between 0 and 840, and minY
    // can only be 0.
    photo->thumbnailMinX = std::clamp(thumbnailMinX, 0, texture->width() - side);
    photo->thumbnailMinY = std::clamp(thumbnailMinY, 0, texture->height() - side);
    photo->IsNew = true;
    // A failed write returns before the cache is touched, so the table gains no entry for a photo
    // that was not saved.
    if (!PhotoFile::Write(*texture, shotTime)) return nullptr;
    PhotoCache::SetCache(shotTime, std::make_shared<PhotoCache>(std::move(texture), photo->thumbnailMinX,
                                                                photo->thumbnailMinY, side, false));
    return photo;
}

std::string PhotoRecord::filePath(const Save::PhotoData& photo) { return PhotoFile::FilePath(photo.shotTime); }

bool PhotoRecord::exists(const Save::PhotoData& photo) { return PhotoFile::Exists(photo.shotTime); }

std::shared_ptr<PhotoCache> PhotoRecord::cache(const Save::PhotoData& photo) {
    std::shared_ptr<PhotoCache> entry = PhotoCache::TryGetValue(photo.shotTime);
    // When the load fails, entry stays null and the caller gets null.
    if (!entry) CreateCache(photo, entry, false);
    return entry;
}

std::shared_ptr<engine::Texture2D> PhotoRecord::Texture(const Save::PhotoData& photo) {
    const auto entry = cache(photo);
    return entry ? entry->Texture() : nullptr;
}

std::shared_ptr<engine::Sprite> PhotoRecord::Thumbnail(const Save::PhotoData& photo) {
    const auto entry = cache(photo);
    return entry ? entry->Thumbnail() : nullptr;
}

bool PhotoRecord::CreateCache(const Save::PhotoData& photo, bool createThumbnail) {
    // False means either that the photo was already cached or that its file could not be loaded.
    // Contains does not count as a use, so asking again does not save an old entry from being
    // trimmed.
    if (PhotoCache::Contains(photo.shotTime)) return false;
    std::shared_ptr<PhotoCache> entry;
    return CreateCache(photo, entry, createThumbnail);
}

bool PhotoRecord::CreateCache(const Save::PhotoData& photo, std::shared_ptr<PhotoCache>& entry,
                              bool createThumbnail) {
    entry = nullptr;
    // The file is outside bytes once on disk: read with a cap, decoded only
    // by the capped decoder. A picture it refuses is treated as missing.
    const engine::FileContents contents =
        engine::FileContents::Load(filePath(photo), engine::ImageDecoder::kMaxEncodedBytes);
    if (!contents.IsRead()) return false;
    auto texture = TextureUtil::Create(engine::TextureFormat::RGB24);
    texture->SetFilterMode(engine::FilterMode::Point);
    if (!texture->LoadImage(contents.bytes)) return false;
    const int side = std::min(texture->width(), texture->height());
    // A stored corner that no longer fits the picture (a file replaced from
    // outside) is clamped, so the sprite never reaches past the texture.
    const int minX = std::clamp(photo.thumbnailMinX, 0, texture->width() - side);
    const int minY = std::clamp(photo.thumbnailMinY, 0, texture->height() - side);
    entry = std::make_shared<PhotoCache>(std::move(texture), minX, minY, side, createThumbnail);
    // Reached only after a successful decode. The out parameter holds the entry too, so the caller
    // can use it whatever the table later drops.
    PhotoCache::SetCache(photo.shotTime, entry);
    return true;
}

// Sets the mark rather than asking for it. The mark goes by shot time, so it may come before the
// photo is decoded; clearing it can trim idle entries.
void PhotoRecord::IsDisplaying(const Save::PhotoData& photo, bool displaying) {
    PhotoCache::SetDisplaying(photo.shotTime, displaying);
}

void PhotoRecord::DeleteNew(Save::PhotoData& photo) { photo.IsNew = false; }

void PhotoRecord::Remove(const Save::PhotoData& photo) {
    if (auto entry = PhotoCache::TryGetValue(photo.shotTime)) {
        // Destroying first empties the entry for other holders of it as well; dropping it from the
        // table alone would leave them its texture.
        entry->Destroy();
        PhotoCache::Remove(photo.shotTime);
    }
    // Runs whether or not the photo was cached, since most photos on disk may have no entry.
    PhotoFile::Delete(photo.shotTime);
}

std::string PhotoRecord::CheckShareUrl(std::string_view shareUrl) {
    return shareUrl.empty() ? GameConst::HomepageUrl() : std::string(shareUrl);
}

engine::Task<void> PhotoRecord::ShareAsync(const Save::PhotoData& photo, ShareType shareType,
                                           std::string_view shareUrl) {
    // The post is made before the flow starts, so the record may go meanwhile.
    return Post(ShareHelper::PhotoPost(shareType, CheckShareUrl(shareUrl), filePath(photo)));
}

void PhotoRecord::Install() {
    // Lets code that knows only the record type remove a photo's cache entry and PNG. The function
    // captures nothing, so it depends on no object's lifetime.
    Save::PhotoData::removeFiles = [](const Save::PhotoData& photo) { Remove(photo); };
}

}  // namespace LocalApplication
