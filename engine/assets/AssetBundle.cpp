/*
 * Builds an immutable bundle from file bytes. LoadFromFile reads the whole file and hands it to
 * Decode, which splits it into entries, decodes each and passes the assets to the constructor. The
 * constructor indexes them by name, and the lookups go through that index.
 */
#include "engine/assets/AssetBundle.h"

#include <fstream>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/BundleArchive.h"

namespace engine {

AssetBundle::AssetBundle(std::string name, std::vector<std::shared_ptr<Asset>> assets)
    : name_(std::move(name)), assets_(std::move(assets)) {
    // Indices are appended in stored order, so front() is the first asset of a name. Each pointer
    // is dereferenced here, so none may be null.
    for (std::size_t i = 0; i < assets_.size(); ++i) byName_[assets_[i]->name()].push_back(i);
}

std::shared_ptr<AssetBundle> AssetBundle::Decode(std::string name, std::span<const std::uint8_t> bytes,
                                                 std::string* error) {
    auto entries = BundleArchive::Read(bytes, error);
    if (!entries) return nullptr;
    std::vector<std::shared_ptr<Asset>> assets;
    assets.reserve(entries->size());
    for (const auto& entry : *entries) {
        auto asset = AssetDecoders::Decode(entry);
        // One bad entry fails the whole bundle; this also keeps null assets out of the
        // constructor.
        if (!asset) {
            if (error) *error = "asset \"" + entry.name + "\" (" + entry.type + ") does not decode";
            return nullptr;
        }
        assets.push_back(std::move(asset));
    }
    return std::make_shared<AssetBundle>(std::move(name), std::move(assets));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, std::string name,
                                                       std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + file.string();
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(in.tellg());
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        if (error) *error = "cannot read " + file.string();
        return nullptr;
    }
    return Decode(std::move(name), bytes, error);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& asset : assets_) {
        const auto& indices = byName_.at(asset->name());
        // Lists a name just at its first asset. For names a, b, a the indices of a are {0, 2}, so
        // the asset at 2 is not the one at 0 and is skipped.
        if (assets_[indices.front()] == asset) names.push_back(asset->name());
    }
    return names;
}

const Asset* AssetBundle::LoadAsset(const std::string& assetName) const {
    auto it = byName_.find(assetName);
    return it == byName_.end() ? nullptr : assets_[it->second.front()].get();
}

}  // namespace engine
