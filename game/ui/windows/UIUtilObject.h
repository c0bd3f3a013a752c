#pragma once
// UIUtil: empty UI objects to hold other pieces, a button's label, and the
// size and position of an object's rectangle. The setters do nothing on an
// object without a rectangle transform; the getters give -1 for it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"

namespace LocalApplication::UIUtil {

// From "EmptyUi", under the parent (the default UI root when none), at pos.
// An empty name keeps the template's.
engine::GameObject* CreateEmpty(const std::string& name, engine::Vector2 pos, engine::Transform* parent);
engine::GameObject* CreateEmpty(const std::string& name, float x, float y, engine::Transform* parent);
engine::GameObject* CreateEmpty(engine::Vector2 pos, engine::Transform* parent);
engine::GameObject* CreateEmpty(float x, float y, engine::Transform* parent);
engine::GameObject* CreateEmpty(const std::string& name, engine::Transform* parent);
engine::GameObject* CreateEmpty(engine::Transform* parent = nullptr);

// The first text on or below the button; nothing when it has none.
void SetButtonText(engine::Button* button, const std::string& text);

void SetUiWidth(engine::GameObject* go, float width);
void SetUiWidth(engine::Component* c, float width);
void SetUiHeight(engine::GameObject* go, float height);
void SetUiHeight(engine::Component* c, float height);
void SetUiSize(engine::GameObject* go, float width, float height);
void SetUiSize(engine::Component* c, float width, float height);
// to takes from's size; nothing unless both have rectangles.
void SetUiSize(engine::GameObject* to, engine::GameObject* from);
void SetUiSize(engine::Component* to, engine::Component* from);
// Local position (x, y, 0).
void SetUiLocalPosition(engine::Component* c, float x, float y);
// Local position (x, the object's world y, 0).
void SetUiLocalPositionX(engine::Component* c, float x);
// Local position (the object's world x, y, 0).
void SetUiLocalPositionY(engine::Component* c, float y);
float GetUiWidth(engine::GameObject* go);
float GetUiWidth(engine::Component* c);
float GetUiHeight(engine::GameObject* go);
float GetUiHeight(engine::Component* c);

}  // namespace LocalApplication::UIUtil
