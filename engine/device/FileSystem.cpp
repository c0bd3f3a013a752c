/*
 * Passes the file-system seam straight to the POSIX calls and keeps one process-wide pointer that
 * says which implementation answers. Current reads that pointer and falls back to the real one
 * while it is null. A ScopedFileSystem swaps its own in and puts the former value back when it
 * ends, so nested scopes unwind like a stack.
 */
#include "engine/device/FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace engine {
namespace {

class RealFileSystem final : public FileSystem {
public:
    int Open(const std::filesystem::path& path, int flags, mode_t mode) override {
        return ::open(path.c_str(), flags, mode);
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
    ssize_t Write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int Sync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str());
    }
    int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // The kernel checks and renames in one step, so nothing can create the target in between.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
        // These errors lead to the fallback; others, such as EEXIST, reach the caller with errno
        // as it was set.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
        // File systems without the flag: a hard link cannot replace either.
        if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str());
        return -1;
    }
    int Unlink(const std::filesystem::path& path) override { return ::unlink(path.c_str()); }
};

std::atomic<FileSystem*> current{nullptr};

}  // namespace

FileSystem& FileSystem::Real() {
    static RealFileSystem real;
    return real;
}

FileSystem& FileSystem::Current() {
    // Acquire pairs with the release in ScopedFileSystem, so a thread that sees the pointer also
    // sees the object built.
    FileSystem* replaced = current.load(std::memory_order_acquire);
    return replaced ? *replaced : Real();
}

ScopedFileSystem::ScopedFileSystem(FileSystem& fileSystem)
    : previous_(current.exchange(&fileSystem, std::memory_order_acq_rel)) {}

ScopedFileSystem::~ScopedFileSystem() { current.store(previous_, std::memory_order_release); }

}  // namespace engine
