#pragma once
// The file work of the save stores: whole-file reads, writes that replace a
// file atomically (a temporary file in the same folder, flushed to disk, then
// renamed over the old one, so a kill at any moment leaves either the old or
// the new file whole), and moving damaged files aside.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LocalApplication {

class SaveFile {
public:
    // The file's bytes, or nothing when the path is empty or the file cannot
    // be read.
    static std::optional<std::vector<std::uint8_t>> Read(const std::string& filePath);
    // False, leaving the old file as it was, when anything fails.
    static bool WriteAtomic(const std::string& filePath, const std::vector<std::uint8_t>& bytes);
    // Renames an existing file to path + ".damaged-<yyyyMMdd-HHmmss>" (device
    // local time, with a counter when that name is taken); false when there
    // was nothing to move or the rename failed.
    static bool MoveAside(const std::string& filePath);
    // Removes the file when it exists.
    static void Remove(const std::string& filePath);
    static bool Exists(const std::string& filePath);
};

}  // namespace LocalApplication
