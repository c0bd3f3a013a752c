/*
 * Makes the arrangement scene builder and the select content prefab known to the game through one
 * call, builder first.
 */
#include "game/photo/arrangement/ArrangementInstall.h"

#include "game/photo/arrangement/ArrangementSceneBuilder.h"
#include "game/photo/arrangement/HedgehogSelectContentPrefab.h"

namespace ArrangementInstall {

void Install() {
    LocalApplication::ArrangementSceneBuilder::Register();
    LocalApplication::HedgehogSelectContentPrefab::Register();
}

}  // namespace ArrangementInstall
