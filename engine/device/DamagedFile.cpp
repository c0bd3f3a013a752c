/*
 * Renames an unusable file to a time-stamped name, adding a counter until one is free, then syncs
 * the folder so the move lasts. Success and failure both raise an alert, except when there is
 * nothing to keep: an empty path or a missing file only sets the error.
 */
#include "engine/device/DamagedFile.h"

#include <cerrno>
#include <string>

#include "engine/device/AtomicFile.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/FileSystem.h"
#include "engine/device/StorageAlerts.h"

namespace engine {
namespace {

// Far more copies than a second can make; the bound only guards the loop.
constexpr int MaxCounter = 10000;

}  // namespace

std::filesystem::path DamagedFile::CopyName(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy += ".damaged-" + DeviceClock::Now().ToString("yyyyMMdd-HHmmss");
    return copy;
}

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file,
                                                            std::string_view reason, std::error_code& error) {
    error.clear();
    if (file.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    FileSystem& fs = FileSystem::Current();
    // Taken once, so all tries share one time stamp and differ only in the counter; the third try
    // ends in "-2".
    const auto base = CopyName(file);
    int lastError = EEXIST;
    for (int counter = 0; counter <= MaxCounter; ++counter) {
        auto copy = base;
        if (counter > 0) copy += "-" + std::to_string(counter);
        // The rename itself reports a taken name, as EEXIST. A separate check beforehand would
        // leave a gap in which another process could take it.
        if (fs.RenameNoReplace(file, copy) == 0) {
            AtomicFile::SyncFolder(file.parent_path());
            StorageAlerts::Raise(StorageAlert::FileSetAside,
                                 file.string() + " " + std::string(reason) + "; kept as " + copy.string());
            return copy;
        }
        lastError = errno;
        // Only a taken name is worth another try; other errors would meet the next name as well.
        if (lastError != EEXIST) break;
    }
    error = std::error_code(lastError, std::generic_category());
    if (error != std::errc::no_such_file_or_directory) {
        StorageAlerts::Raise(StorageAlert::FileKept, file.string() + " " + std::string(reason) +
                                                         " and cannot be moved aside (" + error.message() +
                                                         "); it is left as it is");
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file,
                                                            std::string_view reason) {
    // Only the error code is dropped; the alerts are still raised.
    std::error_code ignored;
    return MoveAside(file, reason, ignored);
}

}  // namespace engine
