#pragma once
// Util: the well-known objects of a scene, found by tag: the scene
// controller ("Main"), the UI root ("MainCanvas"), the off-screen canvas
// and camera; objects made from named templates; subtree helpers. Lookups
// that find nothing give null (the zero vector, false) and never fail.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace LocalApplication::Util {

inline constexpr const char* kMainTag = "Main";
inline constexpr const char* kMainCanvasTag = "MainCanvas";
inline constexpr const char* kOffscreenCanvasTag = "OffscreenCanvas";
inline constexpr const char* kOffscreenCameraTag = "OffscreenCamera";

// The active object tagged "Main", or null.
engine::GameObject* GetMain();
template <typename T>
T* GetMain() {
    engine::GameObject* main = GetMain();
    return main ? main->GetComponent<T>() : nullptr;
}

// The active object tagged "MainCanvas"; when there is none and doCreate,
// a new one from the template "MainCanvas" (null when it is missing).
engine::GameObject* GetMainCanvasObject(bool doCreate);
engine::Canvas* GetMainCanvas(bool doCreate);
// Never creates.
engine::CanvasGroup* GetMainCanvasGroup();
// The size of the main canvas's rectangle (creating the canvas); zero when
// there is none or it has no rect transform.
engine::Vector2 GetMainCanvasSize();
// True without a canvas group.
bool IsVisibleMainCanvas();
// Alpha 1 (0); false when there is no canvas group.
bool VisibleMainCanvas();
bool InvisibleMainCanvas();

engine::Canvas* GetOffscreenCanvas(bool doCreate);
void DestroyOffscreenCanvas();
engine::Camera* GetOffscreenCamera(bool doCreate);
void DestroyOffscreenCamera();

// A copy of the template named path; null, and nothing made, when there is
// no such template. A transform parent may be null (a root of the scene);
// a scene-object parent stands for its transform. Without position and
// rotation the copy keeps the template's local values; with them it is
// placed at that world position and rotation (a missing one is zero or
// identity).
engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent = nullptr);
engine::GameObject* Instantiate(const std::string& path, engine::GameObject* parent);
engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::Quaternion rotation,
                                engine::Transform* parent);
engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::Quaternion rotation,
                                engine::GameObject* parent);
engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::Transform* parent);
engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::GameObject* parent);
engine::GameObject* Instantiate(const std::string& path, engine::Quaternion rotation, engine::Transform* parent);
engine::GameObject* Instantiate(const std::string& path, engine::Quaternion rotation, engine::GameObject* parent);
// A literal null parent means the transform forms.
inline engine::GameObject* Instantiate(const std::string& path, std::nullptr_t) {
    return Instantiate(path, static_cast<engine::Transform*>(nullptr));
}
inline engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::Quaternion rotation,
                                       std::nullptr_t) {
    return Instantiate(path, position, rotation, static_cast<engine::Transform*>(nullptr));
}
inline engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, std::nullptr_t) {
    return Instantiate(path, position, static_cast<engine::Transform*>(nullptr));
}
inline engine::GameObject* Instantiate(const std::string& path, engine::Quaternion rotation, std::nullptr_t) {
    return Instantiate(path, rotation, static_cast<engine::Transform*>(nullptr));
}

// Destroys every child's object, last child first.
void DestroyChildren(engine::Transform* tf);
void DestroyChildren(engine::GameObject* go);
// The object's layer, then each child's subtree in order.
void SetLayer(engine::GameObject* gameObject, int layerId);
void SetLayer(engine::Transform* transform, int layerId);

// A copy of go under go's parent with go's local position and scale; null
// for null. The copy is made anew from the template go came from (see
// TemplateOrigin), so it has the template's state, not what changed on go
// since; an object not made by Instantiate cannot be copied (null).
engine::GameObject* Clone(engine::GameObject* go);
// The same for src's object; the copy's component of type T in src's place
// among the object's components of that type.
template <typename T>
T* Clone(T* src) {
    if (!src) return nullptr;
    const std::vector<T*> originals = src->gameObject()->template GetComponents<T>();
    std::size_t index = 0;
    while (index < originals.size() && originals[index] != src) ++index;
    engine::GameObject* copy = Clone(src->gameObject());
    if (!copy) return nullptr;
    const std::vector<T*> copies = copy->template GetComponents<T>();
    return index < copies.size() ? copies[index] : nullptr;
}

// Component T of the active object with that name, or null.
template <typename T>
T* FindComponent(const std::string& name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found ? found->GetComponent<T>() : nullptr;
}
// Every T on the active object with that name and below it; nullopt when
// there is no such object.
template <typename T>
std::optional<std::vector<T*>> FindComponentsInChildren(const std::string& name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (!found) return std::nullopt;
    return found->GetComponentsInChildren<T>();
}

}  // namespace LocalApplication::Util
