/*
 * Holds the care hooks and fills each with a stand-by that does nothing, so callers can call one
 * without testing it first; an empty std::function would throw.
 */
#include "game/creatures/hooks/CareHooks.h"

namespace LocalApplication {

std::function<void(std::shared_ptr<Save::CharaHash>)> CareHooks::openCare;
std::function<void(engine::GameObject*)> CareHooks::createDetail;
std::function<void(const IIllustrationOds*)> CareHooks::openIllustrationEntry;
std::function<void(int)> CareHooks::openIllustrationTab;
std::function<void()> CareHooks::showRollbackDialog;
std::function<std::shared_ptr<engine::Texture2D>(int)> CareHooks::mixTexture;

void CareHooks::Reset() {
    openCare = [](std::shared_ptr<Save::CharaHash>) {};
    createDetail = [](engine::GameObject*) {};
    openIllustrationEntry = [](const IIllustrationOds*) {};
    openIllustrationTab = [](int) {};
    showRollbackDialog = [] {};
    mixTexture = [](int) { return std::shared_ptr<engine::Texture2D>(); };
}

namespace {
// Runs Reset during static initialisation. It must stay below the hook definitions, which are
// constructed in the order they are written here.
const bool careHookDefaults = (CareHooks::Reset(), true);
}

}  // namespace LocalApplication
