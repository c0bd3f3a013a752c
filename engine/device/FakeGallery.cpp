/*
 * Decides each save at the moment of the call and stores the bytes under album and file name, then
 * answers at once or queues the answer until Release.
 */
#include "engine/device/FakeGallery.h"

namespace engine {

void FakeGallery::SaveImage(std::span<const std::uint8_t> png, const std::string& album,
                            const std::string& fileName, GallerySaveCallback done) {
    ++saveCount_;
    const auto key = std::make_pair(album, fileName);
    // A name already taken is refused, so the first picture stays as it was.
    const bool success = !failing_ && !album.empty() && !fileName.empty() && !pictures_.contains(key);
    if (success) pictures_[key].assign(png.begin(), png.end());
    const std::string path = success ? PathOf(album, fileName) : std::string();
    if (holding_) {
        // The result is fixed here; a later SetFailing does not change a held answer.
        held_.emplace_back(std::move(done), std::make_pair(success, path));
        return;
    }
    if (done) done(success, path);
}

bool FakeGallery::Contains(const std::string& album, const std::string& fileName) const {
    return pictures_.contains({album, fileName});
}

void FakeGallery::Release() {
    // Moved out first, so a callback that saves again while holding joins a fresh list and waits
    // for the next Release.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [done, result] : held)
        if (done) done(result.first, result.second);
}

// The pointer stays valid as long as the gallery, since entries are neither erased nor
// overwritten.
const std::vector<std::uint8_t>* FakeGallery::Picture(const std::string& album, const std::string& fileName) const {
    const auto found = pictures_.find({album, fileName});
    return found == pictures_.end() ? nullptr : &found->second;
}

std::vector<std::string> FakeGallery::Names() const {
    std::vector<std::string> names;
    for (const auto& [key, bytes] : pictures_) names.push_back(PathOf(key.first, key.second));
    return names;
}

}  // namespace engine
