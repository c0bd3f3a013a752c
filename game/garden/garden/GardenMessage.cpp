/*
 * Builds an OK dialog from the text, setting a parent only when one is given; ShowOk shows that
 * same builder at once, without further settings.
 */
#include "game/garden/garden/GardenMessage.h"

namespace LocalApplication {

std::shared_ptr<DialogBuilder> GardenMessage::Ok(const std::string& jpText, engine::Transform* parent) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(jpText, true);
    if (parent) dialog->SetParent(parent);
    return dialog;
}

engine::GameObject* GardenMessage::ShowOk(const std::string& jpText, engine::Transform* parent) {
    return Ok(jpText, parent)->Show();
}

}  // namespace LocalApplication
