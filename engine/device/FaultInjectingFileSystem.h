#pragma once
// The test fake of the file-system seam: passes every call on to the real
// file system, numbers and records them, and on request fails chosen calls,
// cuts writes short, or "kills" the process after a given call, from which
// point no call has any effect, as if the program had died there.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/device/FileSystem.h"

namespace engine {

class FaultInjectingFileSystem final : public FileSystem {
public:
    enum class Call { Open, Read, Write, Sync, Close, Rename, RenameNoReplace, Unlink };

    // Every call after the first `calls` from now fails with EIO and does
    // nothing (a close still frees the descriptor, as the death would).
    void KillAfter(std::size_t calls);
    void Revive();
    bool IsKilled() const;

    // The next `times` calls of that kind on a path whose file name is
    // fileName (any path when empty) fail with error and do nothing; a
    // negative times fails them all.
    void Fail(Call call, const std::string& fileName, int error, int times = -1);
    // Each write passes on at most bytes bytes.
    void LimitWrites(std::size_t bytes) { writeLimit_ = bytes; }

    std::size_t CallCount() const { return calls_; }
    // "open x", "write x", "sync x", "close x", "rename x y", ... by file name
    // (the folder's own name for the folder), oldest first.
    const std::vector<std::string>& Trace() const { return trace_; }
    void ClearTrace() { trace_.clear(); }

    int Open(const std::filesystem::path& path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, std::size_t size) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Unlink(const std::filesystem::path& path) override;

private:
    struct Rule {
        Call call;
        std::string fileName;
        int error;
        int times;
    };

    // Records the call; false (errno set) when it must not reach the real
    // file system.
    bool Admit(Call call, const std::string& fileName, const std::string& what);
    std::string NameOf(int fd) const;

    std::size_t calls_ = 0;
    std::size_t killAt_ = std::numeric_limits<std::size_t>::max();
    std::size_t writeLimit_ = std::numeric_limits<std::size_t>::max();
    std::vector<Rule> rules_;
    std::vector<std::string> trace_;
    std::map<int, std::string> names_;
};

}  // namespace engine
