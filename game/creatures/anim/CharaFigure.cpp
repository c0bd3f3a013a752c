/*
 * Reads named text assets into shared animation data and builds player objects from it. Load
 * fetches the asset on each call, but parses it only when the cache has no data from that same
 * asset. Create goes through Load, then gives the player the data and a function that finds its
 * textures by name.
 */
#include "game/creatures/anim/CharaFigure.h"

#include <map>
#include <set>

#include "engine/anim/AnimDataReader.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Log.h"
#include "game/core/AssetBundleId.h"
#include "game/core/AssetBundleList.h"
#include "game/core/ResourceManager.h"

namespace LocalApplication {

namespace {

struct CachedFigure {
    // The asset the figure was read from: a reloaded bundle reads it again.
    std::weak_ptr<engine::TextAsset> source;
    std::shared_ptr<const engine::AnimData> data;
};

std::map<std::string, CachedFigure>& Cache() {
    static std::map<std::string, CachedFigure> cache;
    return cache;
}

// The name alone is the key, so a figure first missing and later damaged is reported only as
// missing.
void LogOnce(const std::string& name, const std::string& what) {
    static std::set<std::string> logged;
    if (logged.insert(name).second) engine::Log::Warning("figure " + name + ": " + what);
}

}  // namespace

std::shared_ptr<const engine::AnimData> CharaFigure::Load(const std::string& name) {
    const auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::CharaTexture, name);
    if (!asset) {
        LogOnce(name, "missing");
        return nullptr;
    }
    CachedFigure& cached = Cache()[name];
    // Null data is not served from the cache, so a damaged figure is parsed again at each call.
    if (cached.data && cached.source.lock() == asset) return cached.data;
    const engine::AnimReadResult read = engine::AnimDataReader::Read(asset->text());
    if (!read.data) LogOnce(name, read.error);
    cached.source = asset;
    cached.data = read.data;
    return cached.data;
}

engine::GameObject* CharaFigure::Create(const std::string& name, engine::Transform* parent) {
    const std::shared_ptr<const engine::AnimData> data = Load(name);
    if (!data) return nullptr;
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->AddComponent<engine::AnimPlayer>()->SetData(data, [](const std::string& texture) {
        return std::static_pointer_cast<engine::Texture>(
            ResourceManager::GetTexture(AssetBundleId::CharaTexture, texture));
    });
    return root;
}

// Callers that hold data from Load keep it through their shared pointer, and names already logged
// stay silent.
void CharaFigure::Reset() { Cache().clear(); }

}  // namespace LocalApplication
