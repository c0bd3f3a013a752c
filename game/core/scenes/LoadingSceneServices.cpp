/*
 * Stores the loading scene's hooks and gives them harmless defaults during static initialisation.
 */
#include "game/core/scenes/LoadingSceneServices.h"

namespace LocalApplication {

std::function<void()> LoadingSceneServices::choiceFreeChara;
LoadingSceneServices::Guest LoadingSceneServices::mivi;
LoadingSceneServices::Guest LoadingSceneServices::garuno;
std::function<void()> LoadingSceneServices::clearIllustrationDetail;

namespace {

// Must stay below the four definitions: variables in one file are initialised in order, and Reset
// assigns to them.
const bool kDefaults = (LoadingSceneServices::Reset(), true);

}  // namespace

void LoadingSceneServices::Reset() {
    choiceFreeChara = [] {};
    mivi = {};
    garuno = {};
    clearIllustrationDetail = [] {};
}

}  // namespace LocalApplication
