#pragma once
// What the photo gallery service does: keep a picture in one of the device's
// photo albums, where the player finds it outside the game. The desktop keeps
// albums as folders of PNG files (DesktopGallery); tests use FakeGallery.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine {

// Called once per save: success, and the path the picture now has (empty on
// failure).
using GallerySaveCallback = std::function<void(bool success, const std::string& path)>;

class IGallery {
public:
    virtual ~IGallery() = default;
    // Stores png (PNG bytes) in album under fileName. A name already taken in
    // that album is a failure: the gallery never replaces a picture, so the
    // caller picks a free name first (Contains).
    virtual void SaveImage(std::span<const std::uint8_t> png, const std::string& album,
                           const std::string& fileName, GallerySaveCallback done) = 0;
    // True when album already holds a picture named fileName.
    virtual bool Contains(const std::string& album, const std::string& fileName) const = 0;
};

}  // namespace engine
