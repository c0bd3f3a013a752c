/*
 * Fills a registry with factory functions keyed by prefab id, and gives the singleton and
 * master-table code the functions through which they reach the bundles. What is handed over are
 * function pointers and lambdas without captures, so no object has to be kept alive for them. The
 * bundle lookups run when the lambdas are called, not during the set-up. Install includes
 * RegisterTemplates, so a caller needs one or the other, not both.
 */
#include "game/prefabs/AssetBundleSetup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "game/core/AssetBundleList.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SingletonTemplates.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/prefabs/BlackPanelPrefab.h"
#include "game/prefabs/DefaultAccordionPrefab.h"
#include "game/prefabs/DefaultButtonPrefab.h"
#include "game/prefabs/DefaultImagePrefab.h"
#include "game/prefabs/DefaultInputFieldPrefab.h"
#include "game/prefabs/DefaultLayoutGroupPrefab.h"
#include "game/prefabs/DefaultRawImagePrefab.h"
#include "game/prefabs/DefaultScrollViewPrefab.h"
#include "game/prefabs/DefaultSliderPrefab.h"
#include "game/prefabs/DefaultTextPrefab.h"
#include "game/prefabs/DefaultTogglePrefab.h"
#include "game/prefabs/EmptyUiPrefab.h"
#include "game/prefabs/LanguageContentPrefab.h"
#include "game/prefabs/MainCanvasPrefab.h"
#include "game/prefabs/OffscreenCameraPrefab.h"
#include "game/prefabs/OffscreenCanvasPrefab.h"
#include "game/prefabs/UnmaskPrefab.h"

namespace LocalApplication {

// Pairs each id with a function that builds the template under a given parent. A new template
// needs its own line here as well as its id.
void AssetBundleSetup::RegisterTemplates() {
    engine::TemplateRegistry::Register(PrefabId::MainCanvas, &MainCanvasPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::OffscreenCanvas, &OffscreenCanvasPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::OffscreenCamera, &OffscreenCameraPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::LanguageContent, &LanguageContentPrefab::Create);
    // The UI builders' defaults.
    engine::TemplateRegistry::Register(PrefabId::EmptyUi, &EmptyUiPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::DefaultImage, &DefaultImagePrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::DefaultRawImage, &DefaultRawImagePrefab::Create);
    // One prefab class serves two ids: the localizable and the non-localizable text differ only in
    // the factory function registered.
    engine::TemplateRegistry::Register(PrefabId::DefaultText, &DefaultTextPrefab::CreateLocalizable);
    engine::TemplateRegistry::Register(PrefabId::DefaultNonLocalizableText, &DefaultTextPrefab::CreateNonLocalizable);
    engine::TemplateRegistry::Register(PrefabId::DefaultButton, &DefaultButtonPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::DefaultToggle, &DefaultTogglePrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::DefaultSlider, &DefaultSliderPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::DefaultInputField, &DefaultInputFieldPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::DefaultLayoutGroup, &DefaultLayoutGroupPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::DefaultAccordion, &DefaultAccordionPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::Unmask, &UnmaskPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::DefaultScrollView, &DefaultScrollViewPrefab::Create);
    engine::TemplateRegistry::Register(PrefabId::BlackPanel, &BlackPanelPrefab::Create);
}

// Registers the factories first, then sets the two lookups.
void AssetBundleSetup::Install() {
    RegisterTemplates();
    SingletonTemplates::SetLookup([](const std::string& name) { return ResourceManager::GetPrefab(name); });
    // A missing asset gives nullopt, while an asset that exists but is empty gives an empty
    // vector, so callers can tell the two apart. The bytes are returned by value, which leaves the
    // caller with its own vector.
    MasterAssetSource::SetAssetSource([](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::GameData, std::string(name));
        if (!asset) return std::nullopt;
        return asset->bytes();
    });
}

}  // namespace LocalApplication
