/*
 * Connects the menu, the title scene and the share services to ShowWeb by filling their function
 * slots, so they open a web page or ask whether one is showing through those slots; ShareServices
 * gets only the question.
 */
#include "game/share/ShowWebInstall.h"

#include <string>

#include "game/core/scenes/TitleSceneServices.h"
#include "game/garden/services/ShareServices.h"
#include "game/menu/MenuEnvironment.h"
#include "game/share/ShowWeb.h"

namespace ShowWebInstall {

using namespace LocalApplication;

void Install() {
    const auto show = [](const std::string& url) { ShowWeb::Show(url); };
    const auto showing = [] { return ShowWeb::IsShowing(); };
    MenuEnvironment::showWeb = show;
    MenuEnvironment::isWebShowing = showing;
    TitleSceneServices::showWeb = show;
    TitleSceneServices::isWebShowing = showing;
    ShareServices::isWebShowing = showing;
}

}  // namespace ShowWebInstall
