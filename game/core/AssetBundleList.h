#pragma once
// The ten bundles, retrieved side by side at launch and kept for the run.
// Every lookup answers at once: before its bundle has arrived, when the
// bundle failed to load or for an id outside the ten it gives null, false
// or an empty list. Main thread only.
//
// Bundles stay loaded for the run, but a single asset can be unloaded
// (UnloadAsset): the bundle drops its decoded copy, which leaves memory
// once nobody else holds it, and a later lookup reads it again from the
// bundle's file.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/async/Task.h"
#include "game/core/AssetBundleId.h"

namespace LocalApplication {

class AssetBundleList {
public:
    // Starts the ten loads (CharaTexture first) and returns at once.
    static void Init();
    static bool IsLoading() { return loadingCount > 0; }
    static bool IsLoaded(AssetBundleId assetId) { return Bundle(assetId) != nullptr; }

    // The asset of that name and type; null when the bundle or such an
    // asset is missing.
    template <typename T>
    static std::shared_ptr<T> GetAsset(AssetBundleId assetId, const std::string& name) {
        const auto& bundle = Bundle(assetId);
        if (!bundle) return nullptr;
        if (auto asset = bundle->LoadAsset<T>(name)) return asset;
        std::weak_ptr<void>* held = UnloadedValue(assetId, name, typeid(T));
        if (!held) return nullptr;
        if (auto value = held->lock()) return std::static_pointer_cast<T>(value);
        for (const auto& asset : ReadAgain(assetId, name)) {
            if (auto value = asset->As<T>()) {
                *held = value;
                return value;
            }
        }
        return nullptr;
    }
    // The asset of that name of any type; null for an unloaded one (a bare
    // pointer could not keep it in memory).
    static const engine::Asset* GetAsset(AssetBundleId assetId, const std::string& name);
    // Unloaded assets count: the bundle still has them.
    static bool Contains(AssetBundleId assetId, const std::string& name);
    // Unloaded assets' names come last.
    static std::vector<std::string> GetAllAssetNames(AssetBundleId assetId);
    // The decoded assets (without the unloaded ones).
    static std::vector<std::shared_ptr<engine::Asset>> GetAllAssets(AssetBundleId assetId);
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllAssets(AssetBundleId assetId) {
        const auto& bundle = Bundle(assetId);
        return bundle ? bundle->LoadAllAssets<T>() : std::vector<std::shared_ptr<T>>{};
    }

    // Drops the bundle's decoded assets of that name; nothing for a bundle
    // that is not loaded or has no such asset.
    static void UnloadAsset(AssetBundleId assetId, const std::string& name);

    // Forgets every bundle; loads still running are ignored when they end
    // (tests, which start again with a fresh bundle folder).
    static void Unload();

private:
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;

    // Null for an id outside the ten.
    static const BundlePtr& Bundle(AssetBundleId assetId);
    static BundlePtr* Slot(AssetBundleId assetId);
    // Where the value of type of an unloaded asset is remembered while in
    // use; null when no asset of that name was unloaded.
    static std::weak_ptr<void>* UnloadedValue(AssetBundleId assetId, const std::string& name,
                                              const std::type_info& type);
    // The bundle's entries of that name decoded anew from its file; empty
    // when the file can no longer be read.
    static std::vector<std::shared_ptr<engine::Asset>> ReadAgain(AssetBundleId assetId, const std::string& name);
    static engine::Task<BundlePtr> LoadAssetBundleAsync(std::string bundleName);
    // Retrieves the bundle of assetId into its slot.
    static engine::Task<void> LoadAsync(AssetBundleId assetId, std::string bundleName);

    static inline int loadingCount = 0;
    // Bumped by Unload; a load started under an older value leaves the
    // state alone.
    static inline unsigned generation = 0;
    static inline BundlePtr charaTextureBundle;
    static inline BundlePtr gameDataBundle;
    static inline BundlePtr goodsTextureBundle;
    static inline BundlePtr materialBundle;
    static inline BundlePtr navMeshBundle;
    static inline BundlePtr prefabBundle;
    static inline BundlePtr soundBundle;
    static inline BundlePtr spriteAtlasBundle;
    static inline BundlePtr titleSeasonBundle;
    static inline BundlePtr wrappingTextureBundle;
    // Per bundle, the names of the unloaded assets, each with the values
    // read again since, by type and held weakly: in use they are found
    // again rather than read twice.
    using HeldValues = std::map<std::type_index, std::weak_ptr<void>>;
    static inline std::map<AssetBundleId, std::map<std::string, HeldValues>> unloaded;
};

}  // namespace LocalApplication
