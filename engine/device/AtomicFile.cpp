#include "engine/device/AtomicFile.h"

#include <fcntl.h>

#include <cerrno>

#include "engine/device/FileSystem.h"

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAll(FileSystem& fs, int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = fs.Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;  // a write that makes no progress would loop for ever
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int SyncRetrying(FileSystem& fs, int fd) {
    int result = 0;
    do result = fs.Sync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

std::error_code AtomicFile::SyncFolder(const std::filesystem::path& folder) {
    FileSystem& fs = FileSystem::Current();
    const int fd = fs.Open(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return {};  // a folder we may not open: nothing more we can do
    std::error_code error;
    if (SyncRetrying(fs, fd) != 0 && errno != EINVAL && errno != EROFS) error = LastError();
    fs.Close(fd);
    return error;
}

std::error_code AtomicFile::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                                  FileAccess access) {
    if (file.empty()) return std::make_error_code(std::errc::invalid_argument);
    FileSystem& fs = FileSystem::Current();
    const auto temporary = TemporaryPath(file);
    // A temporary file left by a kill goes first, so the new one is created
    // afresh with our mode (O_EXCL), never through a link someone put there.
    // Usually there is none (ENOENT); anything else in the way, a folder say,
    // makes the exclusive open fail and tell why.
    fs.Unlink(temporary);
    const mode_t mode = access == FileAccess::Private ? 0600 : 0644;
    int fd = -1;
    do fd = fs.Open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return LastError();

    std::error_code error;
    if (!WriteAll(fs, fd, bytes) || SyncRetrying(fs, fd) != 0) error = LastError();
    // Close reports late write errors of some file systems (NFS).
    if (fs.Close(fd) != 0 && !error && errno != EINTR) error = LastError();
    if (!error && fs.Rename(temporary, file) != 0) error = LastError();
    if (error) {
        fs.Unlink(temporary);
        return error;
    }
    return SyncFolder(file.parent_path());
}

std::error_code AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes, FileAccess access) {
    return Write(file, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), access);
}

}  // namespace engine
