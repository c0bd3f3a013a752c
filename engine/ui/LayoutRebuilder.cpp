/*
 * Lays out a tree in four walks: horizontal inputs, horizontal control, vertical inputs, vertical
 * control. Inputs runs from the leaves up, so a parent can build on sizes its children have just
 * calculated, and Controls runs from the root down. The vertical walks come last, so a height that
 * depends on the width can use the width already set.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <typename Fn>
void Inputs(Transform* t, Fn fn) {
    if (!t->gameObject()->activeInHierarchy()) return;
    // Children come before the object's own elements; an inactive object cuts off its whole
    // subtree.
    for (int i = 0; i < t->childCount(); ++i) Inputs(t->GetChild(i), fn);
    for (ILayoutElement* e : t->gameObject()->GetComponents<ILayoutElement>()) {
        auto* b = dynamic_cast<Behaviour*>(e);
        if (!b || b->isActiveAndEnabled()) fn(*e);
    }
}

template <typename Fn>
void Controls(Transform* t, Fn fn) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    auto controllers = go->GetComponents<ILayoutController>();
    auto live = [](ILayoutController* c) {
        auto* b = dynamic_cast<Behaviour*>(c);
        return !b || b->isActiveAndEnabled();
    };
    // Self controllers run first, so the object's own size is settled before its other controllers
    // use it.
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c) && live(c)) fn(*c);
    }
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c) && live(c)) fn(*c);
    }
    for (int i = 0; i < t->childCount(); ++i) Controls(t->GetChild(i), fn);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    Inputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Controls(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Inputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Controls(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder()) ForceRebuildLayoutImmediate(c->rectTransform());
}

}  // namespace engine
