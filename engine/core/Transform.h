#pragma once
// Placement of a game object in its parent's space (local position,
// rotation and scale, negative scales allowed) and its place among the
// parent's ordered children. World values are derived through the parent
// chain. A subclass (the UI's rect transform) can replace the plain one on
// an object, keeping hierarchy and local values, and can listen to changes
// through OnLocalValuesChanged and the component hooks
// OnTransformParentChanged / OnTransformChildrenChanged.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Space.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    // Scale in world space; exact unless a rotated child sits under a
    // non-uniformly scaled parent (then the skew is dropped).
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

    Transform* parent() const { return parent_; }
    // With worldPositionStays the object keeps its world placement (local
    // values are recomputed), otherwise it keeps its local values. A parent
    // that is this object or one of its descendants is refused. The object
    // becomes the parent's last child.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null for an index out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Every child becomes a root, keeping its world placement.
    void DetachChildren();
    // True for this transform itself and for any descendant of parent.
    bool IsChildOf(const Transform* parent) const;
    // A descendant by name, or by a path of names ("a/b/c") from here.
    Transform* Find(std::string_view path) const;

    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }

protected:
    // Called after any local value changed (position, rotation, scale,
    // also by world setters and re-parenting).
    virtual void OnLocalValuesChanged() {}

private:
    friend class GameObject;
    friend class Destruction;

    void LocalChanged();
    void MarkWorldDirty();
    void TakePlacementFrom(Transform& old);
    void Reattach(Transform* parent, bool worldPositionStays);
    std::vector<Transform*>& SiblingList() const;
    void NotifyParentChanged();
    // OnTransformChildrenChanged on this object's components.
    void SendChildrenChanged();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_ = Matrix4x4::identity();
    mutable bool worldDirty_ = true;
    bool hasChanged_ = true;
};

}  // namespace engine
