#pragma once
// A loaded bundle: its decoded assets by name. Names may repeat with
// different kinds; a typed lookup takes the first asset of that name that
// is of the asked type. Immutable once built, so it may be shared freely.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AssetBundle {
public:
    AssetBundle(std::string name, std::vector<std::shared_ptr<Asset>> assets);

    // Decodes every entry of a bundle file's bytes; null when the file is
    // damaged or any entry fails to decode (error says which).
    static std::shared_ptr<AssetBundle> Decode(std::string name, std::span<const std::uint8_t> bytes,
                                               std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string name,
                                                     std::string* error = nullptr);

    const std::string& name() const { return name_; }
    bool Contains(const std::string& assetName) const { return byName_.count(assetName) != 0; }
    // In stored order, each name once.
    std::vector<std::string> GetAllAssetNames() const;

    // The first asset of that name, any type; null when there is none.
    const Asset* LoadAsset(const std::string& assetName) const;
    template <typename T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) const {
        auto it = byName_.find(assetName);
        if (it == byName_.end()) return nullptr;
        for (std::size_t index : it->second) {
            if (auto value = assets_[index]->As<T>()) return value;
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<Asset>>& LoadAllAssets() const { return assets_; }
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& asset : assets_) {
            if (auto value = asset->As<T>()) found.push_back(std::move(value));
        }
        return found;
    }

private:
    std::string name_;
    std::vector<std::shared_ptr<Asset>> assets_;
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};

}  // namespace engine
