/*
 * Claims a data folder for one running program through an exclusive flock on a lock file inside
 * it. Acquire creates the folder if needed, checks that it can be written, then opens and locks
 * the file without waiting; a step that fails goes through Refuse, which raises an alert and fills
 * the message. The lock lives as long as the descriptor in fd_, so moving the object hands the
 * lock over.
 */
#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/device/StorageAlerts.h"

namespace engine {
namespace {

DataFolderLock::Result Refuse(DataFolderLock::Result result, const std::string& text, std::string* message) {
    StorageAlerts::Raise(result == DataFolderLock::Result::InUse ? StorageAlert::FolderInUse
                                                                 : StorageAlert::FolderUnusable,
                         text);
    if (message) *message = text;
    return result;
}

bool ReadOnly(const std::filesystem::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0) return true;
    // Creating a file in a folder needs both write and search permission. Failures other than
    // EACCES are left for the open of the lock file to report.
    return ::access(folder.c_str(), W_OK | X_OK) != 0 && errno == EACCES;
}

}  // namespace

DataFolderLock::~DataFolderLock() { Release(); }

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void DataFolderLock::Release() {
    // Closing the descriptor drops the flock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* message) {
    // A held lock goes first, even if this attempt then fails. Without this, acquiring the same
    // folder again would clash with our own lock, as flock treats a second open of the file as
    // another holder.
    Release();
    const std::string name = folder.string();
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        return Refuse(Result::Unusable, "the data folder " + name + " is a file, not a folder; nothing can be saved",
                      message);
    std::filesystem::create_directories(folder, error);
    if (error)
        return Refuse(Result::Unusable, "cannot create the data folder " + name + ": " + error.message(), message);
    if (ReadOnly(folder))
        return Refuse(Result::Unusable, "the data folder " + name + " is read-only; nothing can be saved", message);

    // The file stays behind after Release; only the flock on it counts, not its presence.
    const auto lockFile = folder / FileName;
    int fd = -1;
    // Close-on-exec keeps a program started from here from inheriting the descriptor and holding
    // the lock after we exit. A symbolic link in the file's place makes the open fail.
    do fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int openError = errno;
        if (openError == EROFS || openError == EACCES)
            return Refuse(Result::Unusable, "the data folder " + name + " is read-only; nothing can be saved",
                          message);
        return Refuse(Result::Unusable,
                      "cannot open the lock file " + lockFile.string() + ": " + std::strerror(openError), message);
    }
    int locked = -1;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved before close, which may overwrite errno.
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK)
            return Refuse(Result::InUse,
                          "the data folder " + name + " is in use by another running copy of the program", message);
        return Refuse(Result::Unusable, "cannot lock the data folder " + name + ": " + std::strerror(lockError),
                      message);
    }
    fd_ = fd;
    return Result::Locked;
}

DataFolderLock::Result DataFolderLock::AcquireForProcess(const std::filesystem::path& folder, std::string* message) {
    // Lives until the process ends; the kernel drops the lock with it.
    static DataFolderLock lock;
    // A second call moves the one lock: the folder held before is released first.
    return lock.Acquire(folder, message);
}

}  // namespace engine
