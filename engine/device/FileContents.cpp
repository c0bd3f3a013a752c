#include "engine/device/FileContents.h"

#include <fcntl.h>

#include <cerrno>

#include "engine/device/FileSystem.h"

namespace engine {
namespace {

FileContents Failed(FileContents::State state, std::error_code error) {
    FileContents contents;
    contents.state = state;
    contents.error = error;
    return contents;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

FileContents FileContents::Load(const std::filesystem::path& file, std::size_t maxBytes) {
    if (file.empty()) return Failed(State::Absent, std::make_error_code(std::errc::no_such_file_or_directory));
    FileSystem& fs = FileSystem::Current();
    int fd = -1;
    // Non-blocking only for the open, so a pipe without a writer cannot hang
    // it; reads then wait as usual (a stream that never ends meets the cap).
    do fd = fs.Open(file, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return Failed(errno == ENOENT ? State::Absent : State::Unreadable, LastError());
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    FileContents contents;
    contents.state = State::Read;
    constexpr std::size_t Chunk = 64 * 1024;
    while (true) {
        // One byte beyond the cap tells a file of exactly maxBytes from a longer one.
        const std::size_t used = contents.bytes.size();
        const std::size_t left = maxBytes - used;
        contents.bytes.resize(used + (left >= Chunk ? Chunk : left + 1));
        const ssize_t n = fs.Read(fd, contents.bytes.data() + used, contents.bytes.size() - used);
        if (n < 0 && errno == EINTR) {
            contents.bytes.resize(used);
            continue;
        }
        if (n < 0) {
            const auto error = LastError();
            fs.Close(fd);
            return Failed(State::Unreadable, error);
        }
        contents.bytes.resize(used + static_cast<std::size_t>(n));
        if (n == 0) break;
        if (contents.bytes.size() > maxBytes) {
            fs.Close(fd);
            return Failed(State::Unreadable, std::make_error_code(std::errc::file_too_large));
        }
    }
    // A read-only descriptor has nothing to lose at close.
    fs.Close(fd);
    return contents;
}

}  // namespace engine
