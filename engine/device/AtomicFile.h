#pragma once
// The one way the program replaces a data file: the new bytes go to
// "<file>.tmp" in the same folder, written whole (interrupted and short
// writes resumed) and synced to disk, then renamed over the file, and the
// folder is synced so the rename itself lasts. A kill at any moment leaves
// either the old file or the new one whole, never a mix and never neither.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

namespace engine {

enum class FileAccess {
    Private,  // the player's own data: read and written by the owner only (0600)
    Shared,   // readable by others (0644, less the umask)
};

class AtomicFile {
public:
    // An empty error when the file now holds bytes; otherwise the old file
    // is as it was and the temporary file is gone.
    static std::error_code Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                                 FileAccess access = FileAccess::Private);
    static std::error_code Write(const std::filesystem::path& file, std::string_view bytes,
                                 FileAccess access = FileAccess::Private);

    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
    // Makes renames and removals inside folder last; best effort, as some
    // file systems cannot sync a folder.
    static std::error_code SyncFolder(const std::filesystem::path& folder);
};

}  // namespace engine
