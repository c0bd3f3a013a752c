/*
 * Plugs the gift code into the rest of the game: it registers the template for the present box's
 * cells and fills the hooks through which the garden, the menu and the dialogs open the box, check
 * a gift link or show a preview.
 */
#include "game/share/gift/GiftInstall.h"

#include "engine/assets/TemplateRegistry.h"
#include "game/core/PrefabId.h"
#include "game/garden/services/ShareServices.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/share/gift/PresentBox.h"
#include "game/share/gift/PresentChecker.h"
#include "game/share/gift/PresentContentPrefab.h"
#include "game/share/gift/preview/PresentPreview.h"

namespace GiftInstall {

using namespace LocalApplication;

void Install() {
    engine::TemplateRegistry::Register(PrefabId::PresentContent, &PresentContentPrefab::Create);
    ShareServices::openPresentBox = [] { PresentBox::OpenBox(); };
    ShareServices::checkGiftUrl = [](const std::string& url) { return PresentChecker::CheckUrl(url); };
    ShareServices::hasGiftChecker = [] { return true; };
    // One function serves both preview hooks, so the menu and the dialogs open the same preview.
    const auto showChara = [](std::shared_ptr<Save::PresentData> present) {
        PresentPreview::ShowChara(std::move(present));
    };
    MenuEnvironment::showPresentPreview = showChara;
    DialogHooks::showPresentPreview = showChara;
}

}  // namespace GiftInstall
