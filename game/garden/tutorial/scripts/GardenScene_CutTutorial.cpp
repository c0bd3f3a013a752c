// The opening lesson's cutting step.
#include "game/garden/garden/GardenScene.h"
#include "game/garden/tutorial/TutorialGuide.h"

namespace LocalApplication {

// Not taught yet: the bloomed creatures stay, and the player cuts them with
// the ordinary menu; the next garden start asks the save again.
engine::Task<void> GardenScene::CutTutorial() { co_return; }

}  // namespace LocalApplication
