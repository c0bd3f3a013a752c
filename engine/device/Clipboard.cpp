#include "engine/device/Clipboard.h"

#include <mutex>

#include "engine/device/MemoryClipboard.h"

namespace engine {
namespace {

std::mutex backendMutex;

std::shared_ptr<IClipboard>& Slot() {
    static std::shared_ptr<IClipboard> backend = std::make_shared<MemoryClipboard>();
    return backend;
}

// Shared, so a call that is running keeps its backend through a SetBackend.
std::shared_ptr<IClipboard> Backend() {
    std::lock_guard lock(backendMutex);
    return Slot();
}

}  // namespace

std::string Clipboard::GetText() { return Backend()->GetText(); }

bool Clipboard::SetText(const std::string& text) { return Backend()->SetText(text); }

void Clipboard::SetBackend(std::shared_ptr<IClipboard> backend) {
    std::lock_guard lock(backendMutex);
    Slot() = backend ? std::move(backend) : std::make_shared<MemoryClipboard>();
}

}  // namespace engine
