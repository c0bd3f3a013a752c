#pragma once
// Every screen element is made in code through a builder: a plain object
// that collects optional values (template, parent, name, tag, placement,
// visibility) and child builders, and makes the engine objects only when
// Show is called. Each layout value has its own enable flag, set by its
// setter; Show applies only what was set, so the template keeps the rest.
//
// Builders are shared (children, labels and holes are held by shared_ptr);
// one may be kept after Show and read (go is the object made last), but
// changing it afterwards changes nothing on screen unless its own class
// says so.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace LocalApplication {

class UIBuilder : public std::enable_shared_from_this<UIBuilder> {
public:
    using Template = engine::Object::Template;

    // Layer of the off-screen canvas, whose camera draws only it.
    static constexpr int kOffscreenLayer = 11;
    static constexpr int kUiLayer = 5;

    explicit UIBuilder(Template prefab = {});
    virtual ~UIBuilder() = default;
    UIBuilder(const UIBuilder&) = delete;
    UIBuilder& operator=(const UIBuilder&) = delete;

    // What Show instantiates; empty means "EmptyUi" or the subclass's own.
    Template prefab;
    // Empty means the default parent, which Show then stores here.
    engine::Ref<engine::Transform> parent;
    std::vector<std::shared_ptr<UIBuilder>> children;
    // Unset or empty keeps the template's name; unset keeps its tag.
    std::optional<std::string> name;
    std::optional<std::string> tag;
    bool active = true;
    bool enablePosition = false;
    engine::Vector2 position;
    bool enableSize = false;
    engine::Vector2 size;
    bool enablePivot = false;
    engine::Vector2 pivot;
    bool enableAnchorMin = false;
    engine::Vector2 anchorMin;
    bool enableAnchorMax = false;
    engine::Vector2 anchorMax;
    // Both offsets share one flag.
    bool enableOffset = false;
    engine::Vector2 offsetMin;
    engine::Vector2 offsetMax;
    bool enableScale = false;
    engine::Vector3 scale{0.0f, 0.0f, 0.0f};
    bool enableRotation = false;
    engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    // The object made by the last Show.
    engine::Ref<engine::GameObject> go;

    // Stores the template (list builders do more).
    virtual void Init(Template prefab);
    // Makes the object and its children; null when a template is missing.
    virtual engine::GameObject* Show();
    // Show's object as its component T; null when none was made or it has
    // no T.
    template <typename T>
    T* Show() {
        engine::GameObject* made = Show();
        return made ? made->GetComponent<T>() : nullptr;
    }

    void SetName(std::string s) { name = std::move(s); }
    void SetTag(std::string t) { tag = std::move(t); }
    void SetParent(engine::Transform* transform) { parent = transform; }
    void SetParent(engine::GameObject* object) { parent = object ? object->transform() : nullptr; }
    void SetParent(engine::Component* component) { parent = component ? component->transform() : nullptr; }
    void SetParent(std::nullptr_t) { parent = nullptr; }
    void SetActive(bool isActive) { active = isActive; }

    void SetPosition(float x, float y) { SetPosition(engine::Vector2(x, y)); }
    void SetPosition(engine::Vector2 v);
    void SetSize(float w, float h) { SetSize(engine::Vector2(w, h)); }
    void SetSize(engine::Vector2 v);
    void SetPivot(float x, float y) { SetPivot(engine::Vector2(x, y)); }
    void SetPivot(engine::Vector2 v);
    // Both anchors at one point.
    void SetAnchor(float x, float y) { SetAnchor(engine::Vector2(x, y)); }
    void SetAnchor(engine::Vector2 v);
    void SetAnchorMin(float x, float y) { SetAnchorMin(engine::Vector2(x, y)); }
    void SetAnchorMin(engine::Vector2 v);
    void SetAnchorMax(float x, float y) { SetAnchorMax(engine::Vector2(x, y)); }
    void SetAnchorMax(engine::Vector2 v);
    // Fills the parent: anchors (0, 0) to (1, 1), size (0, 0).
    void SetSizeByParent();
    // offsetMin = (l, b), offsetMax = (r, t), as given (no change of sign).
    void SetOffset(float l, float t, float r, float b);
    void SetOffset(engine::Vector2 min, engine::Vector2 max);
    // Pivot and both anchors at a text-anchor point (upper left 0 to lower
    // right 8); any other value changes nothing.
    void SetOrigin(engine::TextAnchor anchor);
    // One coordinate of pivot and anchors; the other stays.
    void SetOriginToTop() { SetOriginY(1.0f); }
    void SetOriginToCenterY() { SetOriginY(0.5f); }
    void SetOriginToBottom() { SetOriginY(0.0f); }
    void SetOriginToLeft() { SetOriginX(0.0f); }
    void SetOriginToCenterX() { SetOriginX(0.5f); }
    void SetOriginToRight() { SetOriginX(1.0f); }
    // (s, s, 1).
    void SetScale(float s) { SetScale(engine::Vector3(s, s, 1.0f)); }
    // (x, y, 1).
    void SetScale(engine::Vector2 v) { SetScale(engine::Vector3(v.x, v.y, 1.0f)); }
    void SetScale(float width, float height, float depth) { SetScale(engine::Vector3(width, height, depth)); }
    void SetScale(engine::Vector3 v);
    // Euler angles in degrees.
    void SetRotation(float z) { SetRotation(engine::Vector3(0.0f, 0.0f, z)); }
    void SetRotation(float x, float y, float z) { SetRotation(engine::Vector3(x, y, z)); }
    void SetRotation(engine::Vector3 euler) { SetRotation(engine::Quaternion::Euler(euler)); }
    void SetRotation(engine::Quaternion q);

    void AddChild(std::shared_ptr<UIBuilder> child) { children.push_back(std::move(child)); }
    // An index past the end appends.
    void InsertChild(int index, std::shared_ptr<UIBuilder> child);
    void RemoveChild(const std::shared_ptr<UIBuilder>& child);
    // An index outside the list removes nothing.
    void RemoveChild(int index);
    // Throws std::out_of_range for an index outside the list.
    const std::shared_ptr<UIBuilder>& GetChild(int index) const;
    int GetChildCount() const { return static_cast<int>(children.size()); }
    // The size set, else 0.
    float GetWidth() const { return enableSize ? size.x : 0.0f; }
    float GetHeight() const { return enableSize ? size.y : 0.0f; }

    // The Show protocol, for builders that make their object another way.
    // Applies name, parent, tag and the enabled layout values, in that
    // order (size after the offsets, so a builder given both ends with the
    // given size around its pivot).
    void InitTransform(engine::RectTransform* rt);
    // Shows the child builders under parent, in list order; a child added
    // while this runs is shown too.
    void CreateChildren(engine::GameObject* parentObject);
    // The first child of the main canvas's safe-area root, making the main
    // canvas from its template when the scene has none; null when there is
    // still no such child.
    static engine::Transform* defaultParent();

protected:
    // The template of that name from the template bundle (empty when
    // missing).
    static Template FindTemplate(const char* templateName);
    // prefab, or the named default when none is set; false when neither
    // exists (Show then makes nothing).
    bool UseTemplateOr(const char* templateName);

private:
    void SetOriginX(float x);
    void SetOriginY(float y);
};

}  // namespace LocalApplication
