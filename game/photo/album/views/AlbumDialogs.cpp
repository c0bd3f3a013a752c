/*
 * Builds the album's message boxes on DialogBuilder: each method sets a localized text, shows the
 * dialog at once and returns the object Show gives.
 */
#include "game/photo/album/views/AlbumDialogs.h"

#include <memory>

#include "game/core/GameConst.h"
#include "game/core/NonLocalizable.h"
#include "game/ui/RichTextEscape.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

engine::GameObject* AlbumDialogs::ShowOk(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    return dialog->Show();
}

engine::GameObject* AlbumDialogs::ConfirmDelete(std::function<void()> onYes) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(DeleteText, true);
    // Only YES gets a listener, so declining runs no code of the caller's.
    dialog->SetButtonListener(DialogBuilder::YES, std::move(onYes));
    return dialog->Show();
}

engine::GameObject* AlbumDialogs::ShowMoved(const IAlbumSelector& target) {
    // The free album's text has no slot for a name, so it needs no argument.
    if (target.AlbumId() == GameConst::FreeAlbumId) return ShowOk(MovedToFreeText);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(MovedText, true);
    // A kind the player named reads as typed, never as markup.
    const std::shared_ptr<ILocalizable> name = target.LocalizableName();
    // A missing name becomes an empty string, so the text still gets its argument.
    dialog->AddTextArg(std::make_shared<NonLocalizable>(RichTextEscape::Escape(name ? name->text() : std::string())));
    return dialog->Show();
}

}  // namespace LocalApplication
