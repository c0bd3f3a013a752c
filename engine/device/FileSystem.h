#pragma once
// The handful of POSIX calls behind the player's data files: whole-file
// reads, atomic replacement, moving damaged files aside and removal. They go
// through this seam so that a test can fail, interrupt or "kill" any single
// step. Every call keeps the POSIX manner: -1 (or a negative count) with
// errno set on failure.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace engine {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int Open(const std::filesystem::path& path, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Fails with EEXIST rather than replace an existing to.
    virtual int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Unlink(const std::filesystem::path& path) = 0;

    // The operating system's own calls.
    static FileSystem& Real();
    // What the data files go through: Real unless a test has put another
    // file system in place.
    static FileSystem& Current();
};

// Puts a test's file system in place for the life of the scope; main
// thread only, and scopes must end in the reverse order of their start.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& fileSystem);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem* previous_;
};

}  // namespace engine
