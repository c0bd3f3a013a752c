#pragma once
// The placement of a UI element: a rectangle inside its parent's rectangle.
// Anchors are fractions of the parent's rectangle; the element's pivot sits
// anchoredPosition away from the anchor reference point (the point of the
// anchor box at the pivot's fractions), and sizeDelta is how much larger
// the element is than its anchor box. Local positions in x and y follow
// from these: when the parent's rectangle changes, children keep their
// anchored positions and stretched children resize.
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Position of the pivot relative to the anchor reference point.
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    // Lower-left and upper-right corners relative to the anchor corners.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::one() - pivot_); }

    // Each setter keeps the other values (anchors and pivot keep the
    // anchored position and size delta).
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    // Moves one corner; the other corner stays where it is.
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    // Corners in local or world space: lower-left, upper-left, upper-right,
    // lower-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // Makes the size along axis exactly size, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, inset from it, with
    // the given size along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle; empty when the parent is no rect transform.
    Rect parentRect() const;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    // Sets the layout values, keeps the pivot at anchoredPosition and moves
    // the children along with a changed rectangle.
    void Apply(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchored);
    // The parent's rectangle changed from oldParent to its current one.
    void ParentRectChanged(const Rect& oldParent);
    void ChildrenFollow(const Rect& oldRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
