/*
 * Derives a rectangle from anchors, pivot and size delta, and keeps the transform's local position
 * in step with them. The layout setters funnel into Apply, which stores the values, repositions
 * the pivot and pushes a changed rectangle down to the children. Rectangles are not stored: rect()
 * asks the parent for its own each time, up the chain. Passing the old rectangle down is therefore
 * what lets children work out how far to move.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectTransform::parentRect() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    // For a parent spanning -100..100 with anchors 0..1 and pivot 0.25, the reference lies at -100
    // + 200 * 0.25 = -50.
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.position() + parent.size() * anchor;
}

Rect RectTransform::RectIn(const Rect& parent) const {
    Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_ * size, size);
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - AnchorReference(parentRect());
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::Apply(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                          Vector2 anchored) {
    Rect parent = parentRect();
    // Taken before the fields change, since RectIn reads them and ChildrenFollow needs the old
    // rectangle to compare with.
    Rect oldRect = RectIn(parent);
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    Vector2 local = AnchorReference(parent) + anchored;
    Vector3 current = localPosition();
    if (current.x != local.x || current.y != local.y) SetLocalPosition({local.x, local.y, current.z});
    ChildrenFollow(oldRect);
}

void RectTransform::ChildrenFollow(const Rect& oldRect) {
    // A move that leaves size and pivot alone ends here, because children are placed relative to
    // this pivot.
    if (rect() == oldRect) return;
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->ParentRectChanged(oldRect);
    }
}

// Shifts the pivot by as much as its anchor reference moved, which preserves anchoredPosition. If
// a centred parent grows from 200 to 300 wide, a child anchored at 1 sees its reference go from
// 100 to 150 and moves by 50.
void RectTransform::ParentRectChanged(const Rect& oldParent) {
    Rect parent = parentRect();
    Rect oldRect = RectIn(oldParent);
    Vector2 delta = AnchorReference(parent) - AnchorReference(oldParent);
    if (delta.x != 0.0f || delta.y != 0.0f) SetLocalPosition(localPosition() + Vector3(delta));
    ChildrenFollow(oldRect);
}

// The current anchoredPosition is computed as an argument, before Apply overwrites the values it
// depends on.
void RectTransform::SetAnchorMin(Vector2 v) { Apply(v, anchorMax_, pivot_, sizeDelta_, anchoredPosition()); }
void RectTransform::SetAnchorMax(Vector2 v) { Apply(anchorMin_, v, pivot_, sizeDelta_, anchoredPosition()); }
void RectTransform::SetPivot(Vector2 v) { Apply(anchorMin_, anchorMax_, v, sizeDelta_, anchoredPosition()); }
void RectTransform::SetSizeDelta(Vector2 v) { Apply(anchorMin_, anchorMax_, pivot_, v, anchoredPosition()); }
void RectTransform::SetAnchoredPosition(Vector2 v) { Apply(anchorMin_, anchorMax_, pivot_, sizeDelta_, v); }

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition(v);
    Vector3 p = localPosition();
    if (p.z != v.z) SetLocalPosition({p.x, p.y, v.z});
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    // With pivot 0.5, raising offsetMin.x by 10 shrinks the width by 10 and moves the pivot by 5,
    // so the right edge stays put.
    Apply(anchorMin_, anchorMax_, pivot_, sizeDelta_ - offset,
          anchoredPosition() + offset * (Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Apply(anchorMin_, anchorMax_, pivot_, sizeDelta_ + offset, anchoredPosition() + offset * pivot_);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4& m = localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 sd = sizeDelta_;
    // Solves RectIn for the size delta: with a 400 wide parent, anchors 0.25..0.75 and size 150 it
    // is 150 - 200 = -50.
    sd[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin_;
    Vector2 aMax = anchorMax_;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    Vector2 sd = sizeDelta_;
    sd[axis] = size;
    Vector2 pos = anchoredPosition();
    // Positions are measured from the chosen edge, so they are negative for the top and right:
    // inset 10, size 100 and pivot 0.5 give -60.
    pos[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply(aMin, aMax, pivot_, sd, pos);
}

}  // namespace engine
