#pragma once
// The delivery service of the installed bundles: bundle "NAME" is the file
// NAME.bundle in the bundle folder (the build's bundles/ folder unless set).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"

namespace engine {

class AssetDelivery {
public:
    static constexpr const char* kExtension = ".bundle";

    // Starts loading the bundle on a worker thread. Null (no request) for a
    // name that is not a plain file name; a missing or damaged file gives a
    // request that ends with no bundle.
    static std::shared_ptr<AssetBundleRequest> LoadBundleAsync(const std::string& bundleName);
    // The same, waiting for the result.
    static std::shared_ptr<AssetBundle> LoadBundle(const std::string& bundleName, std::string* error = nullptr);

    static std::filesystem::path Folder();
    // Another bundle folder (tests, a moved install); empty goes back to the default.
    static void SetFolder(const std::filesystem::path& folder);
    static std::filesystem::path DefaultFolder();
    // Empty for a name that is not a plain file name.
    static std::filesystem::path BundlePath(const std::string& bundleName);
};

}  // namespace engine
