/*
 * Assembles the sell cell from the shared item cell parts, adds the pick and lock marks, and wires
 * them into a SellContent. Register makes Create available under kName, the name the built cell is
 * also given.
 */
#include "game/menu/shop/SellContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/items/ItemCellParts.h"
#include "game/menu/shop/SellContent.h"

namespace LocalApplication {

engine::GameObject* SellContentPrefab::Create(engine::Transform* parent) {
    const ItemCellParts::Parts parts = ItemCellParts::Build(kName, parent);
    engine::GameObject* select =
        ItemCellParts::Mark("Select", "toggle_check", parts.cell, {0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, 0.0f});
    engine::GameObject* lock =
        ItemCellParts::Mark("Lock", "key_icon_2", parts.cell, {0.0f, 1.0f}, {44.0f, 44.0f}, {18.0f, -18.0f});

    // SellContent looks its parts up through these references, so each part it draws has to be
    // assigned here before a flower is bound to the cell.
    auto* content = parts.cell->gameObject()->AddComponent<SellContent>();
    content->image = parts.icon;
    content->countText = parts.count;
    content->lockIcon = lock;
    content->selectImage = select;
    content->newImage = parts.newMark;
    // On the cell itself, beside the drag handlers, so one press reaches both.
    auto* button = parts.cell->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(parts.icon);
    content->button = button;
    // The handler holds a reference and asks it at each click, so a click after the component is
    // gone does nothing.
    const engine::Ref<SellContent> target = content;
    button->onClick().Add([target] {
        if (SellContent* sell = target.get()) sell->Click();
    });
    return parts.cell->gameObject();
}

void SellContentPrefab::Register() { engine::TemplateRegistry::Register(kName, &SellContentPrefab::Create); }

}  // namespace LocalApplication
