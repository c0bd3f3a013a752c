/*
 * Owns the game's NCMBSaveLoad: built on the first saveLoad call, replaced by UseDataStore and
 * released with the object. Running finds the object by name and reads the pointer directly, so it
 * returns null until something has asked for the component.
 */
#include "game/share/transfer/window/NCMBSettings.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/PrefabId.h"

namespace LocalApplication {

using NCMBVK::DataTransfer::NCMBSaveLoad;

NCMBSaveLoad* NCMBSettings::saveLoad() {
    if (!saveLoad_) UseDataStore(nullptr);
    return saveLoad_.get();
}

void NCMBSettings::UseDataStore(std::shared_ptr<engine::backend::IDataStore> store) {
    // Released first so that two components never exist side by side; the assignment alone would
    // build the new one before dropping the old.
    saveLoad_.reset();
    saveLoad_ = std::make_unique<NCMBSaveLoad>(std::move(store));
    saveLoad_->ConfigureForGame();
}

NCMBSaveLoad* NCMBSettings::Running() {
    engine::GameObject* found = engine::GameObject::Find(kName);
    auto* settings = found ? found->GetComponent<NCMBSettings>() : nullptr;
    return settings ? settings->saveLoad_.get() : nullptr;
}

void NCMBSettings::OnDestroy() { saveLoad_.reset(); }

engine::GameObject* NCMBSettingsPrefab::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(NCMBSettings::kName, parent);
    root->AddComponent<NCMBSettings>();
    return root;
}

void NCMBSettingsPrefab::Register() {
    engine::TemplateRegistry::Register(PrefabId::NCMBSettings, &NCMBSettingsPrefab::Create);
}

}  // namespace LocalApplication
