#pragma once
// A message dialog: a window with a text and a fixed set of buttons (none,
// OK, or YES and NO) on a modal panel. Show returns the panel's content
// object, whose first child is the window; destroying it closes the dialog.
// However the dialog ends (background click, button, back key, its owner),
// onDestroy runs; onCancel runs only for a click on the background, which
// always plays the cancel sound and closes the dialog only when told to.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/windows/DialogType.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/WindowBuilder.h"

namespace LocalApplication {

class DialogBuilder : public WindowBuilder {
public:
    using UIBuilder::Show;
    using Action = std::function<void()>;

    static constexpr int OK = 0;
    static constexpr int YES = 0;
    static constexpr int NO = 1;
    static constexpr float DefaultWindowWidth = 600.0f;
    static constexpr float DefaultWindowHeight = 400.0f;
    static constexpr int DefaultFontSize = 28;
    static constexpr float DefaultOffsetLeft = 30.0f;
    static constexpr float DefaultOffsetTop = -40.0f;
    static constexpr float DefaultOffsetRight = -30.0f;
    static constexpr float DefaultOffsetBottom = 40.0f;
    static constexpr float DefaultOffsetBottomWithButton = 160.0f;

    std::shared_ptr<PanelBuilder> pb;
    // Index OK, or YES and NO; empty for NoButton.
    std::vector<std::shared_ptr<ButtonBuilder>> bbs;
    DialogType type = DialogType::NoButton;
    Action onCancel;
    Action onDestroy;
    bool willDestroyOnButtonClick = true;

    explicit DialogBuilder(DialogType dialogType) : DialogBuilder(dialogType, true, true) {}
    DialogBuilder(DialogType dialogType, bool willDestroyOnBgClick, bool destroyOnButtonClick);

    // The window's defaults and a new panel.
    void Init() override;
    using WindowBuilder::Init;

    // Panel colour, background-click closing, button closing, the buttons
    // and the text insets of that type.
    void SetStylePattern(DialogType dialogType, bool willDestroyOnBgClick, bool destroyOnButtonClick);
    void SetBg(engine::Color color, bool willDestroyOnClick);
    // A clear panel whose clicks do not close the dialog.
    void DisableBg() { SetBg(engine::Color::clear(), false); }
    // New buttons for the type (the earlier ones and their listeners go);
    // a value outside the three keeps the buttons there are.
    void SetDialogType(DialogType dialogType);
    // Each ignored for an index outside the buttons.
    void SetButtonListener(int buttonId, Action act);
    void SetSound(int buttonId, std::string soundId);
    void NoSound(int buttonId);
    void SetOnCancel(Action action) { onCancel = std::move(action); }
    void SetOnDestroy(Action action) { onDestroy = std::move(action); }

    // The panel's content object; null when a template is missing.
    engine::GameObject* Show() override;

private:
    ButtonBuilder* ButtonAt(int buttonId) const;
    static std::shared_ptr<ButtonBuilder> MakeButton(const char* sprite, std::string_view sound);
};

}  // namespace LocalApplication
