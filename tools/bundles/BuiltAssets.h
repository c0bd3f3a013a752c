#pragma once
// Files that other build steps write for a bundle (the tables under
// assets/gamedata, the clips under assets/sound, ...): every regular file of
// the folder (but dot files) becomes one entry, named after the file without its
// extension, its kind taken from the extension: .png "texture",
// .wav/.ogg "audio", anything else "text".
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/BundleEntry.h"

namespace LocalApplication {

class BuiltAssets {
public:
    // A missing folder adds nothing; files are taken in name order.
    static void Add(const std::filesystem::path& folder, std::vector<engine::BundleEntry>& entries,
                    std::vector<std::string>& errors);
    static std::string TypeOf(const std::filesystem::path& file);
};

}  // namespace LocalApplication
