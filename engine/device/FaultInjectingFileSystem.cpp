/*
 * Wraps the real file system so that chosen calls fail. Each operation first asks Admit, which
 * counts and traces it and then refuses it if the kill point is reached or a rule matches. A
 * refused operation returns -1 with errno set and does not reach the real file system, except
 * Close. Open records the name behind each descriptor, so that later calls on it can be matched
 * and traced by file name.
 */
#include "engine/device/FaultInjectingFileSystem.h"

#include <algorithm>
#include <cerrno>

namespace engine {
namespace {

const char* CallName(FaultInjectingFileSystem::Call call) {
    using Call = FaultInjectingFileSystem::Call;
    switch (call) {
        case Call::Open: return "open";
        case Call::Read: return "read";
        case Call::Write: return "write";
        case Call::Sync: return "sync";
        case Call::Close: return "close";
        case Call::Rename: return "rename";
        case Call::RenameNoReplace: return "rename-no-replace";
        case Call::Unlink: return "unlink";
    }
    return "?";
}

// A path ending in a separator has an empty file name, so "a/b/" is named from its parent path as
// "b".
std::string NameOfPath(const std::filesystem::path& path) {
    const auto name = path.filename().string();
    return name.empty() ? path.parent_path().filename().string() : name;
}

}  // namespace

// Counted from now: after 5 calls, KillAfter(2) sets the mark at 7, so two more calls pass and the
// next is refused. Zero refuses the very next call.
void FaultInjectingFileSystem::KillAfter(std::size_t calls) { killAt_ = calls_ + calls; }

// Moves the mark out of reach; the count, the trace and the rules stay.
void FaultInjectingFileSystem::Revive() { killAt_ = std::numeric_limits<std::size_t>::max(); }

bool FaultInjectingFileSystem::IsKilled() const { return calls_ >= killAt_; }

// An empty fileName matches any file, and a negative times never runs out.
void FaultInjectingFileSystem::Fail(Call call, const std::string& fileName, int error, int times) {
    rules_.push_back({call, fileName, error, times});
}

bool FaultInjectingFileSystem::Admit(Call call, const std::string& fileName, const std::string& what) {
    // Read before the count goes up, or the last call allowed by KillAfter would be refused.
    const bool killed = IsKilled();
    ++calls_;
    trace_.push_back(std::string(CallName(call)) + " " + what);
    if (killed) {
        errno = EIO;
        return false;
    }
    for (auto& rule : rules_) {
        // The first matching rule decides and only it is used up; at zero it is skipped, and a
        // later rule for the same call can take over.
        if (rule.call != call || rule.times == 0 || (!rule.fileName.empty() && rule.fileName != fileName)) continue;
        if (rule.times > 0) --rule.times;
        errno = rule.error;
        return false;
    }
    return true;
}

std::string FaultInjectingFileSystem::NameOf(int fd) const {
    const auto it = names_.find(fd);
    return it == names_.end() ? std::string("?") : it->second;
}

int FaultInjectingFileSystem::Open(const std::filesystem::path& path, int flags, mode_t mode) {
    const auto name = NameOfPath(path);
    if (!Admit(Call::Open, name, name)) return -1;
    const int fd = Real().Open(path, flags, mode);
    if (fd >= 0) names_[fd] = name;
    return fd;
}

ssize_t FaultInjectingFileSystem::Read(int fd, void* buffer, std::size_t size) {
    const auto name = NameOf(fd);
    if (!Admit(Call::Read, name, name)) return -1;
    return Real().Read(fd, buffer, size);
}

ssize_t FaultInjectingFileSystem::Write(int fd, const void* data, std::size_t size) {
    const auto name = NameOf(fd);
    if (!Admit(Call::Write, name, name)) return -1;
    // The limit forces short writes, so the caller must go by the returned count and write the
    // rest itself.
    return Real().Write(fd, data, std::min(size, writeLimit_));
}

int FaultInjectingFileSystem::Sync(int fd) {
    const auto name = NameOf(fd);
    if (!Admit(Call::Sync, name, name)) return -1;
    return Real().Sync(fd);
}

int FaultInjectingFileSystem::Close(int fd) {
    const auto name = NameOf(fd);
    // Forgotten even when the close is refused, since the system may give the same number to the
    // next file opened.
    names_.erase(fd);
    if (!Admit(Call::Close, name, name)) {
        // The real Close can change errno, so the injected error is kept and put back.
        const int error = errno;
        Real().Close(fd);  // the descriptor goes with the process all the same
        errno = error;
        return -1;
    }
    return Real().Close(fd);
}

int FaultInjectingFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Rules match the old name only; the trace shows both.
    const auto name = NameOfPath(from);
    if (!Admit(Call::Rename, name, name + " " + NameOfPath(to))) return -1;
    return Real().Rename(from, to);
}

int FaultInjectingFileSystem::RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto name = NameOfPath(from);
    if (!Admit(Call::RenameNoReplace, name, name + " " + NameOfPath(to))) return -1;
    return Real().RenameNoReplace(from, to);
}

int FaultInjectingFileSystem::Unlink(const std::filesystem::path& path) {
    const auto name = NameOfPath(path);
    if (!Admit(Call::Unlink, name, name)) return -1;
    return Real().Unlink(path);
}

}  // namespace engine
