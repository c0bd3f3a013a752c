/*
 * Passes a room message's text, arguments and callbacks to a DialogBuilder, leaving out what the
 * caller did not give, and finds the creature names those messages use.
 */
#include "game/garden/room/RoomMessage.h"

#include "game/core/NonLocalizable.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

engine::GameObject* RoomMessage::Show(DialogType type, const std::string& text, const Args& args,
                                      engine::Transform* parent, std::function<void()> onYes,
                                      std::function<void()> onDestroy) {
    auto dialog = std::make_shared<DialogBuilder>(type);
    dialog->SetText(text, true);
    // List order is placeholder order: the first argument fills {0}, the second {1}.
    for (const auto& arg : args) dialog->AddTextArg(arg);
    if (parent) dialog->SetParent(parent);
    // A handler given with the OK type is dropped.
    if (type == DialogType::YesNo && onYes) dialog->SetButtonListener(DialogBuilder::YES, std::move(onYes));
    if (onDestroy) dialog->SetOnDestroy(std::move(onDestroy));
    return dialog->Show();
}

std::shared_ptr<ILocalizable> RoomMessage::CharaName(const std::shared_ptr<Save::CharaHash>& key) {
    if (auto name = SaveDataManager::Instance()->GetCharaName(key)) return name;
    // A blank instead of null keeps the argument's place, so those after it keep their numbers.
    return std::make_shared<NonLocalizable>("");
}

}  // namespace LocalApplication
