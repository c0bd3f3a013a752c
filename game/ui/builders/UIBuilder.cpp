/*
 * Holds the placement settings and child builders that the other builders share, and turns them
 * into an object. Most settings have an enable flag, and those left unset keep the template's
 * values. Show clones the template under the parent, applies the enabled settings, then shows the
 * children with the clone as their parent. Derived builders choose their template first, call this
 * Show, and dress the result.
 */
#include "game/ui/builders/UIBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"

namespace LocalApplication {

UIBuilder::UIBuilder(Template prefab) { Init(std::move(prefab)); }

void UIBuilder::Init(Template newPrefab) { prefab = std::move(newPrefab); }

UIBuilder::Template UIBuilder::FindTemplate(const char* templateName) {
    return ResourceManager::GetPrefab(templateName);
}

// Keeps a template that is already set and looks up the named one only when there is none. False
// means there is nothing to clone.
bool UIBuilder::UseTemplateOr(const char* templateName) {
    if (!prefab) prefab = FindTemplate(templateName);
    return static_cast<bool>(prefab);
}

engine::Transform* UIBuilder::defaultParent() {
    // A builder shown before the scene made its UI root gets one.
    Util::GetMainCanvasObject(true);
    SafeAreaResize* safeArea = Util::GetSafeArea();
    // New objects go under the safe area's first child, not directly under the safe area.
    return safeArea ? safeArea->transform()->GetChild(0) : nullptr;
}

engine::GameObject* UIBuilder::Show() {
    // No test here: the empty template is part of every build, and a
    // missing one simply makes nothing.
    if (!prefab) prefab = FindTemplate(PrefabId::EmptyUi);
    if (!parent) parent = defaultParent();
    engine::GameObject* made = engine::Object::Instantiate(prefab, parent.get());
    go = made;
    if (!made) return nullptr;
    // Done before the children are made, so they are created under an object that is already
    // inactive.
    if (!active) made->SetActive(false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(made->transform())) InitTransform(rt);
    CreateChildren(made);
    // Only the object itself: its children were shown before and tested
    // the layer their parent has from its template.
    engine::Transform* above = parent.get();
    const bool offscreen = above && above->gameObject()->layer() == kOffscreenLayer;
    made->SetLayer(offscreen ? kOffscreenLayer : kUiLayer);
    return made;
}

void UIBuilder::InitTransform(engine::RectTransform* rt) {
    if (!rt) return;
    if (name && !name->empty()) rt->gameObject()->SetName(*name);
    // After Show the parents already match; this serves a transform that stands elsewhere. It
    // moves before the anchors and offsets are set, since those are relative to the parent.
    if (parent.get() != rt->parent()) {
        if (!parent) parent = defaultParent();
        rt->SetParent(parent.get(), false);
    }
    if (tag) rt->gameObject()->SetTag(*tag);
    // The pivot and anchors come first because the offsets and position below are measured from
    // them.
    if (enablePivot) rt->SetPivot(pivot);
    if (enableAnchorMin) rt->SetAnchorMin(anchorMin);
    if (enableAnchorMax) rt->SetAnchorMax(anchorMax);
    if (enableOffset) {
        rt->SetOffsetMin(offsetMin);
        rt->SetOffsetMax(offsetMax);
    }
    // Offsets, size and position describe the same rectangle, so a size or position that is
    // enabled as well overrides what the offsets gave.
    if (enableSize) rt->SetSizeDelta(size);
    if (enablePosition) rt->SetAnchoredPosition(position);
    if (enableScale) rt->SetLocalScale(scale);
    if (enableRotation) rt->SetLocalRotation(rotation);
}

void UIBuilder::CreateChildren(engine::GameObject* parentObject) {
    if (!parentObject) return;
    // The length is read again each time: a child may add siblings.
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A copy: the list may grow (and move) while the child shows.
        std::shared_ptr<UIBuilder> child = children[i];
        if (!child) continue;
        // The parent is set anew on each Show, so the same child builders can fill several clones.
        child->SetParent(parentObject->transform());
        child->Show();
    }
}

