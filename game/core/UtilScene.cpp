/*
 * Finds a scene's well-known objects by tag, and makes, copies, hides and destroys objects. No
 * pointer is kept here: each lookup asks the engine again, so a destroyed or replaced canvas needs
 * no reset. The Instantiate overloads all end in the one taking a path and a transform, which
 * records the template name in a TemplateOrigin on the copy. Clone depends on that record to make
 * the object anew.
 */
#include "game/core/UtilScene.h"

#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/core/TemplateOrigin.h"

namespace LocalApplication::Util {
namespace {

// The tagged object, or a new one from the template of the same name.
engine::GameObject* FindOrCreateTagged(const char* tag, bool doCreate) {
    // An existing object wins, so doCreate makes at most one and repeated calls return the same
    // object as long as the tag lookup finds it.
    if (engine::GameObject* found = engine::GameObject::FindWithTag(tag)) return found;
    return doCreate ? Instantiate(tag, nullptr) : nullptr;
}

template <typename T>
T* TaggedComponent(const char* tag, bool doCreate) {
    // With doCreate the object may be made and stay in the scene even though the result is null,
    // namely when its template carries no T.
    engine::GameObject* go = FindOrCreateTagged(tag, doCreate);
    return go ? go->GetComponent<T>() : nullptr;
}

engine::Transform* TransformOf(engine::GameObject* go) { return go ? go->transform() : nullptr; }

}  // namespace

engine::GameObject* GetMain() { return engine::GameObject::FindWithTag(kMainTag); }

engine::GameObject* GetMainCanvasObject(bool doCreate) { return FindOrCreateTagged(kMainCanvasTag, doCreate); }

engine::Canvas* GetMainCanvas(bool doCreate) { return TaggedComponent<engine::Canvas>(kMainCanvasTag, doCreate); }

engine::CanvasGroup* GetMainCanvasGroup() { return TaggedComponent<engine::CanvasGroup>(kMainCanvasTag, false); }

// Passes true for creation, so merely asking for the size can add a canvas to the scene.
engine::Vector2 GetMainCanvasSize() {
    engine::GameObject* canvas = GetMainCanvasObject(true);
    // The cast gives null for a plain transform, which then takes the same zero result as a
    // missing canvas.
    auto* rt = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    if (!rt) return engine::Vector2::zero();
    const engine::Rect r = rt->rect();
    return {r.width, r.height};
}

// A missing group counts as visible here, whereas VisibleMainCanvas returns false for it; that
// false means nothing was changed, not that the canvas is hidden.
bool IsVisibleMainCanvas() {
    engine::CanvasGroup* group = GetMainCanvasGroup();
    return !group || group->alpha() > 0.0f;
}

bool VisibleMainCanvas() {
    engine::CanvasGroup* group = GetMainCanvasGroup();
    if (!group) return false;
    group->SetAlpha(1.0f);
    return true;
}

// Works through alpha alone and leaves the object in the scene, so VisibleMainCanvas can bring it
// back.
bool InvisibleMainCanvas() {
    engine::CanvasGroup* group = GetMainCanvasGroup();
    if (!group) return false;
    group->SetAlpha(0.0f);
    return true;
}

engine::Canvas* GetOffscreenCanvas(bool doCreate) {
    return TaggedComponent<engine::Canvas>(kOffscreenCanvasTag, doCreate);
}

void DestroyOffscreenCanvas() {
    // Looks up without creating, since otherwise the call would build a canvas just to destroy it.
    // A tagged object without a Canvas component is left alone.
    if (engine::Canvas* canvas = GetOffscreenCanvas(false)) engine::Object::Destroy(canvas->gameObject());
}

engine::Camera* GetOffscreenCamera(bool doCreate) {
    return TaggedComponent<engine::Camera>(kOffscreenCameraTag, doCreate);
}

void DestroyOffscreenCamera() {
    if (engine::Camera* camera = GetOffscreenCamera(false)) engine::Object::Destroy(camera->gameObject());
}

// The template is checked before anything is made, so an unknown path returns null and leaves the
// scene unchanged.
engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent) {
    const engine::Object::Template objectTemplate = ResourceManager::GetPrefab(path);
    engine::GameObject* copy = objectTemplate ? engine::Object::Instantiate(objectTemplate, parent) : nullptr;
    if (copy) {
        auto* origin = copy->GetComponent<TemplateOrigin>();
        // Reuses a TemplateOrigin the template already carries, so the copy does not end up with
        // two records and Clone reads the one set here.
        if (!origin) origin = copy->AddComponent<TemplateOrigin>();
        origin->SetTemplateName(path);
    }
    return copy;
}

engine::GameObject* Instantiate(const std::string& path, engine::GameObject* parent) {
    return Instantiate(path, TransformOf(parent));
}

engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::Quaternion rotation,
                                engine::Transform* parent) {
    engine::GameObject* copy = Instantiate(path, parent);
    // Set after parenting and in world space, so the parent's own placement does not shift the
    // copy.
    if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::Quaternion rotation,
                                engine::GameObject* parent) {
    return Instantiate(path, position, rotation, TransformOf(parent));
}

// Giving only a position still replaces the template's rotation, with identity.
engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::Transform* parent) {
    return Instantiate(path, position, engine::Quaternion::identity(), parent);
}

engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, engine::GameObject* parent) {
    return Instantiate(path, position, engine::Quaternion::identity(), TransformOf(parent));
}

// Giving only a rotation places the copy at the world origin, not at the template's position.
engine::GameObject* Instantiate(const std::string& path, engine::Quaternion rotation, engine::Transform* parent) {
    return Instantiate(path, engine::Vector3::zero(), rotation, parent);
}

engine::GameObject* Instantiate(const std::string& path, engine::Quaternion rotation, engine::GameObject* parent) {
    return Instantiate(path, engine::Vector3::zero(), rotation, TransformOf(parent));
}

engine::GameObject* Clone(engine::GameObject* go) {
    if (!go) return nullptr;
    const auto* origin = go->GetComponent<TemplateOrigin>();
    if (!origin) return nullptr;
    engine::Transform* source = go->transform();
    // The copy is stamped with the same template name, so a clone can itself be cloned.
    engine::GameObject* copy = Instantiate(origin->templateName(), source->parent());
    if (copy) {
        // Local values are used because both objects share a parent. Rotation is not carried over,
        // so the copy keeps the template's.
        copy->transform()->SetLocalPosition(source->localPosition());
        copy->transform()->SetLocalScale(source->localScale());
    }
    return copy;
}

void DestroyChildren(engine::Transform* tf) {
    if (!tf) return;
    // Counting down keeps the remaining indices valid whether or not Destroy removes the child
    // from its parent at once.
    for (int i = tf->childCount() - 1; i >= 0; --i) engine::Object::Destroy(tf->GetChild(i)->gameObject());
}

void DestroyChildren(engine::GameObject* go) { DestroyChildren(TransformOf(go)); }

void SetLayer(engine::GameObject* gameObject, int layerId) {
    if (!gameObject) return;
    gameObject->SetLayer(layerId);
    engine::Transform* tf = gameObject->transform();
    for (int i = 0; i < tf->childCount(); ++i) SetLayer(tf->GetChild(i)->gameObject(), layerId);
}

void SetLayer(engine::Transform* transform, int layerId) {
    if (transform) SetLayer(transform->gameObject(), layerId);
}

}  // namespace LocalApplication::Util
