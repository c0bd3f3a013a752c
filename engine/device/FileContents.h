#pragma once
// A whole file read into memory, telling a file that is not there from one
// that is there but cannot be read (no permission, an I/O error, a folder
// in its place, more bytes than the caller accepts): only the first may be
// treated as "nothing saved yet".
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

struct FileContents {
    enum class State { Absent, Unreadable, Read };

    State state = State::Absent;
    std::vector<std::uint8_t> bytes;  // only when Read
    std::error_code error;            // why it is Absent or Unreadable

    bool IsRead() const { return state == State::Read; }
    bool IsAbsent() const { return state == State::Absent; }
    // "no such file", "Permission denied", ...
    std::string Reason() const { return error.message(); }

    // Reads file through the file-system seam, at most maxBytes of it: a
    // longer file is Unreadable (file_too_large) after maxBytes + 1 bytes,
    // so an endless stream ends too. An empty path is Absent.
    static FileContents Load(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace engine
