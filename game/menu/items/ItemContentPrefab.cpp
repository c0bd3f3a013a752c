/*
 * Turns the shared cell parts into the "ItemContent" template by adding an ItemContent and a
 * button. Create hands the component its icon, count and mark, which it needs before a row is
 * bound; Register enters Create under kName.
 */
#include "game/menu/items/ItemContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/items/ItemCellParts.h"
#include "game/menu/items/ItemContent.h"

namespace LocalApplication {

engine::GameObject* ItemContentPrefab::Create(engine::Transform* parent) {
    const ItemCellParts::Parts parts = ItemCellParts::Build(kName, parent);
    auto* content = parts.cell->gameObject()->AddComponent<ItemContent>();
    content->image = parts.icon;
    content->countText = parts.count;
    content->newImage = parts.newMark;
    auto* button = parts.cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(parts.icon);
    // The handler goes through a Ref so that a click arriving after the component's destruction
    // does nothing.
    const engine::Ref<ItemContent> target = content;
    button->onClick().Add([target] {
        if (ItemContent* cell = target.get()) cell->OpenDetail();
    });
    return parts.cell->gameObject();
}

void ItemContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &ItemContentPrefab::Create); }

}  // namespace LocalApplication
