#pragma once
// Plain file operations. Failures of the file system come back as false,
// null or empty results; nothing here throws except ReadBytes of a missing
// file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class FileUtil {
public:
    static bool Exists(const std::string& path);
    static bool IsFile(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static std::string GetParent(const std::string& path);
    static std::filesystem::directory_entry GetParentInfo(const std::string& path);

    // False when the folder exists; else creates it with its parents.
    static bool CreateDirectory(const std::string& path);
    // False when no file is there.
    static bool DeleteFile(const std::string& path);
    // Deletes the files directly inside; subfolders stay. False when there is
    // no such folder; the entry form always returns true.
    static bool DeleteAllFiles(const std::string& path);
    static bool DeleteAllFiles(const std::filesystem::directory_entry& directory);

    // Entries directly inside path whose names match the wildcard pattern
    // ('*' any run, '?' one character).
    static std::vector<std::filesystem::directory_entry> GetFileInfos(const std::string& path,
                                                                      std::string_view pattern = "*");
    // Nothing when the folder does not exist.
    static std::optional<std::vector<std::filesystem::directory_entry>> GetFileSystemInfos(
        const std::string& path, std::string_view pattern = "*");
    static std::optional<std::vector<std::string>> Glob(const std::string& path, std::string_view pattern = "*");

    // Moves the file, else the folder, at src; nothing when neither exists.
    static void Move(const std::string& src, const std::string& dest);

    // Nothing when no file exists.
    static std::optional<std::vector<std::uint8_t>> Read(const std::string& path);
    // length bytes from start; bytes past the end stay 0. Throws
    // std::filesystem::filesystem_error when the file cannot be opened.
    static std::vector<std::uint8_t> ReadBytes(const std::string& path, std::int32_t length, std::int32_t start = 0);
    // Creates or replaces the file; false when it could not be written.
    static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes);

    // A new texture holding the picture of the file (PNG or JPEG, within
    // engine::ImageDecoder's limits); null for a missing or empty file and
    // for bytes that do not decode.
    static std::shared_ptr<engine::Texture2D> LoadPng(const std::string& filePath,
                                                      engine::FilterMode filterMode = engine::FilterMode::Bilinear);
    static std::shared_ptr<engine::Texture2D> LoadPng(const std::string& filePath, engine::TextureFormat format,
                                                      engine::FilterMode filterMode);

    static bool MatchesWildcard(std::string_view name, std::string_view pattern);
};

}  // namespace LocalApplication
