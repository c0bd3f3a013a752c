#pragma once
// The PNG files of the photos: one per photo in the photo folder, named by
// its UTC shot time ("yyyyMMdd-HHmmss_fff.png"). Written whole through the
// atomic writer, so a kill leaves the old file or the new one, at worst with
// a "<name>.tmp" beside it, which the store clears when it loads.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DateTime.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class PhotoFile {
public:
    // "20240310-030405_067.png" for that UTC time.
    static std::string FileName(const engine::DateTime& shotTime);
    // The shot time a file name stands for; nothing for any other name.
    static std::optional<engine::DateTime> ParseFileName(std::string_view fileName);
    // The photo folder (created when missing) joined with FileName.
    static std::string FilePath(const engine::DateTime& shotTime);
    static bool Exists(const engine::DateTime& shotTime);

    // The texture's PNG under the shot time's name; false when nothing
    // could be written (the old file, if any, stays as it was).
    static bool Write(const engine::Texture2D& texture, const engine::DateTime& shotTime);
    // Deletes the PNG; a file already gone is no error.
    static void Delete(const engine::DateTime& shotTime);

    // The shot times of the folder's PNGs whose names parse, oldest first.
    static std::vector<engine::DateTime> ListShotTimes();
    // Removes what an interrupted write left in the photo folder.
    static void RemoveLeftovers();
    // Width and height from a PNG file's header; nothing for a file that is
    // missing or does not start as a PNG.
    static std::optional<std::pair<int, int>> ReadSize(const std::filesystem::path& file);
};

}  // namespace LocalApplication
