/*
 * Defines three replaceable hooks and gives them defaults that return nothing or do nothing, so
 * they can be called before being assigned.
 */
#include "game/garden/services/CareServices.h"

namespace LocalApplication {

std::function<std::shared_ptr<Save::CharaHash>()> CareServices::currentSurveyChara;
std::function<void()> CareServices::unsetCurrentSurveyChara;
std::function<std::vector<std::shared_ptr<engine::Sprite>>()> CareServices::mixPatternIcons;

void CareServices::Reset() {
    currentSurveyChara = [] { return std::shared_ptr<Save::CharaHash>(); };
    unsetCurrentSurveyChara = [] {};
    mixPatternIcons = [] { return std::vector<std::shared_ptr<engine::Sprite>>(); };
}

namespace {
// Runs Reset at static initialisation, and stands below the hooks because definitions in one
// source file are initialised in order.
const bool careDefaults = (CareServices::Reset(), true);
}

}  // namespace LocalApplication
