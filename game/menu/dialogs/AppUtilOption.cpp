#include "game/menu/dialogs/AppUtilOption.h"

#include "game/menu/dialogs/IOptionMenu.h"

namespace LocalApplication::AppUtil {

engine::RectTransform* optionWindow() { return nullptr; }
void OpenOptionWindow(IOptionMenu*) {}
void OpenOptionWindow() {}
engine::RectTransform* OpenDisplayOptionWindow(IOptionMenu*) { return nullptr; }

std::string GetToggleSpriteName(bool isOffToggle, bool isOn) {
    if (isOffToggle) return isOn ? "icon_on" : "icon_on_0";
    return isOn ? "icon_off" : "icon_off_0";
}

void CreateOptionLabel(float, const std::string&, bool, float, engine::Transform*) {}
void CreateOptionLabel(float, const std::string&, float, engine::Transform*) {}
void CreateVolumeSlider(float, float, std::function<void(float)>, engine::Transform*) {}
void CreateOptionToggle(float, bool, std::function<void(bool)>, engine::Transform*) {}
void CheckEmptyFieldMarks() {}

}  // namespace LocalApplication::AppUtil
