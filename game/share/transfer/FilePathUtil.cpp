/*
 * Builds the transfer's paths by joining a root folder and a file name with '/'. One process-wide
 * setting can replace the default root; the private root is not affected by it.
 */
#include "game/share/transfer/FilePathUtil.h"

#include "engine/device/Paths.h"

namespace LocalApplication::NCMBVK::DataTransfer {
namespace {

// A function-local static is built on first use, so callers during static initialization find it
// ready.
std::string& DefaultRootSetting() {
    static std::string root;
    return root;
}

}  // namespace

std::string FilePathUtil::GetPrivateRoot() { return engine::Paths::PrivateFilesPath().string(); }

std::string FilePathUtil::GetDefaultRoot() {
    const std::string& root = DefaultRootSetting();
    return root.empty() ? engine::Paths::PersistentDataPath().string() : root;
}

void FilePathUtil::SetDefaultRoot(std::string_view root) { DefaultRootSetting() = std::string(root); }

std::string FilePathUtil::GetFilePath(std::string_view fileName, std::string_view dirPath) {
    std::string path = dirPath.empty() ? GetDefaultRoot() : std::string(dirPath);
    // Added without looking at the root: one that already ends in '/' gives a double slash.
    path += '/';
    path += fileName;
    return path;
}

std::string FilePathUtil::GetDefaultFilePath(std::string_view fileName) { return GetFilePath(fileName, GetDefaultRoot()); }

std::string FilePathUtil::GetPrivateFilePath(std::string_view fileName) { return GetFilePath(fileName, GetPrivateRoot()); }

}  // namespace LocalApplication::NCMBVK::DataTransfer
