#pragma once
// The resources built into the app: loose files of the "resources" folder
// in the app's data folder (beside the asset bundles), found by a path
// relative to it ("Font/Rounded.ttf"). A caller that names the extensions
// it accepts may leave the extension out of the path. A path that is
// absolute or climbs out of the folder finds nothing; so does a file larger
// than kMaxBytes. Nothing here fails: missing means empty.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace LocalApplication {

class BuiltinResources {
public:
    static constexpr const char* kFolderName = "resources";
    static constexpr std::uintmax_t kMaxBytes = 256u * 1024u * 1024u;

    static std::filesystem::path Folder();
    // Another folder (tests, a moved install); empty goes back to the default.
    static void SetFolder(std::filesystem::path folder);

    // The file at path, else at path with the first of extensions that
    // names a file; empty when there is none.
    static std::filesystem::path Find(std::string_view path, std::initializer_list<std::string_view> extensions = {});
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path,
                                                              std::initializer_list<std::string_view> extensions = {});
};

}  // namespace LocalApplication
