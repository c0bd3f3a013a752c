/*
 * Builds the shared pieces of sort-and-filter windows with the UI builders. Some pieces are shown
 * at once under a given parent, while LabelToggle and TickMark hand back builders that are not
 * shown yet, so that the caller can still add to them. A radio row is made by Group, then
 * LabelToggle, then ShowInGroup, which strips the template's mark through ToggleOf before the
 * toggle joins the group. PanelOf finds the outermost object of a window, the one CancelOnClose
 * can wait on.
 */
#include "game/ui/windows/SortWindowParts.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication::SortWindowParts {

const std::string& FilterLabel(bool isFiltering) {
    // Both texts are static, so the returned reference stays valid after the call.
    static const std::string on = "絞りこみ/<color=#ff3e3d>ON</color>";
    static const std::string off = "絞りこみ/<color=#ff3e3d>OFF</color>";
    return isFiltering ? on : off;
}

// Null when the object cannot be made; ShowInGroup accepts that and leaves its toggle ungrouped.
engine::ToggleGroup* Group(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = UIUtil::CreateEmpty(name, parent);
    if (go == nullptr) return nullptr;
    auto* group = go->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(false);
    return group;
}

void Frame(const char* sprite, float x, float y, engine::Transform* parent) {
    ImageBuilder frame;
    frame.SetSprite(sprite);
    frame.SetSizeBySprite();
    frame.SetPosition(x, y);
    frame.NonRaycastTarget(true);
    frame.SetParent(parent);
    frame.Show();
}

engine::Toggle* ToggleOf(engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    auto* toggle = go->GetComponent<engine::Toggle>();
    engine::Transform* mark = go->transform()->Find("Checkmark");
    if (toggle != nullptr && mark != nullptr) {
        // The toggle lets go of the mark's graphic before the mark is destroyed, so it keeps no
        // reference to a dying object. A graphic that sits elsewhere is kept.
        if (toggle->graphic() == mark->gameObject()->GetComponent<engine::Graphic>()) toggle->SetGraphic(nullptr);
        engine::Object::Destroy(mark->gameObject());
    }
    return toggle;
}

void ShowInGroup(ToggleBuilder& builder, bool isOn, engine::ToggleGroup* group) {
    // The starting state goes into Show, before the toggle joins the group.
    engine::Toggle* toggle = ToggleOf(builder.Show(isOn));
    if (toggle != nullptr && group != nullptr) toggle->SetGroup(group);
}

std::shared_ptr<ToggleBuilder> LabelToggle(float x, float y, std::shared_ptr<ILocalizable> text,
                                           const std::string& sprite, float left, float top, float right,
                                           float bottom) {
    auto builder = std::make_shared<ToggleBuilder>();
    builder->SetImage(sprite);
    builder->SetSize(180.0f, 70.0f);
    builder->SetPosition(x, y);
    auto label = std::make_shared<TextBuilder>(std::move(text));
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFontSize(25);
    // Anchors on opposite corners tie the label to the button's edges, so the offsets count from
    // those edges.
    label->SetAnchorMin(0.0f, 0.0f);
    label->SetAnchorMax(1.0f, 1.0f);
    label->SetOffset(left, top, right, bottom);
    label->SetWordWrap(engine::HorizontalWrapMode::Wrap);
    label->SetColor(UiColors::textColor);
    label->SetOutline(OutlineType::RichOutline, engine::Color::white(), 2.0f);
    builder->AddChild(label);
    return builder;
}

std::shared_ptr<ImageBuilder> TickMark() {
    auto check = std::make_shared<ImageBuilder>();
    check->SetName("TickMark");
    check->SetSprite("toggle_check");
    check->SetSizeBySprite();
    check->SetAnchor(1.0f, 1.0f);
    check->NonRaycastTarget(true);
    return check;
}

void FootButton(engine::RectTransform* window, const char* name, const char* sprite, float pivotX, float x,
                const char* sound, std::function<void()> action) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetAnchor(0.5f, 0.0f);
    // With pivotX 1 the button ends at x, with 0 it starts there: a pair at -10 and 10 leaves a
    // gap of 20.
    button.SetPivot(pivotX, 0.0f);
    button.SetPosition(x, 30.0f);
    button.SetSound(sound);
    button.SetAction(std::move(action));
    button.SetParent(window);
    button.Show();
}

engine::GameObject* PanelOf(engine::RectTransform* window) {
    if (window == nullptr) return nullptr;
    // The window's parent is taken as the panel's content, from which PanelRoot climbs to the
    // root. A window without a parent stands for itself.
    engine::Transform* content = window->parent();
    engine::GameObject* panel = content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr;
    return panel != nullptr ? panel : window->gameObject();
}

}  // namespace LocalApplication::SortWindowParts
