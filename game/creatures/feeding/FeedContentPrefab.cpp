/*
 * Assembles a feed cell in code: first the icon, count, size mark and optional buy badge, then the
 * content component that addContent puts on the cell, and last the button. The component learns of
 * these parts only through its public fields, so the parts are built before the wiring starts.
 * Create is Build with a plain FeedContent and the badge, and Register files Create under the
 * prefab id.
 */
#include "game/creatures/feeding/FeedContentPrefab.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/creatures/SeedContentPrefab.h"
#include "game/creatures/feeding/FeedContent.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication::FeedContentPrefab {

engine::GameObject* Build(engine::Transform* parent, std::string_view name, const AddContent& addContent,
                          bool buyBadge) {
    engine::RectTransform* cell = UiPrefabParts::Rect(std::string(name), parent);
    cell->SetSizeDelta({kSize, kSize});

    engine::RectTransform* iconRect = UiPrefabParts::Placed("Icon", cell, {0.5f, 0.5f}, {kSize, kSize});
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);

    engine::Text* count = SeedContentPrefab::CreateCount(cell, kSize, kFontSize);

    // The size mark at the icon's lower left; the buy badge at its upper right.
    engine::RectTransform* sizeRect = UiPrefabParts::Placed("Size", cell, {0.0f, 0.0f}, {36.0f, 36.0f});
    sizeRect->SetAnchoredPosition({14.0f, 24.0f});
    auto* sizeMark = sizeRect->gameObject()->AddComponent<engine::Image>();
    sizeMark->SetRaycastTarget(false);
    // Starts hidden, so a cell shows no mark until something turns it on.
    sizeRect->gameObject()->SetActive(false);

    engine::GameObject* badge = buyBadge ? SeedContentPrefab::CreateBuyBadge(cell) : nullptr;

    FeedContent* content = addContent ? addContent(cell->gameObject()) : nullptr;
    // An empty addContent or one that returns null ends here: the caller still gets the cell with
    // its graphics, but without a button.
    if (!content) return cell->gameObject();
    content->image = icon;
    content->text = count;
    content->sizeImage = sizeMark;
    content->buyIcon = badge;
    // On the cell itself, so a press reaches the button and the cell's drag alike.
    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(icon);
    content->button = button;
    // The handler keeps a Ref instead of a raw pointer and looks it up at each press, so a press
    // that finds no component does nothing. SetFeed is virtual, so a derived cell's own version
    // runs.
    const engine::Ref<FeedContent> target = content;
    button->onClick().Add([target] {
        if (FeedContent* feed = target.get()) feed->SetFeed();
    });
    return cell->gameObject();
}

engine::GameObject* Create(engine::Transform* parent) {
    return Build(parent, PrefabId::FeedContent,
                 [](engine::GameObject* cell) { return cell->AddComponent<FeedContent>(); }, true);
}

void Register() { engine::TemplateRegistry::Register(PrefabId::FeedContent, &FeedContentPrefab::Create); }

}  // namespace LocalApplication::FeedContentPrefab
