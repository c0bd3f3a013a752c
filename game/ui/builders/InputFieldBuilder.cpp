/*
 * Holds the settings of a text field until Show copies them onto the template's input field and
 * its text component. Settings with an enable flag, an unset text, a null font or a number not
 * above 0 leave the template's value alone, while the line, input, validation and read-only
 * settings are always written.
 */
#include "game/ui/builders/InputFieldBuilder.h"

#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"

namespace LocalApplication {

InputFieldBuilder::InputFieldBuilder(std::optional<std::string> startText) : InputFieldBuilder({}, std::move(startText)) {}

InputFieldBuilder::InputFieldBuilder(Template prefab, std::optional<std::string> startText) {
    Init(std::move(prefab), std::move(startText));
}

void InputFieldBuilder::Init(Template newPrefab, std::optional<std::string> startText) {
    // Alignment, colour, font, read-only and the change action are not reset here, so a builder
    // set up again carries them over.
    UIBuilder::Init(std::move(newPrefab));
    text = std::move(startText);
    lineType = engine::InputField::LineType::SingleLine;
    inputType = engine::InputField::InputType::Standard;
    charValidation = engine::InputField::CharacterValidation::None;
    fontSize = -1;
    limit = -1;
}

void InputFieldBuilder::SetFontSize(int size) {
    // A stored 0 passes here but not the test in Show: after 24, calling this with 0 brings back
    // the template's size, while -3 leaves 24.
    if (size >= 0) fontSize = size;
}

void InputFieldBuilder::SetAlinment(engine::TextAnchor anchor) {
    alignment = anchor;
    enableAlignment = true;
}

void InputFieldBuilder::SetColor(engine::Color c) {
    color = c;
    enableColor = true;
}

engine::GameObject* InputFieldBuilder::Show() {
    if (!UseTemplateOr(PrefabId::DefaultInputField)) return nullptr;
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    auto* field = made->GetComponent<engine::InputField>();
    if (!field) return made;
    // Custom first, so that each of the next three takes effect by itself.
    field->SetContentType(engine::InputField::ContentType::Custom);
    field->SetLineType(lineType);
    field->SetInputType(inputType);
    field->SetCharacterValidation(charValidation);
    field->SetReadOnly(readOnlyField);
    // An empty string counts as set and clears the template's text; only an unset one keeps it.
    if (text) field->SetText(*text);
    engine::Text* label = field->textComponent();
    if (font && label) label->SetFont(font);
    // After the start text, which therefore calls nothing.
    if (action) field->onValueChanged().Add(action);
    if (limit > 0) field->SetCharacterLimit(limit);
    if (label) {
        if (enableAlignment) label->SetAlignment(alignment);
        if (fontSize > 0) label->SetFontSize(fontSize);
        if (enableColor) label->SetColor(color);
    }
    return made;
}

}  // namespace LocalApplication
