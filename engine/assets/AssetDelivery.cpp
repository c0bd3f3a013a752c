/*
 * Turns bundle names into file paths and starts loads from them. Both load calls go through
 * BundlePath, which gives an empty path for a refused name, so a bad name ends before a file is
 * opened or a thread started. The folder setting is shared between threads under a mutex.
 */
#include "engine/assets/AssetDelivery.h"

#include <mutex>

namespace engine {
namespace {

struct FolderSetting {
    std::mutex mutex;
    std::filesystem::path folder;
};

FolderSetting& TheFolder() {
    static FolderSetting setting;
    return setting;
}

// A separator would point into another folder, so "a/b" is refused while "a.b" passes.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::filesystem::path AssetDelivery::DefaultFolder() {
#ifdef DEFAULT_BUNDLE_DIR
    return DEFAULT_BUNDLE_DIR;
#else
    return "bundles";
#endif
}

std::filesystem::path AssetDelivery::Folder() {
    FolderSetting& s = TheFolder();
    std::lock_guard lock(s.mutex);
    // Returns a copy made under the lock, so a later SetFolder can't change it in the caller's
    // hands.
    return s.folder.empty() ? DefaultFolder() : s.folder;
}

void AssetDelivery::SetFolder(const std::filesystem::path& folder) {
    FolderSetting& s = TheFolder();
    std::lock_guard lock(s.mutex);
    s.folder = folder;
}

std::filesystem::path AssetDelivery::BundlePath(const std::string& bundleName) {
    if (!IsPlainName(bundleName)) return {};
    return Folder() / (bundleName + kExtension);
}

std::shared_ptr<AssetBundleRequest> AssetDelivery::LoadBundleAsync(const std::string& bundleName) {
    std::filesystem::path file = BundlePath(bundleName);
    if (file.empty()) return nullptr;
    // The path is already resolved and the lambda owns its copies, so the request depends neither
    // on the caller's string nor on later folder changes.
    return std::make_shared<AssetBundleRequest>(
        [file = std::move(file), bundleName] { return AssetBundle::LoadFromFile(file, bundleName); });
}

std::shared_ptr<AssetBundle> AssetDelivery::LoadBundle(const std::string& bundleName, std::string* error) {
    const std::filesystem::path file = BundlePath(bundleName);
    if (file.empty()) {
        if (error) *error = "not a bundle name: " + bundleName;
        return nullptr;
    }
    return AssetBundle::LoadFromFile(file, bundleName, error);
}

}  // namespace engine
