/*
 * Forwards each share to one process-wide, replaceable backend, created as the desktop sheet on
 * first use.
 */
#include "engine/device/ShareSheet.h"

#include <utility>

#include "engine/device/DesktopShareSheet.h"

namespace engine {
namespace {

std::shared_ptr<IShareSheet>& Backend() {
    static std::shared_ptr<IShareSheet> backend = std::make_shared<DesktopShareSheet>();
    return backend;
}

}  // namespace

void ShareSheet::Share(const SharePost& post, ShareCallback done) {
    // The local copy keeps the sheet alive if SetBackend replaces it during the call.
    std::shared_ptr<IShareSheet> backend = Backend();
    backend->Share(post, std::move(done));
}

void ShareSheet::SetBackend(std::shared_ptr<IShareSheet> backend) {
    Backend() = backend ? std::move(backend) : std::make_shared<DesktopShareSheet>();
}

}  // namespace engine
