#include "game/share/AssetBundleCache.h"

#include <span>
#include <string>
#include <system_error>

#include "engine/codec/Md5.h"
#include "engine/device/Paths.h"
#include "game/core/FileUtil.h"
#include "game/core/UtilText.h"

namespace LocalApplication {

std::filesystem::path AssetBundleCache::Folder() { return engine::Paths::TemporaryCachePath() / "AssetBundles"; }

// Keys are addresses and names of any form: the folder is named by their
// digest. Versions are digits or hexadecimal hashes, safe as file names.
std::filesystem::path AssetBundleCache::FileOf(std::string_view key, std::string_view version) {
    const auto digest = engine::Md5::Hash(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
    return Folder() / Util::ByteArrayToHexString(digest, false) / (std::string(version) + ".bundle");
}

std::optional<std::vector<std::uint8_t>> AssetBundleCache::Find(std::string_view key, std::string_view version) {
    return FileUtil::Read(FileOf(key, version).string());
}

void AssetBundleCache::Store(std::string_view key, std::string_view version, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path file = FileOf(key, version);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return;
    // The key's older versions go first: only one is kept.
    std::vector<std::filesystem::path> older;
    for (std::filesystem::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path() != file) older.push_back(it->path());
    }
    for (const auto& path : older) std::filesystem::remove(path, error);
    FileUtil::Write(file.string(), bytes);
}

void AssetBundleCache::Remove(std::string_view key, std::string_view version) {
    std::error_code error;
    std::filesystem::remove(FileOf(key, version), error);
}

}  // namespace LocalApplication
