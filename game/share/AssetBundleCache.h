#pragma once
// Downloaded asset bundles kept on disk by key (an address or a cache
// name) and version, in the app's cache folder, which may be emptied at
// any time. A key holds one version: storing another replaces it. Failures
// of the disk only mean the bundle is downloaded again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace LocalApplication {

class AssetBundleCache {
public:
    static std::filesystem::path Folder();
    // The bytes stored for key at version, or nothing.
    static std::optional<std::vector<std::uint8_t>> Find(std::string_view key, std::string_view version);
    static void Store(std::string_view key, std::string_view version, const std::vector<std::uint8_t>& bytes);
    // Forgets key at version (a stored copy that turned out damaged).
    static void Remove(std::string_view key, std::string_view version);

private:
    static std::filesystem::path FileOf(std::string_view key, std::string_view version);
};

}  // namespace LocalApplication
