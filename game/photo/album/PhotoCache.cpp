/*
 * Keeps decoded photos in one process-wide table keyed by shot-time ticks and decides which to
 * drop when too many sit idle. A map finds the entry, a list holds the same keys in order of last
 * use, and a separate set marks the shot times on screen. Lookups and writes move a key to the end
 * of the list; a write, or the end of a display, then trims from its front. Map and list must
 * change together, since a slot stores its own place in the list.
 */
#include "game/photo/album/PhotoCache.h"

#include <algorithm>
#include <vector>

namespace LocalApplication {

// Entries by shot time, with the order of their last use (front: oldest).
struct PhotoCache::Table {
    struct Slot {
        std::shared_ptr<PhotoCache> cache;
        // This key's place in uses. List iterators stay valid while other nodes move or go, so a
        // use is recorded without searching the list.
        std::list<std::int64_t>::iterator use;
    };
    std::map<std::int64_t, Slot> entries;
    std::list<std::int64_t> uses;
    // May hold shot times without an entry: the mark is set apart from the cache and outlives
    // Remove.
    std::set<std::int64_t> displaying;
};

PhotoCache::PhotoCache(std::shared_ptr<engine::Texture2D> texture, int minX, int minY, bool createThumbnail) {
    const int side = texture ? std::min(texture->width(), texture->height()) : 0;
    SetTexture(std::move(texture), minX, minY, side, createThumbnail);
}

PhotoCache::PhotoCache(std::shared_ptr<engine::Texture2D> texture, int minX, int minY, int size,
                       bool createThumbnail) {
    SetTexture(std::move(texture), minX, minY, size, createThumbnail);
}

void PhotoCache::SetTexture(std::shared_ptr<engine::Texture2D> texture, int minX, int minY, int size,
                            bool createThumbnail) {
    texture_ = std::move(texture);
    // The old sprite was cut from the previous texture, so it goes even when no new one is built
    // now.
    thumbnail_ = nullptr;
    thumbnailRect_ = engine::Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(size),
                                  static_cast<float>(size));
    if (createThumbnail) CacheThumbnail();
}

std::shared_ptr<engine::Sprite> PhotoCache::Thumbnail() {
    if (!thumbnail_) CacheThumbnail();
    return thumbnail_;
}

void PhotoCache::CacheThumbnail() {
    // Does nothing when a sprite exists or the texture is gone, so Thumbnail gives null after
    // Destroy.
    if (!thumbnail_ && texture_) thumbnail_ = engine::Sprite::Create(texture_, thumbnailRect_, {0.5f, 0.5f});
}

void PhotoCache::Destroy() {
    thumbnail_ = nullptr;
    texture_ = nullptr;
}

PhotoCache::Table& PhotoCache::table() {
    static Table instance;
    return instance;
}

bool PhotoCache::Contains(const engine::DateTime& time) { return table().entries.contains(time.Ticks()); }

std::shared_ptr<PhotoCache> PhotoCache::TryGetValue(const engine::DateTime& time) {
    Table& t = table();
    const auto it = t.entries.find(time.Ticks());
    if (it == t.entries.end()) return nullptr;
    t.uses.splice(t.uses.end(), t.uses, it->second.use);
    return it->second.cache;
}

void PhotoCache::Remove(const engine::DateTime& time) {
    Table& t = table();
    const auto it = t.entries.find(time.Ticks());
    if (it == t.entries.end()) return;
    // The list node goes first, because its iterator lives in the slot that the next line frees.
    t.uses.erase(it->second.use);
    t.entries.erase(it);
}

void PhotoCache::SetCache(const engine::DateTime& time, std::shared_ptr<PhotoCache> cache) {
    if (!cache) return Remove(time);
    Table& t = table();
    const std::int64_t key = time.Ticks();
    if (auto it = t.entries.find(key); it != t.entries.end()) {
        it->second.cache = std::move(cache);
        t.uses.splice(t.uses.end(), t.uses, it->second.use);
    } else {
        t.uses.push_back(key);
        t.entries.emplace(key, Table::Slot{std::move(cache), std::prev(t.uses.end())});
    }
    Trim();
}

void PhotoCache::SetDisplaying(const engine::DateTime& time, bool displaying) {
    if (displaying) {
        table().displaying.insert(time.Ticks());
    } else {
        table().displaying.erase(time.Ticks());
        // The photo may just have become idle and pushed the idle count over the limit.
        Trim();
    }
}

bool PhotoCache::IsDisplaying(const engine::DateTime& time) { return table().displaying.contains(time.Ticks()); }

void PhotoCache::ReleaseCaches() {
    Table& t = table();
    std::vector<std::int64_t> released;
    for (auto& [key, slot] : t.entries) {
        if (t.displaying.contains(key)) continue;
        slot.cache->Destroy();
        released.push_back(key);
    }
    // A second pass, as erasing inside the loop above would invalidate its iterator.
    for (const std::int64_t key : released) {
        t.uses.erase(t.entries.at(key).use);
        t.entries.erase(key);
    }
}

std::size_t PhotoCache::Count() { return table().entries.size(); }

void PhotoCache::Clear() {
    Table& t = table();
    t.entries.clear();
    t.uses.clear();
    t.displaying.clear();
}

void PhotoCache::Trim() {
    // The desktop has no low-memory warning, so the idle part of the cache is
    // held to a size instead: oldest use first, photos on screen never.
    Table& t = table();
    std::size_t idle = 0;
    for (const auto& [key, slot] : t.entries) idle += t.displaying.contains(key) ? 0 : 1;
    // With 66 idle entries and a limit of 64, the two oldest idle keys go; displayed ones met on
    // the way are stepped over and keep their place.
    for (auto it = t.uses.begin(); idle > MaxIdleEntries && it != t.uses.end();) {
        const std::int64_t key = *it;
        if (t.displaying.contains(key)) {
            ++it;
            continue;
        }
        it = t.uses.erase(it);
        t.entries.erase(key);
        --idle;
    }
}

}  // namespace LocalApplication
