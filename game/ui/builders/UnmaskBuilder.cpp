/*
 * Shows the cover template first, then hangs each hole's shape under the template's first child
 * and wires it to the second child, the cover. Each shape carries its own Unmask, and the cover
 * gets one raycast filter per shape, so shapes and filters are paired one to one. The tap action
 * goes on the cover last.
 */
#include "game/ui/builders/UnmaskBuilder.h"

#include "engine/core/Ref.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/UnmaskRaycastFilter.h"
#include "game/core/PrefabId.h"
#include "game/ui/UtilSafeArea.h"

namespace LocalApplication {

UnmaskBuilder::UnmaskBuilder(std::shared_ptr<GraphicBuilder> builder) { AddBuilder(std::move(builder)); }

UnmaskBuilder::UnmaskBuilder(std::vector<std::shared_ptr<GraphicBuilder>> holeBuilders)
    : builders(std::move(holeBuilders)) {}

void UnmaskBuilder::AddBuilders(const std::vector<std::shared_ptr<GraphicBuilder>>& more) {
    builders.insert(builders.end(), more.begin(), more.end());
}

engine::GameObject* UnmaskBuilder::Show() {
    prefab = FindTemplate(PrefabId::Unmask);
    if (!prefab) return nullptr;
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    engine::Transform* root = made->transform();
    engine::Transform* holes = root->GetChild(0);
    engine::Transform* coverTransform = root->GetChild(1);
    // A template without both children is still returned, but with no holes, no cover action and
    // no growth over the margins.
    if (!holes || !coverTransform) return made;
    engine::GameObject* cover = coverTransform->gameObject();

    for (const std::shared_ptr<GraphicBuilder>& hole : builders) {
        if (!hole) continue;
        // Replaces any parent the caller gave the hole builder.
        hole->SetParent(holes);
        engine::GameObject* shape = hole->Show();
        if (!shape) continue;
        auto* unmask = shape->AddComponent<engine::Unmask>();
        // The shape would otherwise take the touch itself.
        if (auto* graphic = shape->GetComponent<engine::Graphic>()) graphic->SetRaycastTarget(false);
        // Inside the hole a touch passes the cover to what lies below.
        cover->AddComponent<engine::UnmaskRaycastFilter>()->SetTargetUnmask(unmask);
    }
    if (action) {
        auto* button = cover->AddComponent<engine::Button>();
        button->SetTransition(engine::Selectable::Transition::None);
        engine::Ref<engine::Button> self = button;
        // The action is copied into the listener, so the button does not need this builder to stay
        // alive.
        button->onClick().Add([coverAction = action, self] { coverAction(self.get()); });
    }
    Util::CoverSafeAreaMargins(dynamic_cast<engine::RectTransform*>(root));
    return made;
}

}  // namespace LocalApplication
