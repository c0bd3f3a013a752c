/*
 * Stores PNG images in album folders below the user's pictures folder. That folder is the
 * configured one or, when none is set, the one found through the desktop's user-dirs.dirs file,
 * with "Pictures" under the home folder as fallback. FileFor turns album and file name into a path
 * for both Contains and SaveImage, so the two agree on which names are acceptable. SaveImage does
 * not replace an image it finds and reports the outcome through the callback before it returns.
 */
#include "engine/device/DesktopGallery.h"

#include <cstdlib>
#include <system_error>

#include "engine/device/AtomicFile.h"
#include "engine/device/FileContents.h"

namespace engine {
namespace {

// The name must be a single path component, so that joining it to the pictures folder cannot lead
// out of it or into a deeper folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::filesystem::path(home) : std::filesystem::path();
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::filesystem::path WithoutTrailingSeparator(std::filesystem::path folder) {
    // "/a/b/" has an empty filename, and its parent path is "/a/b". The root folder has no
    // relative part and is left alone.
    if (folder.filename().empty() && folder.has_relative_path()) return folder.parent_path();
    return folder;
}

}  // namespace

std::optional<std::filesystem::path> DesktopGallery::PicturesDirFromUserDirs(std::string_view text,
                                                                             const std::filesystem::path& home) {
    constexpr std::string_view key = "XDG_PICTURES_DIR";
    std::optional<std::filesystem::path> found;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.starts_with(key)) continue;
        line = Trim(line.substr(key.size()));
        // Also drops longer variable names that merely begin with the key, because something other
        // than '=' follows it there.
        if (!line.starts_with('=')) continue;
        line = Trim(line.substr(1));
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
        std::string_view value = line.substr(1, line.size() - 2);
        std::filesystem::path folder;
        if (value.starts_with("$HOME")) {
            if (home.empty()) continue;
            value.remove_prefix(5);
            if (!value.empty() && value.front() != '/') continue;  // "$HOMEWORK" is no home folder
            while (value.starts_with('/')) value.remove_prefix(1);
            // The leading slashes had to go first: joining an absolute path would replace home
            // instead of extending it.
            folder = home / std::filesystem::path(value);
        } else if (value.starts_with('/')) {
            folder = std::filesystem::path(value);
        } else {
            continue;
        }
        // The last assignment wins, as when the shell reads the file.
        found = WithoutTrailingSeparator(folder.lexically_normal());
    }
    // An entry that names the home folder itself counts as no setting, so the caller falls back to
    // its default. Both sides are normalized and stripped alike, so "$HOME/" matches as well.
    if (found && !home.empty() && *found == WithoutTrailingSeparator(home.lexically_normal())) return std::nullopt;
    return found;
}

std::filesystem::path DesktopGallery::DefaultPicturesFolder() {
    const std::filesystem::path home = HomeFolder();
    std::filesystem::path config;
    // A relative XDG_CONFIG_HOME is ignored and the usual .config folder is used.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
        config = xdg;
    else if (!home.empty())
        config = home / ".config";
    if (!config.empty()) {
        // The file is a few lines; anything much larger is not one.
        const FileContents dirs = FileContents::Load(config / "user-dirs.dirs", 64 * 1024);
        if (dirs.IsRead()) {
            // The view points into dirs.bytes, so it must not outlive this block.
            const std::string_view text(reinterpret_cast<const char*>(dirs.bytes.data()), dirs.bytes.size());
            if (auto folder = PicturesDirFromUserDirs(text, home)) return *folder;
        }
    }
    // Without HOME the result is relative and depends on the working directory.
    return home.empty() ? std::filesystem::path("Pictures") : home / "Pictures";
}

std::filesystem::path DesktopGallery::PicturesFolder() const {
    return picturesFolder_.empty() ? DefaultPicturesFolder() : picturesFolder_;
}

std::optional<std::filesystem::path> DesktopGallery::FileFor(const std::string& album,
                                                             const std::string& fileName) const {
    if (!IsPlainName(album) || !IsPlainName(fileName)) return std::nullopt;
    return PicturesFolder() / album / fileName;
}

bool DesktopGallery::Contains(const std::string& album, const std::string& fileName) const {
    const auto file = FileFor(album, fileName);
    std::error_code error;
    // The link itself is examined, not its target, so a dangling symbolic link counts as present.
    // A lookup that fails counts as absent.
    return file && std::filesystem::symlink_status(*file, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

void DesktopGallery::SaveImage(std::span<const std::uint8_t> png, const std::string& album,
                               const std::string& fileName, GallerySaveCallback done) {
    // Captures done by reference, which is fine because it runs only during this call. Each exit
    // below calls it once, and an empty callback is skipped.
    const auto report = [&done](bool success, const std::string& path) {
        if (done) done(success, path);
    };
    const auto file = FileFor(album, fileName);
    if (!file || png.empty() || Contains(album, fileName)) return report(false, {});
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    if (error) return report(false, {});
    // Write returns something that tests true on failure, so this branch is the error case.
    if (AtomicFile::Write(*file, png, FileAccess::Shared)) return report(false, {});
    report(true, file->string());
}

}  // namespace engine
