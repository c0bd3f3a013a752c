/*
 * Puts up the request for agreement in two stages: DialogBuilder makes a window without buttons of
 * its own, then three framed buttons are hung under it. The answer leaves only through onAgree,
 * and declining just destroys the dialog. Remembering the agreement is left to the caller.
 */
#include "game/core/scenes/TermsDialog.h"

#include <memory>
#include <string>

#include "engine/ui/TextAnchor.h"
#include "game/core/GameConst.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

// The dialog's three buttons share their look: the framed sprite with its
// label fitted inside.
std::shared_ptr<ButtonBuilder> FramedButton(const char* name, const std::string& label, float width) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName(name);
    button->SetImage(TermsDialog::kButtonSprite);
    button->SetSize(width, 70.0f);
    button->SetLabel(label);
    button->LabelResizeForBestFit();
    button->SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
    return button;
}

}  // namespace

engine::GameObject* TermsDialog::Show(std::function<void()> onAgree) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::NoButton);
    dialog->SetName(kName);
    dialog->SetSize(kWidth, kHeight);
    dialog->SetText("ぽめりんをプレイするには\n「利用規約」への同意が必要です", true);
    dialog->SetTextOffset(30.0f, -30.0f, -30.0f, 435.0f);
    auto request = std::make_shared<TextBuilder>("「利用規約」をご確認のうえ\n「同意する」ボタンを押してください", true);
    request->SetFontSize(28);
    request->SetAlignment(engine::TextAnchor::MiddleCenter);
    request->SetWordWrap(engine::HorizontalWrapMode::Wrap);
    request->SetAnchorMin(0.0f, 0.0f);
    request->SetAnchorMax(1.0f, 1.0f);
    request->SetOffset(30.0f, -215.0f, -30.0f, 250.0f);
    dialog->AddChild(request);
    engine::GameObject* content = dialog->Show();
    // The window is the content's first child and the parent of all three buttons. Without it none
    // are made, so onAgree can never run.
    if (!content || content->transform()->childCount() == 0) return content;
    engine::Transform* window = content->transform()->GetChild(0);

    auto terms = FramedButton(kTermsButton, "利用規約", 300.0f);
    terms->SetPosition(0.0f, -120.0f);
    // No WillDestroyOnClick here: the dialog stays open behind the terms page and still waits for
    // an answer.
    terms->SetAction([] { TitleSceneServices::showWeb(GameConst::KiyakuUrl()); });
    terms->SetParent(window);
    terms->Show();

    auto decline = FramedButton(kDeclineButton, "同意しない", 200.0f);
    decline->SetAnchor(0.5f, 0.0f);
    // The pivot is the button's bottom right corner, so at x -10 it spans -210 to -10 from the
    // window's centre. The agree button mirrors it from 10 to 210, which leaves a gap of 20.
    decline->SetPivot(1.0f, 0.0f);
    decline->SetPosition(-10.0f, 50.0f);
    decline->WillDestroyOnClick(content);
    decline->SetParent(window);
    decline->Show();

    auto agree = FramedButton(kAgreeButton, "同意する", 200.0f);
    agree->SetAnchor(0.5f, 0.0f);
    agree->SetPivot(0.0f, 0.0f);
    agree->SetPosition(10.0f, 50.0f);
    agree->WillDestroyOnClick(content);
    agree->SetAction([onAgree = std::move(onAgree)] {
        if (onAgree) onAgree();
    });
    agree->SetParent(window);
    agree->Show();
    return content;
}

}  // namespace LocalApplication
