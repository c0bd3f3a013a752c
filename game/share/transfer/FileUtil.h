#pragma once
// Whole-file access of the transfer. Writes go through the engine's atomic
// writer, so a failed or interrupted restore leaves each file old or new.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace LocalApplication::NCMBVK {

class FileUtil {
public:
    // Files above this are not read (no file of a transfer comes near it).
    static constexpr std::size_t MaxLoadBytes = 16u * 1024u * 1024u;

    static bool Save(const std::string& filePath, std::span<const std::uint8_t> buffer);
    static bool Save(std::string_view fileName, std::span<const std::uint8_t> buffer, std::string_view dirPath);
    // False when the file is missing, unreadable or too large.
    static bool Load(const std::string& filePath, std::vector<std::uint8_t>& buffer,
                     std::size_t maxBytes = MaxLoadBytes);
    static bool Load(std::string_view fileName, std::vector<std::uint8_t>& buffer, std::string_view dirPath,
                     std::size_t maxBytes = MaxLoadBytes);
    // A missing file is no error.
    static bool Delete(std::string_view fileName, std::string_view rootFolderPath);
};

}  // namespace LocalApplication::NCMBVK
