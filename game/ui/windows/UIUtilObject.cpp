/*
 * Creates empty UI objects and reads or changes the size and place of existing ones. The
 * CreateEmpty forms all end in the first one, which does the work. The size functions that take a
 * component pass its object to the form that takes an object, and that one finds the rectangle
 * transform. Null therefore travels down the chain and is dealt with at its end.
 */
#include "game/ui/windows/UIUtilObject.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication::UIUtil {
namespace {

// Null both for no object and for one whose transform is not a rectangle, so callers need a single
// test.
engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// Lets null through, so the component forms end in the same no-op or -1 as the object forms.
engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

// Null when the template cannot be instantiated. The position is set once the object is under its
// parent; an object without a rectangle is still returned, just not positioned.
engine::GameObject* CreateEmpty(const std::string& name, engine::Vector2 pos, engine::Transform* parent) {
    if (!parent) parent = UIBuilder::defaultParent();
    engine::GameObject* made = engine::Object::Instantiate(ResourceManager::GetPrefab(PrefabId::EmptyUi), parent);
    if (!made) return nullptr;
    if (!name.empty()) made->SetName(name);
    if (engine::RectTransform* rt = RectOf(made)) rt->SetAnchoredPosition(pos);
    return made;
}

engine::GameObject* CreateEmpty(const std::string& name, float x, float y, engine::Transform* parent) {
    return CreateEmpty(name, {x, y}, parent);
}

engine::GameObject* CreateEmpty(engine::Vector2 pos, engine::Transform* parent) {
    return CreateEmpty(std::string(), pos, parent);
}

engine::GameObject* CreateEmpty(float x, float y, engine::Transform* parent) {
    return CreateEmpty(std::string(), {x, y}, parent);
}

engine::GameObject* CreateEmpty(const std::string& name, engine::Transform* parent) {
    return CreateEmpty(name, engine::Vector2::zero(), parent);
}

engine::GameObject* CreateEmpty(engine::Transform* parent) {
    return CreateEmpty(std::string(), engine::Vector2::zero(), parent);
}

// Changes one label only: on a button with several texts, the others keep theirs.
void SetButtonText(engine::Button* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) label->SetText(text);
}

// Reads the height back and writes it unchanged: (160, 75) set to width 200 becomes (200, 75).
void SetUiWidth(engine::GameObject* go, float width) {
    if (engine::RectTransform* rt = RectOf(go)) rt->SetSizeDelta({width, rt->sizeDelta().y});
}
void SetUiWidth(engine::Component* c, float width) { SetUiWidth(ObjectOf(c), width); }

void SetUiHeight(engine::GameObject* go, float height) {
    if (engine::RectTransform* rt = RectOf(go)) rt->SetSizeDelta({rt->sizeDelta().x, height});
}
void SetUiHeight(engine::Component* c, float height) { SetUiHeight(ObjectOf(c), height); }

void SetUiSize(engine::GameObject* go, float width, float height) {
    if (engine::RectTransform* rt = RectOf(go)) rt->SetSizeDelta({width, height});
}
void SetUiSize(engine::Component* c, float width, float height) { SetUiSize(ObjectOf(c), width, height); }

// The target comes first, the source second; swapped arguments compile just as well and resize the
// wrong object.
void SetUiSize(engine::GameObject* to, engine::GameObject* from) {
    engine::RectTransform* target = RectOf(to);
    engine::RectTransform* source = RectOf(from);
    if (target && source) target->SetSizeDelta(source->sizeDelta());
}
void SetUiSize(engine::Component* to, engine::Component* from) { SetUiSize(ObjectOf(to), ObjectOf(from)); }

// Goes through the plain transform, so it needs no rectangle, unlike the size setters. Any earlier
// z is lost.
void SetUiLocalPosition(engine::Component* c, float x, float y) {
    if (c) c->transform()->SetLocalPosition({x, y, 0.0f});
}

void SetUiLocalPositionX(engine::Component* c, float x) {
    if (c) c->transform()->SetLocalPosition({x, c->transform()->position().y, 0.0f});
}

void SetUiLocalPositionY(engine::Component* c, float y) {
    if (c) c->transform()->SetLocalPosition({c->transform()->position().x, y, 0.0f});
}

// The -1 also covers a null object; test for it before using the result in a sum.
float GetUiWidth(engine::GameObject* go) {
    engine::RectTransform* rt = RectOf(go);
    return rt ? rt->sizeDelta().x : -1.0f;
}
float GetUiWidth(engine::Component* c) { return GetUiWidth(ObjectOf(c)); }

float GetUiHeight(engine::GameObject* go) {
    engine::RectTransform* rt = RectOf(go);
    return rt ? rt->sizeDelta().y : -1.0f;
}
float GetUiHeight(engine::Component* c) { return GetUiHeight(ObjectOf(c)); }

}  // namespace LocalApplication::UIUtil
