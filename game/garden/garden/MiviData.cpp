/*
 * Supplies Mivi's spots and coat to the shared guest logic, reading the layout anew on each call
 * and loading a coat when it is first asked for.
 */
#include "game/garden/garden/MiviData.h"

#include "game/core/AssetBundleId.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilRandom.h"

namespace LocalApplication {

MiviData MiviData::Mivi;

std::string MiviData::prefabId() const { return PrefabId::Mivi; }

std::shared_ptr<engine::Texture2D> MiviData::texture() {
    // A reference, so the load below fills the static slot itself; a null result is tried again
    // next time.
    auto& cached = isShiromivi ? shiromiviTexture : mikeTexture;
    if (!cached) cached = ResourceManager::GetTexture(AssetBundleId::CharaTexture, isShiromivi ? kShiromiviTexture : kMikeTexture);
    return cached;
}

const std::vector<GuestPosition>* MiviData::positionList() const {
    const BackgroundItem* layout = currentLayout ? currentLayout() : nullptr;
    return layout ? &layout->MiviPositions() : nullptr;
}

bool MiviData::Generate() {
    if (!GuestData::Generate()) return false;
    isShiromivi = Util::RandomTrue();
    return true;
}

}  // namespace LocalApplication
