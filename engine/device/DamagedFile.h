#pragma once
// Keeping a file that could not be used: before anything new takes its
// place, it is renamed to "<file>.damaged-<yyyyMMdd-HHmmss>" (device local
// time), with "-1", "-2", ... added while that name is taken, so an earlier
// copy is never replaced. Each move, or failure to move, is raised as a
// storage alert.
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

class DamagedFile {
public:
    // Renames file aside; reason says what was wrong with it ("cannot be
    // read: ...", "is damaged") for the alert. The copy's path, or nothing
    // with error set (no_such_file_or_directory when there was no file).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view reason,
                                                          std::error_code& error);
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view reason);

    // The name a copy made now would get, before any counter.
    static std::filesystem::path CopyName(const std::filesystem::path& file);
};

}  // namespace engine
