/*
 * Derives world placement from local values through the parent chain and caches the result as a
 * matrix. The setters store local values and finish in LocalChanged, which marks this transform
 * and its descendants dirty and then calls the change hook; localToWorldMatrix rebuilds the matrix
 * on the next read. World setters first convert their input into the parent's space. Changes of
 * parent must keep parent_ in step with the list that holds the object, which is the parent's
 * children_ or, for a root, the list in WorldState.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/WorldState.h"

namespace engine {
namespace {

// The scale part of a world matrix once its rotation is taken out.
Vector3 ScaleOf(const Matrix4x4& m, Quaternion rotation) {
    // Undoing the rotation on the left leaves scale on the diagonal, signs included. Skew lands
    // off the diagonal and is dropped, and the translation column is not read.
    Matrix4x4 s = Matrix4x4::Rotate(Quaternion::Inverse(rotation)) * m;
    return {s.m(0, 0), s.m(1, 1), s.m(2, 2)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    LocalChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Rotate feeds products of quaternions through here, so normalising stops rounding error from
    // building up over many turns.
    localRotation_ = q.normalized();
    LocalChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    LocalChanged();
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.m(0, 3), m.m(1, 3), m.m(2, 3)};
}

// Multiplies the local rotations from the root down, leaving scale out. The result is not cached,
// so the cost grows with depth.
Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const { return ScaleOf(localToWorldMatrix(), rotation()); }

void Transform::SetPosition(Vector3 p) {
    // A root's local space is world space, so p is stored as is. Under an unrotated parent at (10,
    // 0, 0) with scale 2, a world x of 14 becomes a local x of 2.
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    LocalChanged();
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse has to go on the left.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    LocalChanged();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    // One call after both writes, so listeners run once and see the new position and rotation
    // together.
    LocalChanged();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The recursive call refreshes dirty ancestors first, so a clean transform has only clean
        // ancestors. MarkWorldDirty relies on this when it stops early.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // TransformDirection leaves out scale, so a Self move is measured in world units along the
    // object's own axes.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the world's axes.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the current parent again changes nothing, not even the sibling order.
    if (parent == parent_ || dead_) return;
    // IsChildOf is also true for the object itself, so this refuses every cycle. With a cycle, the
    // walks up the parent chain would not end.
    if (parent && (parent->dead_ || parent->IsChildOf(this))) return;
    Reattach(parent, worldPositionStays);
}

void Transform::Reattach(Transform* parent, bool worldPositionStays) {
    // Both world values depend on parent_, so they must be read before it changes.
    Matrix4x4 world = localToWorldMatrix();
    Quaternion worldRotation = rotation();
    Transform* oldParent = parent_;
    // SiblingList follows parent_: the erase must come before the assignment and the push_back
    // after it.
    std::erase(SiblingList(), this);
    parent_ = parent;
    SiblingList().push_back(this);
    if (worldPositionStays) {
        Matrix4x4 toParent = parent ? parent->worldToLocalMatrix() : Matrix4x4::identity();
        // A parent squashed to zero scale has no inverse: keep local values.
        if (toParent != Matrix4x4::zero()) {
            // Expresses the old world matrix in the new parent's space, then splits it into
            // position, rotation and scale. The rotation must be set before ScaleOf uses it.
            Matrix4x4 local = toParent * world;
            localPosition_ = {local.m(0, 3), local.m(1, 3), local.m(2, 3)};
            localRotation_ =
                (parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation).normalized();
            localScale_ = ScaleOf(local, localRotation_);
        }
    }
    // The object joins its new parent's scene; becoming a root leaves the scene unchanged here.
    if (parent) gameObject_->MoveToScene(parent->gameObject_->sceneHandle_);
    // Needed even when the local values were kept, because the world matrix now depends on another
    // parent. The notifications follow once links and values are settled.
    LocalChanged();
    NotifyParentChanged();
    if (oldParent) oldParent->SendChildrenChanged();
    if (parent) parent->SendChildrenChanged();
    gameObject_->RefreshActive();
}

void Transform::NotifyParentChanged() {
    // Indexing with a fresh size check tolerates a hook that adds components, which could
    // invalidate iterators.
    for (std::size_t i = 0; i < gameObject_->components_.size(); ++i) {
        gameObject_->components_[i]->OnTransformParentChanged();
    }
    // Works on a copy, since a hook may re-parent a child and so alter children_ during the loop.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) child->NotifyParentChanged();
}

void Transform::SendChildrenChanged() {
    for (std::size_t i = 0; i < gameObject_->components_.size(); ++i) {
        gameObject_->components_[i]->OnTransformChildrenChanged();
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

std::vector<Transform*>& Transform::SiblingList() const {
    return parent_ ? parent_->children_ : WorldState::Get().roots;
}

int Transform::GetSiblingIndex() const {
    const auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    // An object absent from the list also reports 0.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int last = static_cast<int>(list.size()) - 1;
    // The inner max keeps the upper bound from dropping below 0 on an empty list, as std::clamp
    // requires.
    index = std::clamp(index, 0, std::max(last, 0));
    int current = GetSiblingIndex();
    if (index == current) return;
    // The index means the final position, after removal. Moving A to 2 in [A, B, C] leaves [B, C],
    // and the insert gives [B, C, A].
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, this);
    if (parent_) parent_->SendChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

void Transform::DetachChildren() {
    // SetParent erases the child from children_, so the loop needs its own copy.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == parent) return true;
    }
    return false;
}

// Each name is matched against direct children only, and the first match in sibling order is taken
// without backtracking: if the first "a" has no "b", "a/b" gives null even when a second "a" has
// one. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at && !path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->gameObject_->name() == name) {
                next = child;
                break;
            }
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::LocalChanged() {
    hasChanged_ = true;
    // Marked before the hook runs, so a listener that reads world values gets them rebuilt from
    // the new local ones.
    MarkWorldDirty();
    OnLocalValuesChanged();
}

void Transform::MarkWorldDirty() {
    // A dirty transform has only dirty descendants, so stop there.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

// Puts this transform in the old one's place: same local values, parent, children and sibling
// slot. The old one is left with no parent or children.
void Transform::TakePlacementFrom(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    children_ = std::move(old.children_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    old.children_.clear();
    for (Transform* child : children_) child->parent_ = this;
    auto& siblings = SiblingList();
    // Replacing in place preserves the sibling order. SiblingList finds the right list because
    // parent_ has already been copied.
    std::replace(siblings.begin(), siblings.end(), &old, this);
    old.parent_ = nullptr;
    // Descendants may hold cached world matrices; make them all dirty.
    worldDirty_ = false;
    LocalChanged();
}

}  // namespace engine
