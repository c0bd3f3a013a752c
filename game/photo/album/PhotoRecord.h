#pragma once
// What the albums do with a photo record (Save::PhotoData): make it with its
// PNG, find its file and its decoded picture, and remove both. A picture
// that is missing, does not decode or is refused by the capped decoder has
// no texture: views show the grey square of LabelColorList::DisableColor.
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/device/DateTime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/data/save/PhotoData.h"
#include "game/photo/album/PhotoCache.h"
#include "game/share/ShareHelper.h"

namespace LocalApplication {

class PhotoRecord {
public:
    // The corner of the centred square of a w x h picture.
    static void GetThumbnailMin(int width, int height, int& minX, int& minY);
    static void GetThumbnailMin(const engine::Texture2D& texture, int& minX, int& minY);

    // A new record at shotTime (label none, new), the corner clamped into
    // the picture; writes the PNG and hands the texture to the cache, which
    // owns it from then on. Null, with neither file nor entry, when the PNG
    // cannot be written.
    static std::shared_ptr<Save::PhotoData> Create(std::shared_ptr<engine::Texture2D> texture,
                                                   const engine::DateTime& shotTime, int thumbnailMinX,
                                                   int thumbnailMinY);

    static std::string filePath(const Save::PhotoData& photo);
    static bool exists(const Save::PhotoData& photo);

    // The cache entry, decoding the PNG without sprite when there is none;
    // null when the picture cannot be had.
    static std::shared_ptr<PhotoCache> cache(const Save::PhotoData& photo);
    static std::shared_ptr<engine::Texture2D> Texture(const Save::PhotoData& photo);
    static std::shared_ptr<engine::Sprite> Thumbnail(const Save::PhotoData& photo);
    // Decodes the PNG into a new entry unless one is there; true when an
    // entry was made.
    static bool CreateCache(const Save::PhotoData& photo, bool createThumbnail);
    static bool CreateCache(const Save::PhotoData& photo, std::shared_ptr<PhotoCache>& entry, bool createThumbnail);

    static void IsDisplaying(const Save::PhotoData& photo, bool displaying);
    static void DeleteNew(Save::PhotoData& photo);
    // Destroys the cache entry and deletes the PNG (a file already gone is
    // no error).
    static void Remove(const Save::PhotoData& photo);

    // The address a share posts: shareUrl, or the homepage when it is empty.
    static std::string CheckShareUrl(std::string_view shareUrl);
    // Posts the photo's own PNG to shareType and ends with the sheet's
    // answer; the restart on resume is off meanwhile, as the player is in
    // another app. Callers start it and let it run.
    static engine::Task<void> ShareAsync(const Save::PhotoData& photo, ShareType shareType,
                                         std::string_view shareUrl = {});

    // Points Save::PhotoData::removeFiles here, so the save layer's own
    // deletes take the pictures with them.
    static void Install();
};

}  // namespace LocalApplication
