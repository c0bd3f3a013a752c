/*
 * Guards the file operations of the save stores. Write first probes the old file, has an
 * unreadable one moved aside, and only then lets AtomicFile replace it. Failed writes and
 * deletions are raised as storage alerts, while a missing file is treated as a normal state.
 */
#include "game/data/save/SaveFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/device/AtomicFile.h"
#include "engine/device/DamagedFile.h"
#include "engine/device/FileSystem.h"
#include "engine/device/StorageAlerts.h"

namespace LocalApplication {

namespace {

std::string UnreadableReason(const std::string& error) { return "cannot be read (" + error + ")"; }

// The reason a file at filePath must not be written over, or empty when it
// is missing or opens for reading.
std::string Unopenable(const std::string& filePath) {
    engine::FileSystem& fs = engine::FileSystem::Current();
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a pipe.
    const int fd = fs.Open(filePath, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    // Saved at once, since later calls may overwrite errno.
    const int error = errno;
    if (fd >= 0) {
        fs.Close(fd);
        return {};
    }
    return error == ENOENT ? std::string() : UnreadableReason(std::strerror(error));
}

}  // namespace

engine::FileContents SaveFile::Read(const std::string& filePath) {
    return engine::FileContents::Load(filePath, MaxFileBytes);
}

bool SaveFile::Write(const std::string& filePath, std::span<const std::uint8_t> bytes) {
    if (filePath.empty()) return false;
    const std::string reason = Unopenable(filePath);
    // If the unreadable file will not move, nothing is written, so it stays in place.
    if (!reason.empty() && !MoveAside(filePath, reason)) return false;
    const auto error = engine::AtomicFile::Write(filePath, bytes, engine::FileAccess::Private);
    if (!error) return true;
    engine::StorageAlerts::Raise(engine::StorageAlert::WriteFailed,
                                 "cannot write " + filePath + " (" + error.message() + "); the last good file stands");
    return false;
}

bool SaveFile::MoveAside(const std::string& filePath, std::string_view reason) {
    return !filePath.empty() && engine::DamagedFile::MoveAside(filePath, reason).has_value();
}

std::string SaveFile::AsideReason(const engine::FileContents& contents) {
    // Contents that were read in full yet gave no record count as damaged; otherwise the read
    // error is passed on.
    return contents.IsRead() ? "is damaged" : UnreadableReason(contents.Reason());
}

void SaveFile::Remove(const std::string& filePath) {
    if (filePath.empty()) return;
    if (engine::FileSystem::Current().Unlink(filePath) == 0) return;
    const int error = errno;
    if (error == ENOENT) return;
    engine::StorageAlerts::Raise(engine::StorageAlert::WriteFailed,
                                 "cannot delete " + filePath + " (" + std::strerror(error) + ")");
}

bool SaveFile::Exists(const std::string& filePath) {
    // The error_code overload reports a failed query as false instead of throwing. A directory
    // also gives false.
    std::error_code error;
    return !filePath.empty() && std::filesystem::is_regular_file(filePath, error);
}

}  // namespace LocalApplication
