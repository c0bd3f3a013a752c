/*
 * Sets up the header and the paged cell list with fixed measures, leaving the windows to supply
 * the parent, the height, the rows and the sort action. BuildHeader shows its parts at once and
 * returns the label components to write into, whereas BuildList returns a configured builder that
 * has not been shown yet.
 */
#include "game/creatures/feeding/FeedListLayout.h"

#include "engine/core/GameObject.h"
#include "game/core/UtilScene.h"
#include "game/creatures/feeding/FeedContent.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"

namespace LocalApplication::FeedListLayout {

Header BuildHeader(engine::Transform* parent, float sortTop, std::function<void()> onSort) {
    Header header;
    header.group = parent ? parent->gameObject() : nullptr;
    // Localizing labels: the flower list writes its order and filter names
    // into them (a plain text would not be found and stay empty).
    TextBuilder filter;
    filter.SetText(std::string(), true);
    filter.SetPivot(0.5f, 0.0f);
    filter.SetAnchor(0.5f, 0.0f);
    filter.SetPosition(0.0f, 85.0f);
    filter.SetSize(230.0f, 40.0f);
    filter.SetAlignment(engine::TextAnchor::MiddleCenter);
    filter.enableResizeFotBestFit = true;
    filter.SetColor(AppUtil::textColor);
    filter.SetParent(parent);
    engine::GameObject* filterObject = filter.Show();

    auto sortLabel = std::make_shared<TextBuilder>();
    sortLabel->SetText(std::string(), true);
    ButtonBuilder sort;
    sort.SetImage("esa_sort");
    sort.SetSizeBySprite();
    sort.SetText(sortLabel);
    sort.SetPivot(1.0f, 1.0f);
    // Pivot and position work together: the pivot is the button's upper right corner, so on a
    // canvas 640 wide that corner sits at x = 320, half the width from the centre.
    sort.SetPosition(Util::GetMainCanvasSize().x / 2.0f, sortTop);
    sort.SetLabelColor(AppUtil::textColor);
    sort.SetLabelOffset(27.0f, -23.0f, -40.0f, 5.0f);
    sort.SetParent(parent);
    // The callback is moved into the action, which outlives this call; an empty one is allowed and
    // makes the press do nothing.
    sort.SetAction([onSort = std::move(onSort)](PressButton*) {
        if (onSort) onSort();
    });
    engine::GameObject* sortObject = sort.Show();

    // The button's label is a child object, while the filter text sits on the shown object itself,
    // hence the two kinds of lookup. Either pointer may be null, so check before writing.
    header.orderText = sortObject ? sortObject->GetComponentInChildren<LocalizationText>() : nullptr;
    header.filterText = filterObject ? filterObject->GetComponent<LocalizationText>() : nullptr;
    return header;
}

std::shared_ptr<List> BuildList(engine::Transform* window, const std::string& cellPrefab,
                                std::vector<const IFeedOds*> rows, float listHeight) {
    // Captures the name by value, because the list may make cells after this call has returned and
    // the caller's string is gone.
    engine::Object::Template cell = [cellPrefab](engine::Transform* parent) {
        return Util::Instantiate(cellPrefab, parent);
    };
    auto list = std::make_shared<List>(cell, 0, std::move(rows));
    list->DontDragMove(true);
    list->SetParent(window);
    list->SetSize(390.0f, listHeight);
    list->SetUiSize(360.0f, listHeight);
    list->SetConstraintCount(3);
    list->SetPosition(0.0f, 35.0f);
    list->SetPadding(30, 0);
    list->SetUiSpacing(50.0f);
    // Must match the constraint count of 3: nine cells make three full lines of three.
    list->SetOnePageCount(9);
    list->SetInnerSize(100.0f, 100.0f);
    list->SetInnerSpace(10.0f, 5.0f);
    // The widths add up: three cells of 100, two gaps of 10 and 20 of padding on each side give
    // the 360 set as the UI width. Change one and the others need adjusting.
    list->SetInnerPadding(20, 20, 0, 0);
    list->SetHorizontal(true);
    list->SetInfinity(true);
    list->DisableBg(true);
    list->SetArrowOffset(20.0f);
    return list;
}

}  // namespace LocalApplication::FeedListLayout
