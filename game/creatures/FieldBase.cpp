/*
 * Links a plot of the save with the creature object on it. On start the stored creature is made
 * before Init runs; later CharaTakeDown moves a carried one here, with the save deciding first and
 * chara following only on success.
 */
#include "game/creatures/FieldBase.h"

#include "engine/core/GameObject.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/creatures/NormalChara.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"

namespace LocalApplication {

void FieldBase::Start() {
    if (CharaHashPtr key = SaveDataManager::Instance()->GetFieldChara(fieldId())) InstantiateChara(key, false);
    Init();
}

bool FieldBase::CharaTakeDown(NormalChara* target) {
    if (!target || chara) return false;
    SaveDataManager& save = *SaveDataManager::Instance();
    const CharaHashPtr key = target->charaHash();
    // The save refuses a sown or occupied plot, and a gift on the favourite
    // space.
    if (!save.Replanting(key, target->fieldId(), fieldId(), true)) return false;
    // A visitor that gets a plot stops being the free visitor. This comes after the save has
    // accepted, so a refusal leaves the visitor as it was.
    const CharaHashPtr visitor = GardenScene::freeChara();
    if (visitor && key && *visitor == *key) GardenScene::RemoveFreeChara();
    chara = target;
    return true;
}

// Drops the reference alone: the object is not destroyed and the save is unchanged.
void FieldBase::RemoveChara() { chara = nullptr; }

NormalChara* FieldBase::MakeChara(const CharaHashPtr& key) {
    SaveDataManager& save = *SaveDataManager::Instance();
    if (!key || !save.GetCharaId(key)) {
        // A plot whose creature the save has lost is emptied, never shown.
        save.SetEmptyField(fieldId(), true);
        return nullptr;
    }
    engine::GameObject* go = Util::Instantiate(PrefabId::NormalChara, static_cast<engine::Transform*>(nullptr));
    NormalChara* made = go ? go->GetComponent<NormalChara>() : nullptr;
    if (!made) return nullptr;
    // Set before the callers run the creature's Init, which is given this place.
    chara = made;
    return made;
}

void FieldBase::InstantiateChara(const CharaHashPtr& key, bool isEntry) {
    if (NormalChara* made = MakeChara(key)) made->Init(key, this, isEntry);
}

void FieldBase::InstantiateChara(const CharaHashPtr& key, engine::TimeSpan elapsed) {
    if (NormalChara* made = MakeChara(key)) made->Init(key, this, elapsed);
}

}  // namespace LocalApplication
