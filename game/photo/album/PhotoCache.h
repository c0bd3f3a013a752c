#pragma once
// Decoded photos for the process (scene changes keep them): one entry per
// shot time with its texture and, built on first use, a square thumbnail
// sprite. Textures are shared: a view keeps what it shows alive, so
// dropping an entry only drops the cache's hold. At most MaxIdleEntries
// entries not on screen are kept (least recently used go first); the
// displayed set, shot times of photos on screen, is never dropped.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>

#include "engine/device/DateTime.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class PhotoCache {
public:
    static constexpr std::size_t MaxIdleEntries = 64;

    // side = the shorter side of the texture.
    PhotoCache(std::shared_ptr<engine::Texture2D> texture, int minX, int minY, bool createThumbnail);
    PhotoCache(std::shared_ptr<engine::Texture2D> texture, int minX, int minY, int size, bool createThumbnail);

    void SetTexture(std::shared_ptr<engine::Texture2D> texture, int minX, int minY, int size, bool createThumbnail);
    const std::shared_ptr<engine::Texture2D>& Texture() const { return texture_; }
    // The thumbnail sprite, pivot at the square's centre; built when first asked.
    std::shared_ptr<engine::Sprite> Thumbnail();
    void CacheThumbnail();
    engine::Rect thumbnailRect() const { return thumbnailRect_; }
    // Lets go of sprite and texture (views holding them keep theirs).
    void Destroy();

    // The table.
    static bool Contains(const engine::DateTime& time);
    // The entry, counted as a use; null when there is none.
    static std::shared_ptr<PhotoCache> TryGetValue(const engine::DateTime& time);
    // Drops the table entry without destroying it.
    static void Remove(const engine::DateTime& time);
    // Puts or replaces the entry, then trims idle entries to the limit.
    static void SetCache(const engine::DateTime& time, std::shared_ptr<PhotoCache> cache);
    static void SetDisplaying(const engine::DateTime& time, bool displaying);
    static bool IsDisplaying(const engine::DateTime& time);
    // Low memory: destroys and drops every entry not on screen.
    static void ReleaseCaches();
    static std::size_t Count();
    // Everything gone, displayed set included (tests, a new game).
    static void Clear();

private:
    struct Table;
    static Table& table();
    static void Trim();

    std::shared_ptr<engine::Texture2D> texture_;
    std::shared_ptr<engine::Sprite> thumbnail_;
    engine::Rect thumbnailRect_;
};

}  // namespace LocalApplication
