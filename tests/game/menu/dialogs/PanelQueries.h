#pragma once
// What the newest modal panel shows: its first text and its buttons by
// sprite, as a player sees a dialog.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::dialog_test::PanelQueries {

// The button of the newest panel drawn with that sprite; null when none.
inline engine::GameObject* Button(const std::string& sprite) {
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    if (!panel) return nullptr;
    for (auto* button : panel->GetComponentsInChildren<PressButton>()) {
        auto* image = button->GetComponent<engine::Image>();
        if (image && image->sprite() && image->sprite()->name() == sprite) return button->gameObject();
    }
    return nullptr;
}

inline std::string Text() {
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    auto* text = panel ? panel->GetComponentInChildren<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

// A Japanese source as the current language shows it.
inline std::string Localized(const char* source) { return TextBuilder::MakeText(source, true)->text(); }

}  // namespace LocalApplication::dialog_test::PanelQueries
