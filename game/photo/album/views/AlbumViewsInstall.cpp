/*
 * Registers PhotoContentPrefab::Create under the PhotoContent id, the id from which Album's grid
 * instantiates its cells.
 */
#include "game/photo/album/views/AlbumViewsInstall.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/core/PrefabId.h"
#include "game/photo/album/views/PhotoContentPrefab.h"

namespace LocalApplication {

void AlbumViewsInstall::Register() {
    engine::TemplateRegistry::Register(PrefabId::PhotoContent, &PhotoContentPrefab::Create);
}

}  // namespace LocalApplication
