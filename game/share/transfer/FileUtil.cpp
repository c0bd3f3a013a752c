/*
 * Saves, loads and deletes whole files for the transfer, reporting success as a bool. The
 * overloads that take a file name and a folder build the path with FilePathUtil, where an empty
 * folder means the default root.
 */
#include "game/share/transfer/FileUtil.h"

#include <filesystem>
#include <system_error>

#include "engine/device/AtomicFile.h"
#include "engine/device/FileContents.h"
#include "game/share/transfer/FilePathUtil.h"

namespace LocalApplication::NCMBVK {

bool FileUtil::Save(const std::string& filePath, std::span<const std::uint8_t> buffer) {
    if (filePath.empty()) return false;
    std::error_code error;
    const std::filesystem::path path(filePath);
    // The error is not tested here: without the folder the write below fails and Save returns
    // false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return !engine::AtomicFile::Write(path, buffer);
}

bool FileUtil::Save(std::string_view fileName, std::span<const std::uint8_t> buffer, std::string_view dirPath) {
    return Save(DataTransfer::FilePathUtil::GetFilePath(fileName, dirPath), buffer);
}

bool FileUtil::Load(const std::string& filePath, std::vector<std::uint8_t>& buffer, std::size_t maxBytes) {
    engine::FileContents contents = engine::FileContents::Load(filePath, maxBytes);
    if (!contents.IsRead()) return false;
    // Replaced only after a successful read, so a failure leaves the caller's buffer as it was.
    buffer = std::move(contents.bytes);
    return true;
}

bool FileUtil::Load(std::string_view fileName, std::vector<std::uint8_t>& buffer, std::string_view dirPath,
                    std::size_t maxBytes) {
    return Load(DataTransfer::FilePathUtil::GetFilePath(fileName, dirPath), buffer, maxBytes);
}

bool FileUtil::Delete(std::string_view fileName, std::string_view rootFolderPath) {
    const std::filesystem::path path(DataTransfer::FilePathUtil::GetFilePath(fileName, rootFolderPath));
    std::error_code error;
    // Removing a file that does not exist sets no error, so Delete returns true for it as well.
    std::filesystem::remove(path, error);
    if (error) return false;
    engine::AtomicFile::SyncFolder(path.parent_path());
    return true;
}

}  // namespace LocalApplication::NCMBVK
