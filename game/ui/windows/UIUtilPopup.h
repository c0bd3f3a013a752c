#pragma once
// UIUtil: popup windows on a modal panel and their title bars. A popup is
// the panel, the window image on the panel's content object and, when
// asked, a close button at the bottom of the window; the functions return
// the window, into which the caller puts the content. A click outside the
// window, the close button or the back key closes the popup.
//
// Create... popups appear and go at once. Open... popups grow from nothing
// in 0.2 s and shrink away in 0.2 s, ignoring close requests meanwhile;
// the back key removes them at once.
//
// Forms without an image name use "window_common" and take one more flag
// before showClose, which changes nothing.
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LocalizationHash.h"

namespace LocalApplication::UIUtil {

inline constexpr const char* kPopupWindowSprite = "window_common";
inline constexpr const char* kTitleSprite = "window_white";
inline constexpr const char* kCloseSprite = "close";

engine::RectTransform* CreatePopupWindow(const std::string& imagePath, engine::Vector2 pos, engine::Vector2 size,
                                         bool showClose);
engine::RectTransform* CreatePopupWindow(const std::string& imagePath, float x, float y, float width, float height,
                                         bool showClose);
// The rectangle's centre is the position.
engine::RectTransform* CreatePopupWindow(const std::string& imagePath, engine::Rect rect, bool showClose);
engine::RectTransform* CreatePopupWindow(const std::string& imagePath, engine::Vector2 size, bool showClose);
engine::RectTransform* CreatePopupWindow(const std::string& imagePath, float width, float height, bool showClose);
engine::RectTransform* CreatePopupWindow(engine::Vector2 pos, engine::Vector2 size, bool flag, bool showClose);
engine::RectTransform* CreatePopupWindow(engine::Rect rect, bool flag, bool showClose);
engine::RectTransform* CreatePopupWindow(float x, float y, float width, float height, bool flag, bool showClose);
engine::RectTransform* CreatePopupWindow(engine::Vector2 size, bool flag, bool showClose);
engine::RectTransform* CreatePopupWindow(float width, float height, bool flag, bool showClose);

engine::RectTransform* OpenPopupWindow(const std::string& imageId, engine::Vector2 pos, engine::Vector2 size,
                                       bool showClose);
engine::RectTransform* OpenPopupWindow(const std::string& imageId, engine::Vector2 size, bool showClose);
engine::RectTransform* OpenPopupWindow(const std::string& imageId, float x, float y, float width, float height,
                                       bool showClose);
engine::RectTransform* OpenPopupWindow(const std::string& imageId, float width, float height, bool showClose);
engine::RectTransform* OpenPopupWindow(engine::Vector2 pos, engine::Vector2 size, bool flag, bool showClose);
engine::RectTransform* OpenPopupWindow(engine::Vector2 size, bool flag, bool showClose);
engine::RectTransform* OpenPopupWindow(float x, float y, float width, float height, bool flag, bool showClose);
engine::RectTransform* OpenPopupWindow(float width, float height, bool flag, bool showClose);

// A title bar of that sprite across the top of the window, (width, 50) at
// (0, y) from the window's top centre, with the title in the text colour.
engine::RectTransform* CreateWindowTitle(const std::string& imageId, const std::string& title, float width, float y,
                                         engine::RectTransform* window);
engine::RectTransform* CreateWindowTitle(const std::string& imageId, const LocalizationHash& title, float width,
                                         float y, engine::RectTransform* window);
engine::RectTransform* CreateWindowTitle(const std::string& title, float width, float y,
                                         engine::RectTransform* window);
engine::RectTransform* CreateWindowTitle(const LocalizationHash& title, float width, float y,
                                         engine::RectTransform* window);

}  // namespace LocalApplication::UIUtil
