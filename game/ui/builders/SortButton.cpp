/*
 * Two helpers assemble the controls of a sortable list: a sort button with its label, and a
 * separate filter text. Both texts start empty, and the caller receives their LocalizationText
 * pointers to fill in later. A pointer is null when its object or component could not be had, so
 * callers check before writing.
 */
#include "game/ui/builders/SortButton.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/TextBuilder.h"

namespace LocalApplication::SortButton {

Parts Build(engine::Transform* parent, std::function<void()> onSort, engine::Vector2 position) {
    auto label = std::make_shared<TextBuilder>();
    label->SetText(std::string(), true);
    label->enableResizeFotBestFit = true;
    ButtonBuilder sort;
    sort.SetName("SortButton");
    sort.SetImage("item_sort");
    sort.SetSizeBySprite();
    sort.SetText(label);
    sort.SetLabelColor(UiColors::textColor);
    // The label fills the pill left of the sort mark.
    sort.SetLabelOffset(22.0f, -10.0f, -72.0f, 10.0f);
    // Anchored to the parent's top right corner by its own bottom right corner, the button at
    // position (0, 0) stands just above the parent's top edge.
    sort.SetAnchor(1.0f, 1.0f);
    sort.SetPivot(1.0f, 0.0f);
    sort.SetPosition(position.x, position.y);
    sort.SetParent(parent);
    sort.SetAction([onSort = std::move(onSort)](PressButton*) {
        // Calling an empty std::function throws, so a button built without a handler simply does
        // nothing.
        if (onSort) onSort();
    });
    Parts parts;
    parts.button = sort.Show();
    // The label is searched for among the children, as it is a separate object under the button.
    parts.orderText = parts.button ? parts.button->GetComponentInChildren<LocalizationText>() : nullptr;
    return parts;
}

LocalizationText* BuildFilterText(engine::Transform* parent, float x, float y) {
    TextBuilder filter;
    filter.SetName("FilterText");
    filter.SetText(std::string(), true);
    // Anchor and pivot are both top left, so (20, -30) puts the text's corner 20 right of and 30
    // below the parent's.
    filter.SetAnchor(0.0f, 1.0f);
    filter.SetPivot(0.0f, 1.0f);
    filter.SetPosition(x, y);
    filter.SetSize(300.0f, 40.0f);
    filter.SetAlignment(engine::TextAnchor::MiddleLeft);
    filter.SetColor(UiColors::textColor);
    filter.SetParent(parent);
    engine::GameObject* made = filter.Show();
    return made ? made->GetComponent<LocalizationText>() : nullptr;
}

}  // namespace LocalApplication::SortButton
