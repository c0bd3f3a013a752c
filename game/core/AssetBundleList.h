#pragma once
// The ten bundles, retrieved side by side at launch and kept for the run.
// Every lookup answers at once: before its bundle has arrived, when the
// bundle failed to load or for an id outside the ten it gives null, false
// or an empty list. Main thread only.
#include <memory>
#include <string>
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
        return bundle ? bundle->LoadAsset<T>(name) : nullptr;
    }
    // The asset of that name of any type.
    static const engine::Asset* GetAsset(AssetBundleId assetId, const std::string& name);
    static bool Contains(AssetBundleId assetId, const std::string& name);
    static std::vector<std::string> GetAllAssetNames(AssetBundleId assetId);
    static std::vector<std::shared_ptr<engine::Asset>> GetAllAssets(AssetBundleId assetId);
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllAssets(AssetBundleId assetId) {
        const auto& bundle = Bundle(assetId);
        return bundle ? bundle->LoadAllAssets<T>() : std::vector<std::shared_ptr<T>>{};
    }

    // Forgets every bundle; loads still running are ignored when they end
    // (tests, which start again with a fresh bundle folder).
    static void Unload();

private:
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;

    // Null for an id outside the ten.
    static const BundlePtr& Bundle(AssetBundleId assetId);
    static BundlePtr* Slot(AssetBundleId assetId);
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
};

}  // namespace LocalApplication
