#include "engine/device/Gallery.h"

#include <utility>

#include "engine/device/DesktopGallery.h"

namespace engine {
namespace {

// The desktop gallery outlives a test's backend, so the app's folder setting
// still holds when the test puts the desktop back.
const std::shared_ptr<DesktopGallery>& Desktop() {
    static const auto desktop = std::make_shared<DesktopGallery>();
    return desktop;
}

std::shared_ptr<IGallery>& Backend() {
    static std::shared_ptr<IGallery> backend = Desktop();
    return backend;
}

}  // namespace

void Gallery::SaveImage(std::span<const std::uint8_t> png, const std::string& album, const std::string& fileName,
                        GallerySaveCallback done) {
    // Held for the call, so a callback that replaces the backend is safe.
    std::shared_ptr<IGallery> backend = Backend();
    backend->SaveImage(png, album, fileName, std::move(done));
}

bool Gallery::Contains(const std::string& album, const std::string& fileName) {
    return Backend()->Contains(album, fileName);
}

void Gallery::SetPicturesFolder(const std::filesystem::path& folder) { Desktop()->SetPicturesFolder(folder); }

void Gallery::SetBackend(std::shared_ptr<IGallery> backend) {
    Backend() = backend ? std::move(backend) : std::shared_ptr<IGallery>(Desktop());
}

}  // namespace engine
