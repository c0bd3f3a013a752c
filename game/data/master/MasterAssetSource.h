#pragma once
// Where the table assets' bytes come from. The game-data bundle plugs itself
// in here; until then (and in tests) the assets are read from the folder the
// table compiler writes at build time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalApplication {

class MasterAssetSource {
public:
    using Source = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

    // Replacing the source drops every table loaded so far: the next access
    // loads again from the new source.
    static void SetAssetSource(Source source);
    // Back to the built folder.
    static void ResetAssetSource();
    // The asset's bytes, or nullopt when the source does not have it.
    static std::optional<std::vector<std::uint8_t>> GetAsset(std::string_view name);
    // Bumped by every SetAssetSource; loaders keep the value they loaded at.
    static unsigned Generation();

    static std::string DefaultFolder();
    static Source FolderSource(std::string folder);
};

}  // namespace LocalApplication
