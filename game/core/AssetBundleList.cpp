/*
 * Loads the bundles with coroutines and answers lookups from one static slot per bundle. Init
 * starts a LoadAsync for each table entry; this waits for LoadAssetBundleAsync and then fills the
 * slot. Unloading a single asset swaps the slot's bundle for one without it and notes the name in
 * unloaded, from where the typed GetAsset finds it again through UnloadedValue and ReadAgain. The
 * generation counter separates loads begun before an Unload from later ones.
 */
#include "game/core/AssetBundleList.h"

#include <functional>
#include <utility>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/BundleArchive.h"
#include "engine/async/WaitUntil.h"
#include "game/core/FileUtil.h"

namespace LocalApplication {
namespace {

struct BundleName {
    AssetBundleId id;
    const char* name;
};

// In the order the loads start.
constexpr BundleName kBundles[] = {
    {AssetBundleId::CharaTexture, "charatexture"}, {AssetBundleId::GameData, "gamedata"},
    {AssetBundleId::GoodsTexture, "goodstexture"}, {AssetBundleId::Material, "material"},
    {AssetBundleId::NavMesh, "navmesh"},           {AssetBundleId::Prefab, "prefab"},
    {AssetBundleId::Sound, "sound"},               {AssetBundleId::SpriteAtlas, "spriteatlas"},
    {AssetBundleId::TitleSeason, "titleseason"},   {AssetBundleId::WrappingTexture, "wrappingtexture"},
};

}  // namespace

void AssetBundleList::Init() {
    loadingCount = 0;
    // Nobody awaits these tasks; progress shows only in loadingCount and in the slots.
    for (const auto& bundle : kBundles) LoadAsync(bundle.id, bundle.name).Forget();
}

void AssetBundleList::Unload() {
    // Makes running loads stale: they will neither lower the count nor fill a slot, which is why
    // the count can be set to zero here while they are still under way.
    ++generation;
    loadingCount = 0;
    for (const auto& bundle : kBundles) Slot(bundle.id)->reset();
    unloaded.clear();
}

// Takes the name by value because the coroutine outlives the call; a reference to the caller's
// string would dangle after the first suspension. Returns null for a failed load instead of
// throwing.
engine::Task<AssetBundleList::BundlePtr> AssetBundleList::LoadAssetBundleAsync(std::string bundleName) {
    const unsigned startedIn = generation;
    ++loadingCount;
    BundlePtr result;
    try {
        auto request = engine::AssetDelivery::LoadBundleAsync(bundleName);
        if (request) {
            // The worker only raises the done flag; the bundle is taken
            // over here, on a pass of the main loop, even when the worker
            // was done before the wait began (never inside Init).
            // Named, not a temporary of the co_await expression: GCC
            // destroys such temporaries twice.
            std::function<bool()> arrived = [request] { return request->isDone(); };
            engine::Task<void> wait = engine::WaitUntil(std::move(arrived));
            co_await wait;
            result = request->assetBundle();
        }
    } catch (...) {
        // A failed retrieval (cancellation included) leaves the bundle
        // missing, silently.
        result = nullptr;
    }
    // A load from before an Unload was already dropped from the count. Lowering it again would
    // give -1, or after a new Init make IsLoading turn false while one load is still running.
    if (startedIn == generation) --loadingCount;
    co_return result;
}

engine::Task<void> AssetBundleList::LoadAsync(AssetBundleId assetId, std::string bundleName) {
    const unsigned startedIn = generation;
    BundlePtr bundle = co_await LoadAssetBundleAsync(std::move(bundleName));
    // Without this test a late bundle from before Unload could overwrite the one loaded since.
    if (startedIn != generation) co_return;
    if (BundlePtr* slot = Slot(assetId)) *slot = std::move(bundle);
    // The bundle just stored has its full set of assets, so names noted as unloaded for an earlier
    // one no longer apply.
    unloaded.erase(assetId);
}

// The one place that ties an id to its static member. A value cast from outside the enum matches
// no case and reaches the null at the end.
AssetBundleList::BundlePtr* AssetBundleList::Slot(AssetBundleId assetId) {
    switch (assetId) {
        case AssetBundleId::CharaTexture: return &charaTextureBundle;
        case AssetBundleId::GameData: return &gameDataBundle;
        case AssetBundleId::GoodsTexture: return &goodsTextureBundle;
        case AssetBundleId::Material: return &materialBundle;
        case AssetBundleId::NavMesh: return &navMeshBundle;
        case AssetBundleId::Prefab: return &prefabBundle;
        case AssetBundleId::Sound: return &soundBundle;
        case AssetBundleId::SpriteAtlas: return &spriteAtlasBundle;
        case AssetBundleId::TitleSeason: return &titleSeasonBundle;
        case AssetBundleId::WrappingTexture: return &wrappingTextureBundle;
    }
    return nullptr;
}

const AssetBundleList::BundlePtr& AssetBundleList::Bundle(AssetBundleId assetId) {
    // An empty pointer with static lifetime, so that an unknown id can also be answered with a
    // reference.
    static const BundlePtr none;
    const BundlePtr* slot = Slot(assetId);
    return slot ? *slot : none;
}

const engine::Asset* AssetBundleList::GetAsset(AssetBundleId assetId, const std::string& name) {
    const auto& bundle = Bundle(assetId);
    return bundle ? bundle->LoadAsset(name) : nullptr;
}

bool AssetBundleList::Contains(AssetBundleId assetId, const std::string& name) {
    const auto& bundle = Bundle(assetId);
    // Both places have to be asked, since UnloadAsset really takes the asset out of the bundle
    // object.
    return bundle && (bundle->Contains(name) || unloaded[assetId].count(name) != 0);
}

std::vector<std::string> AssetBundleList::GetAllAssetNames(AssetBundleId assetId) {
    const auto& bundle = Bundle(assetId);
    if (!bundle) return {};
    std::vector<std::string> names = bundle->GetAllAssetNames();
    for (const auto& [name, values] : unloaded[assetId]) names.push_back(name);
    return names;
}

std::vector<std::shared_ptr<engine::Asset>> AssetBundleList::GetAllAssets(AssetBundleId assetId) {
    const auto& bundle = Bundle(assetId);
    return bundle ? bundle->LoadAllAssets() : std::vector<std::shared_ptr<engine::Asset>>{};
}

// Rebuilds the bundle without the named assets, whatever their type. A second call for the same
// name returns early, as the new bundle no longer contains it, and so leaves the remembered values
// alone.
void AssetBundleList::UnloadAsset(AssetBundleId assetId, const std::string& name) {
    BundlePtr* slot = Slot(assetId);
    if (!slot || !*slot || !(*slot)->Contains(name)) return;
    std::vector<std::shared_ptr<engine::Asset>> kept;
    for (const auto& asset : (*slot)->LoadAllAssets()) {
        if (asset->name() != name) kept.push_back(asset);
    }
    // Bundles are immutable and shared: the slot takes a new one without them.
    *slot = std::make_shared<engine::AssetBundle>((*slot)->name(), std::move(kept));
    // The index operator alone creates the entry; an empty set of values marks the name as
    // unloaded and not yet read again.
    unloaded[assetId][name];
}

std::weak_ptr<void>* AssetBundleList::UnloadedValue(AssetBundleId assetId, const std::string& name,
                                                    const std::type_info& type) {
    auto& byName = unloaded[assetId];
    // Uses find, because the index operator would mark a name as unloaded just by asking for it.
    // For the type, an empty entry is created on purpose: the caller gets a pointer to it and
    // stores the value there after reading.
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second[std::type_index(type)];
}

std::vector<std::shared_ptr<engine::Asset>> AssetBundleList::ReadAgain(AssetBundleId assetId,
                                                                      const std::string& name) {
    const BundlePtr& bundle = Bundle(assetId);
    if (!bundle) return {};
    // The slot's bundle no longer has the asset, but its name still leads to the file, which has
    // all entries.
    const auto bytes = FileUtil::Read(engine::AssetDelivery::BundlePath(bundle->name()).string());
    const auto entries = bytes ? engine::BundleArchive::Read(*bytes) : std::nullopt;
    std::vector<std::shared_ptr<engine::Asset>> assets;
    if (!entries) return assets;
    for (const auto& entry : *entries) {
        // Several entries can share a name with different types, so all that decode are returned
        // and the caller picks by type.
        if (entry.name != name) continue;
        if (auto asset = engine::AssetDecoders::Decode(entry)) assets.push_back(std::move(asset));
    }
    return assets;
}

}  // namespace LocalApplication
