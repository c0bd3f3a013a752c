/*
 * Makes arrangement records and finds their pictures again. A record does not hold its picture:
 * its creation time is the key to both the image file and the memory cache. Create fills both, and
 * Texture and Thumbnail read through CacheOf, which turns to the file only when the cache has no
 * entry.
 */
#include "game/photo/arrangement/ArrangementRecord.h"

#include "engine/device/FileContents.h"
#include "engine/render/ImageDecoder.h"
#include "game/core/TimeUtil.h"
#include "game/data/save/ArrangementDataCore.h"
#include "game/photo/TextureUtil.h"
#include "game/photo/album/PhotoCache.h"
#include "game/photo/album/PhotoFile.h"

namespace LocalApplication {
namespace {

// Returns the cached entry, or loads the file and caches it. A failed load is not remembered, so
// the next call tries the file again; callers get null and must test for it.
std::shared_ptr<PhotoCache> CacheOf(const Save::ArrangementData& record) {
    if (auto entry = PhotoCache::TryGetValue(record.createTime)) return entry;
    const engine::FileContents contents =
        engine::FileContents::Load(ArrangementRecord::filePath(record), engine::ImageDecoder::kMaxEncodedBytes);
    if (!contents.IsRead()) return nullptr;
    // Outside bytes once on disk: a picture the capped decoder refuses reads
    // as missing, as a photo's does.
    auto texture = TextureUtil::Create(engine::TextureFormat::RGB24);
    if (!texture->LoadImage(contents.bytes)) return nullptr;
    auto entry = std::make_shared<PhotoCache>(std::move(texture), ArrangementRecord::ThumbnailMinX,
                                              ArrangementRecord::ThumbnailMinY, false);
    PhotoCache::SetCache(record.createTime, entry);
    return entry;
}

}  // namespace

std::shared_ptr<Save::ArrangementData> ArrangementRecord::Create(int charaId, std::string name,
                                                                 Save::OrderedMap<int, std::shared_ptr<IFlowerData>> flowers,
                                                                 int themeId, int point,
                                                                 std::shared_ptr<engine::Texture2D> texture) {
    auto record = std::make_shared<Save::ArrangementDataCore>();
    record->CharaId = charaId;
    record->Name = std::move(name);
    record->Flowers = std::move(flowers);
    record->ThemeId = themeId;
    record->Point = point;
    record->createTime = TimeUtil::GetCurrentTime(false);
    // A record without a texture is still valid; it simply gets no file and no cache entry from
    // here.
    if (texture) {
        // The file is written first, because the next statement moves the texture into the cache.
        // Both use the creation time set above.
        PhotoFile::Write(*texture, record->createTime);
        PhotoCache::SetCache(record->createTime,
                             std::make_shared<PhotoCache>(std::move(texture), ThumbnailMinX, ThumbnailMinY, false));
    }
    return record;
}

std::string ArrangementRecord::filePath(const Save::ArrangementData& record) {
    return PhotoFile::FilePath(record.createTime);
}

std::shared_ptr<engine::Texture2D> ArrangementRecord::Texture(const Save::ArrangementData& record) {
    const auto entry = CacheOf(record);
    return entry ? entry->Texture() : nullptr;
}

// Shares its cache entry with Texture, so asking for both reads the file once as long as the entry
// stays cached.
std::shared_ptr<engine::Sprite> ArrangementRecord::Thumbnail(const Save::ArrangementData& record) {
    const auto entry = CacheOf(record);
    return entry ? entry->Thumbnail() : nullptr;
}

}  // namespace LocalApplication
