#pragma once
// The dim full-screen panel every modal window stands on: it swallows the
// touches meant for what lies behind, runs an action when it is clicked
// (and may close itself), and covers the screen's unsafe margins too. Its
// content goes on the template's child that keeps to the safe area;
// destroying that content object destroys the whole panel.
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {

class PanelBuilder : public UIBuilder {
public:
    using UIBuilder::Show;
    using Action = std::function<void()>;

    static constexpr engine::Color DefaultColor{0.0f, 0.0f, 0.0f, 0.5f};
    // Every modal panel's tag: the back key closes the newest of them.
    static constexpr const char* kPanelTag = "UiPanel";

    Action action;
    bool willDestroyOnClick = false;
    // Off: the panel draws nothing and only catches clicks.
    bool enableImage = true;
    engine::Color color = DefaultColor;

    PanelBuilder() = default;

    void WillDestroyOnClick(bool destroy) { willDestroyOnClick = destroy; }
    void SetColor(engine::Color c) { color = c; }
    void SetInvisible() { enableImage = false; }
    template <typename F>
    void SetAction(F f) {
        action = std::move(f);
    }

    // The panel's content object (the root itself when the template has no
    // safe-area child); null when "BlackPanel" is missing.
    engine::GameObject* Show() override;

    // The panel a content object belongs to: the content's parent when it is
    // the safe-area child, else the object itself.
    static engine::GameObject* PanelRoot(engine::GameObject* content);
    // The newest modal panel: the active object tagged "UiPanel" created
    // last, skipping those already being destroyed; null when none is open.
    static engine::GameObject* NewestPanel();
    // The back key's step for every scene: closes the newest panel with the
    // cancel sound; false, and no sound, when none is open.
    static bool CloseNewestPanel();

private:
    // Grows a rectangle inside a safe area with margins over the margins,
    // centred on the screen.
    static void CoverSafeAreaMargins(engine::RectTransform* rt);
};

}  // namespace LocalApplication
