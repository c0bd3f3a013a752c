/*
 * Finds and reads loose files under one resource folder. ReadBytes relies on Find, which first has
 * Relative reject paths leading out of the folder and then takes the first candidate that
 * IsUsableFile accepts. An unusable path and a missing file look the same to the caller: an empty
 * result.
 */
#include "game/core/BuiltinResources.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/assets/AssetDelivery.h"
#include "game/core/FileUtil.h"

namespace LocalApplication {
namespace {

// A static inside a function exists from its first use, so the setting doesn't depend on the order
// in which source files initialise their globals.
std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder;
    return folder;
}

// A relative path that stays inside the folder, or nothing.
std::optional<std::filesystem::path> Relative(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return std::nullopt;
    // Normalising first moves any remaining parent steps to the front, so testing the first
    // element is enough: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is
    // refused.
    const std::filesystem::path relative = std::filesystem::path(std::string(path)).lexically_normal();
    if (relative.empty() || relative.is_absolute() || relative.has_root_path()) return std::nullopt;
    if (*relative.begin() == "..") return std::nullopt;
    return relative;
}

bool IsUsableFile(const std::filesystem::path& file) {
    // The overloads with an error code report a missing or unreadable file without throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const auto size = std::filesystem::file_size(file, error);
    return !error && size <= BuiltinResources::kMaxBytes;
}

}  // namespace

std::filesystem::path BuiltinResources::Folder() {
    const auto& folder = FolderSetting();
    return folder.empty() ? engine::AssetDelivery::Folder() / kFolderName : folder;
}

void BuiltinResources::SetFolder(std::filesystem::path folder) { FolderSetting() = std::move(folder); }

std::filesystem::path BuiltinResources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const auto relative = Relative(path);
    if (!relative) return {};
    const std::filesystem::path file = Folder() / *relative;
    if (IsUsableFile(file)) return file;
    // The exact name wins; after that the order of the list decides.
    for (std::string_view extension : extensions) {
        std::filesystem::path withExtension = file;
        // Appends rather than replaces, so "icon.v2" with ".png" becomes "icon.v2.png".
        withExtension += std::string(extension);
        if (IsUsableFile(withExtension)) return withExtension;
    }
    return {};
}

std::optional<std::vector<std::uint8_t>> BuiltinResources::ReadBytes(
    std::string_view path, std::initializer_list<std::string_view> extensions) {
    const std::filesystem::path file = Find(path, extensions);
    if (file.empty()) return std::nullopt;
    return FileUtil::Read(file.string());
}

}  // namespace LocalApplication
