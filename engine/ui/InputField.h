#pragma once
// A text entry field. While focused (selected), the characters typed this
// frame (committed IME text included) are validated and inserted at the
// caret, and the editing keys move the caret or delete; Return ends a
// single-line edit (or inserts a new line in multi-line-newline mode),
// Escape ends it restoring the text from before the edit. onValueChanged
// reports every change of the text, onEndEdit the end of an edit. The text
// is UTF-8; positions and the character limit count code points.
//
// The content type is a preset of line type, input type and validation;
// setting any of those three makes it Custom. Passwords show asteriskChar
// for every character. Handlers and the validation hook are virtual so
// fields of the game can extend them.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/IUpdateSelectedHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Image;
class Text;

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType : std::uint8_t {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType : std::uint8_t { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType : std::uint8_t { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation : std::uint8_t {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
    };
    // Returns the character to insert, or 0 to refuse it.
    using OnValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    const std::string& text() const { return text_; }
    // Kept to the validation and the limit; reports a change.
    void SetText(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* graphic);

    // 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type);
    InputType inputType() const { return inputType_; }
    void SetInputType(InputType type);
    CharacterValidation characterValidation() const { return characterValidation_; }
    void SetCharacterValidation(CharacterValidation validation);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    char32_t asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char32_t c);
    bool multiLine() const { return lineType_ != LineType::SingleLine; }

    float caretBlinkRate() const { return caretBlinkRate_; }
    void SetCaretBlinkRate(float rate) { caretBlinkRate_ = rate; }
    int caretWidth() const { return caretWidth_; }
    void SetCaretWidth(int width) { caretWidth_ = width; }
    Color caretColor() const { return caretColor_; }
    void SetCaretColor(Color c) { caretColor_ = c; }

    // The caret, and the other end of the selection (equal: no selection).
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    void SetSelectionAnchorPosition(int position);
    int selectionFocusPosition() const { return caret_; }
    void SetSelectionFocusPosition(int position) { SetCaretPosition(position); }

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }
    const OnValidateInput& onValidateInput() const { return onValidateInput_; }
    void SetOnValidateInput(OnValidateInput fn) { onValidateInput_ = std::move(fn); }

    // Accepting typing.
    bool isFocused() const { return focused_; }
    // The last edit ended by Escape.
    bool wasCanceled() const { return wasCanceled_; }
    void ActivateInputField();
    void DeactivateInputField();
    void ForceLabelUpdate() { UpdateLabel(); }
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);

    // Typed text and editing keys of this frame reach a focused field here.
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    // Inserts typed text at the caret, character by character, as typing
    // would (validation and limit apply).
    void Append(const std::string& input);

protected:
    void OnDisable() override;
    void LateUpdate() override;

    // The character to insert for c at pos, or 0 to refuse it.
    virtual char32_t Validate(const std::u32string& text, int pos, char32_t c) const;
    virtual void SendOnValueChanged();
    virtual void SendOnEndEdit();
    // Shows the text (masked for passwords) or the placeholder.
    virtual void UpdateLabel();

private:
    void SetText(const std::string& value, bool sendCallback);
    void Append(char32_t c);
    void Insert(char32_t c);
    bool DeleteSelection();
    void Backspace();
    void ForwardDelete();
    // Processes one editing key; false when it ends the edit.
    bool KeyPressed();
    void SendAndUpdate();
    void UpdateCaret();
    void SetToCustom();
    int length() const { return static_cast<int>(text32_.size()); }

    std::string text_;
    std::u32string text32_;
    std::string textAtActivation_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caretImage_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    InputType inputType_ = InputType::Standard;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    bool readOnly_ = false;
    char32_t asteriskChar_ = U'*';
    float caretBlinkRate_ = 0.85f;
    int caretWidth_ = 1;
    Color caretColor_{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
    bool wasCanceled_ = false;
    float blinkStart_ = 0.0f;
    OnValidateInput onValidateInput_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
