#include "game/prefabs/AssetBundleSetup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "game/core/AssetBundleList.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SingletonTemplates.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/prefabs/LanguageContentPrefab.h"
#include "game/prefabs/MainCanvasPrefab.h"
#include "game/prefabs/OffscreenCameraPrefab.h"
#include "game/prefabs/OffscreenCanvasPrefab.h"

namespace LocalApplication {

void AssetBundleSetup::RegisterTemplates() {
    engine::TemplateRegistry::Register(PrefabId::MainCanvas, &MainCanvasPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::OffscreenCanvas, &OffscreenCanvasPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::OffscreenCamera, &OffscreenCameraPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::LanguageContent, &LanguageContentPrefab::Create);
}

void AssetBundleSetup::Install() {
    RegisterTemplates();
    SingletonTemplates::SetLookup([](const std::string& name) { return ResourceManager::GetPrefab(name); });
    MasterAssetSource::SetAssetSource([](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::GameData, std::string(name));
        if (!asset) return std::nullopt;
        return asset->bytes();
    });
}

}  // namespace LocalApplication
