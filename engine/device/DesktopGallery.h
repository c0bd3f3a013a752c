#pragma once
// The desktop's photo gallery: an album is a folder of the pictures folder,
// a picture a PNG file in it (<pictures folder>/<album>/<file name>). The
// pictures folder is the one the app's settings name, else the desktop's own
// (XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs, else ~/Pictures).
// Pictures are written whole or not at all, readable by the player's other
// programs, and never replace a file that is already there.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/device/IGallery.h"

namespace engine {

class DesktopGallery final : public IGallery {
public:
    // The callback runs before SaveImage returns.
    void SaveImage(std::span<const std::uint8_t> png, const std::string& album, const std::string& fileName,
                   GallerySaveCallback done) override;
    bool Contains(const std::string& album, const std::string& fileName) const override;

    // Empty goes back to the desktop's own pictures folder.
    void SetPicturesFolder(const std::filesystem::path& folder) { picturesFolder_ = folder; }
    // The folder pictures go to now (the setting, else the desktop's).
    std::filesystem::path PicturesFolder() const;

    // The desktop's own pictures folder, from the environment.
    static std::filesystem::path DefaultPicturesFolder();
    // XDG_PICTURES_DIR in the text of a user-dirs.dirs file, "$HOME" expanded
    // with home; none when it is absent, relative or names home itself
    // (the desktop's way of saying the folder is switched off).
    static std::optional<std::filesystem::path> PicturesDirFromUserDirs(std::string_view text,
                                                                          const std::filesystem::path& home);

private:
    // The file for fileName in album; none when either name would leave its
    // folder (a separator, "." or "..") or is empty.
    std::optional<std::filesystem::path> FileFor(const std::string& album, const std::string& fileName) const;

    std::filesystem::path picturesFolder_;
};

}  // namespace engine