void UIBuilder::SetPosition(engine::Vector2 v) {
    position = v;
    enablePosition = true;
}

void UIBuilder::SetSize(engine::Vector2 v) {
    size = v;
    enableSize = true;
}

void UIBuilder::SetPivot(engine::Vector2 v) {
    pivot = v;
    enablePivot = true;
}

void UIBuilder::SetAnchor(engine::Vector2 v) {
    SetAnchorMin(v);
    SetAnchorMax(v);
}

void UIBuilder::SetAnchorMin(engine::Vector2 v) {
    anchorMin = v;
    enableAnchorMin = true;
}

void UIBuilder::SetAnchorMax(engine::Vector2 v) {
    anchorMax = v;
    enableAnchorMax = true;
}

// The anchors span the parent and the size is the difference from that span, so 0 matches it
// exactly: in a parent of 400 by 300 the object is 400 by 300.
void UIBuilder::SetSizeByParent() {
    SetAnchorMin(0.0f, 0.0f);
    SetAnchorMax(1.0f, 1.0f);
    SetSize(0.0f, 0.0f);
}

// The right and top values are used unchanged as the maximum offset, so an inset there is
// negative. With stretched anchors, (10, -10, -10, 10) leaves a margin of 10 on every side.
void UIBuilder::SetOffset(float l, float t, float r, float b) { SetOffset({l, b}, {r, t}); }

void UIBuilder::SetOffset(engine::Vector2 min, engine::Vector2 max) {
    offsetMin = min;
    offsetMax = max;
    enableOffset = true;
}

void UIBuilder::SetOrigin(engine::TextAnchor anchor) {
    const int value = static_cast<int>(anchor);
    if (value < 0 || value > 8) return;
    // The anchors are numbered row by row from the upper left, while y grows upwards. Value 5 is
    // column 2, row 1 and gives (1, 0.5); value 6 is column 0, row 2 and gives (0, 0).
    const engine::Vector2 point(static_cast<float>(value % 3) * 0.5f, 1.0f - static_cast<float>(value / 3) * 0.5f);
    SetPivot(point);
    SetAnchor(point);
}

void UIBuilder::SetOriginX(float x) {
    pivot.x = x;
    anchorMin.x = x;
    anchorMax.x = x;
    // Each flag covers a whole vector, so the y values are applied too, as they stand. SetOriginY
    // does the same with x.
    enablePivot = enableAnchorMin = enableAnchorMax = true;
}

void UIBuilder::SetOriginY(float y) {
    pivot.y = y;
    anchorMin.y = y;
    anchorMax.y = y;
    enablePivot = enableAnchorMin = enableAnchorMax = true;
}

void UIBuilder::SetScale(engine::Vector3 v) {
    scale = v;
    enableScale = true;
}

void UIBuilder::SetRotation(engine::Quaternion q) {
    rotation = q;
    enableRotation = true;
}

void UIBuilder::InsertChild(int index, std::shared_ptr<UIBuilder> child) {
    // An index outside the list goes to the nearest end: with two children, -3 inserts at the
    // front and 99 at the back.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, GetChildCount()));
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
}

void UIBuilder::RemoveChild(const std::shared_ptr<UIBuilder>& child) {
    // Removes the first match only; a child that is not in the list changes nothing.
    auto it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) children.erase(it);
}

void UIBuilder::RemoveChild(int index) {
    if (index < 0 || index >= GetChildCount()) return;
    children.erase(children.begin() + index);
}

// Returns a reference into the list, so it holds only until children are added or removed. Having
// nothing to refer to for a bad index, it throws where RemoveChild does nothing.
const std::shared_ptr<UIBuilder>& UIBuilder::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) throw std::out_of_range("UIBuilder::GetChild: no child builder there");
    return children[static_cast<std::size_t>(index)];
}

}  // namespace LocalApplication
