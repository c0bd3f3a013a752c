#pragma once
// The photo gallery as game code reaches it (screen shots the player keeps).
// The desktop gallery answers until a test installs another through
// SetBackend.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/device/IGallery.h"

namespace engine {

class Gallery {
public:
    // See IGallery: done is called once, with the saved path on success.
    static void SaveImage(std::span<const std::uint8_t> png, const std::string& album, const std::string& fileName,
                          GallerySaveCallback done);
    static bool Contains(const std::string& album, const std::string& fileName);

    // The desktop's pictures folder as the app's settings give it; empty
    // goes back to the folder the desktop names (XDG_PICTURES_DIR, else
    // ~/Pictures). The engine reads no settings itself.
    static void SetPicturesFolder(const std::filesystem::path& folder);

    // Null goes back to the desktop gallery.
    static void SetBackend(std::shared_ptr<IGallery> backend);
};

}  // namespace engine
