#include "game/care/install/CareInstall.h"

#include "game/care/mix/MixSamplePrefab.h"
#include "game/care/mix/MixSceneBuilder.h"

namespace LocalApplication {

void CareInstall::Install() {
    MixSceneBuilder::Register();
    MixSamplePrefab::Register();
}

}  // namespace LocalApplication
