#pragma once
// AppUtil: the options window (volumes, notifications, the display options,
// the language and the entry to the data transfer) and the row builders its
// windows share. Every setting is written the moment it changes.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {
class IOptionMenu;
}

namespace LocalApplication::AppUtil {

// The open options window, or null.
engine::RectTransform* optionWindow();

// Opens the options window, or closes it (with "se04_cancel") when it is
// open. menu may be null: the camera option then changes only the setting.
void OpenOptionWindow(IOptionMenu* menu);
// Plays the click sound and opens (closes) the window with the scene's menu
// button, when there is one; what a button binds to.
void OpenOptionWindow();
// The display options: camera, sowing guide and scroll guide.
engine::RectTransform* OpenDisplayOptionWindow(IOptionMenu* menu);

// "icon_on" / "icon_on_0" for the on button (isOffToggle false gives the
// off button's "icon_off" / "icon_off_0"), by whether it is selected.
std::string GetToggleSpriteName(bool isOffToggle, bool isOn);

// One row of an option window at the vertical anchor of the parent.
void CreateOptionLabel(float anchor, const std::string& text, bool localize, float width,
                       engine::Transform* parent);
void CreateOptionLabel(float anchor, const std::string& text, float width, engine::Transform* parent);
void CreateVolumeSlider(float anchor, float init, std::function<void(float)> callback, engine::Transform* parent);
// The on/off pair; the callback hears the on button's state, so picking
// off reports false.
void CreateOptionToggle(float anchor, bool init, std::function<void(bool)> callback, engine::Transform* parent);

// Every empty field of the save on the scene re-checks its sowing mark:
// fields tagged "Field" and the planter fields of goods tagged
// "GoodsPlace".
void CheckEmptyFieldMarks();

}  // namespace LocalApplication::AppUtil
