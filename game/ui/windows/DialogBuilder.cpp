/*
 * Assembles a dialog from several builders: pb makes the panel, the inherited window builder the
 * text window inside it, and bbs the buttons inside that. Settings are stored first and take
 * effect in Show, which builds from the outside in because each level needs its parent's object.
 * Closing goes through the panel's content object, which takes the window and buttons with it.
 */
#include "game/ui/windows/DialogBuilder.h"

#include "game/core/RxUtil.h"
#include "game/core/SoundId.h"
#include "game/ui/builders/UiSound.h"

namespace LocalApplication {

DialogBuilder::DialogBuilder(DialogType dialogType, bool willDestroyOnBgClick, bool destroyOnButtonClick) {
    // Init comes first because SetStylePattern writes to the panel builder made there.
    DialogBuilder::Init();
    SetStylePattern(dialogType, willDestroyOnBgClick, destroyOnButtonClick);
}

void DialogBuilder::Init() {
    WindowBuilder::Init();
    SetFontSize(DefaultFontSize);
    pb = std::make_shared<PanelBuilder>();
    SetSize(DefaultWindowWidth, DefaultWindowHeight);
}

void DialogBuilder::SetStylePattern(DialogType dialogType, bool willDestroyOnBgClick, bool destroyOnButtonClick) {
    SetBg(PanelBuilder::DefaultColor, willDestroyOnBgClick);
    willDestroyOnButtonClick = destroyOnButtonClick;
    SetDialogType(dialogType);
    switch (dialogType) {
        case DialogType::NoButton:
            SetTextOffset(DefaultOffsetLeft, DefaultOffsetTop, DefaultOffsetRight, DefaultOffsetBottom);
            break;
        case DialogType::Ok:
        case DialogType::YesNo:
            // The larger bottom inset keeps the text above the buttons, which stand 50 units over
            // the window's lower edge.
            SetTextOffset(DefaultOffsetLeft, DefaultOffsetTop, DefaultOffsetRight, DefaultOffsetBottomWithButton);
            break;
        default:
            // An unknown type: no buttons, the text over the whole window.
            break;
    }
}

void DialogBuilder::SetBg(engine::Color color, bool willDestroyOnClick) {
    pb->SetColor(color);
    pb->WillDestroyOnClick(willDestroyOnClick);
}

std::shared_ptr<ButtonBuilder> DialogBuilder::MakeButton(const char* sprite, std::string_view sound) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetImage(sprite);
    button->SetSizeBySprite();
    button->SetSound(std::string(sound));
    return button;
}

void DialogBuilder::SetDialogType(DialogType dialogType) {
    switch (dialogType) {
        case DialogType::NoButton:
            bbs.clear();
            break;
        case DialogType::Ok:
            bbs = {MakeButton("check", SoundId::se01_sentaku)};
            break;
        case DialogType::YesNo:
            bbs = {MakeButton("check", SoundId::se03_kettei), MakeButton("close_00", SoundId::se04_cancel)};
            break;
        default:
            // Leaves before type is written, so type keeps matching the buttons in bbs.
            return;
    }
    type = dialogType;
}

// OK and YES are both index 0, so on an Ok dialog NO (1) is out of range and gives null.
ButtonBuilder* DialogBuilder::ButtonAt(int buttonId) const {
    if (buttonId < 0 || buttonId >= static_cast<int>(bbs.size())) return nullptr;
    return bbs[static_cast<std::size_t>(buttonId)].get();
}

void DialogBuilder::SetButtonListener(int buttonId, Action act) {
    if (ButtonBuilder* button = ButtonAt(buttonId)) button->SetAction(std::move(act));
}

void DialogBuilder::SetSound(int buttonId, std::string soundId) {
    if (ButtonBuilder* button = ButtonAt(buttonId)) button->SetSound(std::move(soundId));
}

void DialogBuilder::NoSound(int buttonId) {
    if (ButtonBuilder* button = ButtonAt(buttonId)) button->NoSound();
}

engine::GameObject* DialogBuilder::Show() {
    // onCancel is copied here, so a callback set after Show does not reach this panel.
    pb->SetAction([cancel = onCancel] {
        UiSound::Play(std::string(SoundId::se04_cancel));
        if (cancel) cancel();
    });
    // The panel is what the scene sees: it takes the dialog's name and tag.
    if (name && !name->empty()) {
        pb->SetName(*name);
        // Cleared so that the window, shown next by this same builder, does not take the name too.
        name.reset();
    }
    if (tag) {
        pb->SetTag(*tag);
        tag.reset();
    }
    pb->SetParent(parent.get());
    engine::GameObject* target = pb->Show();
    if (!target) return nullptr;
    if (onDestroy) RxUtil::DoOnDestroy(target, onDestroy);

    // The window is built below the panel's content, but go afterwards refers to the content, like
    // the returned pointer.
    SetParent(target);
    engine::GameObject* window = WindowBuilder::Show();
    go = target;
    if (!window || bbs.empty()) return target;

    if (bbs.size() == 2) {
        // YES stands on the right and NO on the left: in a window 600 wide, at 420 and 180 from
        // its left edge.
        bbs[YES]->SetAnchor(0.7f, 0.0f);
        bbs[NO]->SetAnchor(0.3f, 0.0f);
    } else {
        bbs[OK]->SetAnchor(0.5f, 0.0f);
    }
    for (const std::shared_ptr<ButtonBuilder>& button : bbs) {
        button->SetPivot(0.5f, 0.0f);
        button->SetPosition(0.0f, 50.0f);
        // The object to destroy is the panel's content, so a click closes the whole dialog and not
        // just the window.
        if (willDestroyOnButtonClick) button->WillDestroyOnClick(target);
        button->SetParent(window);
        button->Show();
    }
    return target;
}

}  // namespace LocalApplication
