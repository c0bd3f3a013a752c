/*
 * Keeps the one current source of asset bytes and a generation number that tells loaders when it
 * was replaced. GetAsset hands each request to that source, which is a folder reader until another
 * is set.
 */
#include "game/data/master/MasterAssetSource.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace LocalApplication {
namespace {

MasterAssetSource::Source& CurrentSource() {
    // Built on first use, so it is ready even when a table is read during static initialization.
    static MasterAssetSource::Source source = MasterAssetSource::FolderSource(MasterAssetSource::DefaultFolder());
    return source;
}

unsigned& CurrentGeneration() {
    static unsigned generation = 1;
    return generation;
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

void MasterAssetSource::SetAssetSource(Source source) {
    CurrentSource() = std::move(source);
    // Loaded tables are not touched here; loaders notice the change by comparing this number with
    // the one they kept.
    ++CurrentGeneration();
}

void MasterAssetSource::ResetAssetSource() { SetAssetSource(FolderSource(DefaultFolder())); }

std::optional<std::vector<std::uint8_t>> MasterAssetSource::GetAsset(std::string_view name) {
    const auto& source = CurrentSource();
    // Calling an empty std::function would throw, so an empty source counts as having no assets.
    if (!source) return std::nullopt;
    return source(name);
}

unsigned MasterAssetSource::Generation() { return CurrentGeneration(); }

std::string MasterAssetSource::DefaultFolder() {
#ifdef POMELIN_GAMEDATA_DIR
    return POMELIN_GAMEDATA_DIR;
#else
    return "assets/gamedata";
#endif
}

MasterAssetSource::Source MasterAssetSource::FolderSource(std::string folder) {
    // The closure owns its copy of the folder, as it outlives this call.
    return [folder = std::move(folder)](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        // Asset names are plain names; nothing may step out of the folder.
        if (!IsPlainName(name)) return std::nullopt;
        std::ifstream in(std::filesystem::path(folder) / std::string(name), std::ios::binary);
        // A file that cannot be opened gives nullopt, while an empty one gives an empty vector.
        if (!in) return std::nullopt;
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
}

}  // namespace LocalApplication
