#pragma once
// Builds a text entry field (names, numbers, codes): start text, line,
// input and validation settings, read-only, a character limit, the look of
// the typed text and an action on every change. The start text calls no
// action.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextAnchor.h"
#include "game/ui/builders/UIBuilder.h"

namespace engine {
class Font;
}

namespace LocalApplication {

class InputFieldBuilder : public UIBuilder {
public:
    using UIBuilder::Show;
    using UIBuilder::Init;
    using ChangeAction = std::function<void(const std::string&)>;

    // Unset keeps the template's.
    std::optional<std::string> text;
    bool enableAlignment = false;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    // Above 0: the font size.
    int fontSize = -1;
    bool enableColor = false;
    engine::Color color;
    // Above 0: the character limit.
    int limit = -1;
    const engine::Font* font = nullptr;
    bool readOnlyField = false;
    engine::InputField::LineType lineType = engine::InputField::LineType::SingleLine;
    engine::InputField::InputType inputType = engine::InputField::InputType::Standard;
    engine::InputField::CharacterValidation charValidation = engine::InputField::CharacterValidation::None;
    ChangeAction action;

    // None means "DefaultInputField".
    explicit InputFieldBuilder(std::optional<std::string> startText);
    InputFieldBuilder(Template prefab, std::optional<std::string> startText);
    // Also resets the line, input and validation settings and the font
    // size and limit.
    void Init(Template prefab, std::optional<std::string> startText);

    void SetText(std::string value) { text = std::move(value); }
    // 0 or more is stored; negative is ignored.
    void SetFontSize(int size);
    void SetAlinment(engine::TextAnchor anchor);
    void SetColor(float r, float g, float b) { SetColor(engine::Color(r, g, b, 1.0f)); }
    void SetColor(engine::Color c);
    void SetLimit(int newLimit) { limit = newLimit; }
    void SetLineType(engine::InputField::LineType type) { lineType = type; }
    void SetInputType(engine::InputField::InputType type) { inputType = type; }
    void SetCharValidation(engine::InputField::CharacterValidation validation) { charValidation = validation; }
    void SetFont(const engine::Font* newFont) { font = newFont; }
    void SetReadOnly(bool readOnly) { readOnlyField = readOnly; }
    // Takes the text or nothing.
    template <typename F>
    void SetAction(F f) {
        if constexpr (std::is_invocable_v<F, const std::string&>) {
            action = std::move(f);
        } else {
            action = [f = std::move(f)](const std::string&) { f(); };
        }
    }

    // Null when "DefaultInputField" is missing.
    engine::GameObject* Show() override;
};

}  // namespace LocalApplication
