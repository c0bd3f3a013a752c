/*
 * Edits text held twice: as code points, which the caret, the selection and the limit count in,
 * and as UTF-8, which the label and the events use. Typed characters pass from OnUpdateSelected
 * through Append, then a hook or Validate, to Insert, which ends in SendAndUpdate; the delete keys
 * end there too, while SetText does its own update. Code that changes the code points must rebuild
 * the UTF-8 string before a callback or label update reads it, and must keep caret and anchor
 * between 0 and the length. Activation stores the text that Escape restores; deactivation closes
 * the edit with its event.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/input/Input.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsAsciiLetter(char32_t c) { return IsUpper(c) || IsLower(c); }
// Letters of other scripts count as letters; they have no case here.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }

// The dot and the at sign are absent because Validate sets its own limits on them.
constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

}  // namespace

void InputField::SetText(const std::string& value, bool sendCallback) {
    // Converted before text_ is assigned, since value may be text_ itself, as in
    // SetCharacterLimit.
    const std::u32string original = Utf::Utf8ToCodePoints(value);
    std::u32string result;
    if (characterValidation_ == CharacterValidation::None) {
        result = original;
    } else {
        // Each character is checked as if typed at the end.
        const int savedCaret = caret_;
        const int savedAnchor = anchor_;
        for (char32_t c : original) {
            // Validate reads the selection from caret_ and anchor_, so both must follow the
            // growing result. With Integer, "1-2" becomes "12": the dash is checked at 1 and
            // refused, but a stale caret at 0 would let it in.
            caret_ = anchor_ = static_cast<int>(result.size());
            const char32_t accepted = Validate(result, static_cast<int>(result.size()), c);
            if (accepted != 0) result += accepted;
        }
        caret_ = savedCaret;
        anchor_ = savedAnchor;
    }
    if (characterLimit_ > 0 && static_cast<int>(result.size()) > characterLimit_) result.resize(characterLimit_);
    // Text that ends up the same causes no callback and no label update.
    if (result == text32_) return;
    text32_ = std::move(result);
    text_ = Utf::CodePointsToUtf8(text32_);
    // Shorter text may leave the old positions past its end, so both are clamped before
    // UpdateLabel places the caret.
    caret_ = std::clamp(caret_, 0, length());
    anchor_ = std::clamp(anchor_, 0, length());
    UpdateLabel();
    if (sendCallback) SendOnValueChanged();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    SetText(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    switch (type) {
        case ContentType::Standard:
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            inputType_ = InputType::AutoCorrect;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
        case ContentType::Alphanumeric:
        case ContentType::Name:
        case ContentType::EmailAddress: {
            // Indexed by the distance from IntegerNumber, so the entries must keep the order of
            // ContentType: Name is 5, 5 - 2 = 3, the fourth entry.
            static constexpr CharacterValidation kValidation[] = {
                CharacterValidation::Integer, CharacterValidation::Decimal, CharacterValidation::Alphanumeric,
                CharacterValidation::Name, CharacterValidation::EmailAddress};
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = kValidation[static_cast<int>(type) - static_cast<int>(ContentType::IntegerNumber)];
            break;
        }
        case ContentType::Password:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Password;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::Pin:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Password;
            characterValidation_ = CharacterValidation::Integer;
            break;
        case ContentType::Custom: break;
    }
    UpdateLabel();
}

void InputField::SetToCustom() {
    if (contentType_ != ContentType::Custom) contentType_ = ContentType::Custom;
}

void InputField::SetLineType(LineType type) {
    if (lineType_ == type) return;
    lineType_ = type;
    // The Standard and Autocorrected presets do not fix a line type, so they stay valid with any
    // of them.
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected) SetToCustom();
}

void InputField::SetInputType(InputType type) {
    if (inputType_ == type) return;
    inputType_ = type;
    SetToCustom();
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
    if (characterValidation_ == validation) return;
    characterValidation_ = validation;
    SetToCustom();
}

void InputField::SetAsteriskChar(char32_t c) {
    asteriskChar_ = c;
    UpdateLabel();
}

void InputField::SetCaretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, length());
    UpdateCaret();
}

void InputField::SetSelectionAnchorPosition(int position) {
    // Moves only the anchor, whereas SetCaretPosition moves both ends. To select a range, set the
    // caret first: caret 5, then anchor 2, selects characters 2 to 4.
    anchor_ = std::clamp(position, 0, length());
    UpdateCaret();
}

void InputField::MoveTextStart(bool shift) {
    caret_ = 0;
    if (!shift) anchor_ = caret_;
    UpdateCaret();
}

void InputField::MoveTextEnd(bool shift) {
    caret_ = length();
    if (!shift) anchor_ = caret_;
    UpdateCaret();
}

char32_t InputField::Validate(const std::u32string& text, int pos, char32_t c) const {
    const int selStart = std::min(caret_, anchor_);
    const int selEnd = std::max(caret_, anchor_);
    // Clamps the index, so at the end of the text the "next" character is the last one again. The
    // text must not be empty, which is why the callers test that first.
    const auto at = [&text](int i) { return text[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(text.size()) - 1))]; };
    switch (characterValidation_) {
        case CharacterValidation::None: return c;
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            const bool leadingDash = !text.empty() && text[0] == U'-';
            // Nothing may go in front of a leading dash, unless the dash is selected and so about
            // to be replaced. In "-5" with the caret at 0, a 3 is refused; with both characters
            // selected it is accepted.
            const bool cursorBeforeDash = pos == 0 && leadingDash;
            const bool dashInSelection = leadingDash && selStart == 0 && selEnd > 0;
            if (cursorBeforeDash && !dashInSelection) return 0;
            if (IsDigit(c)) return c;
            // A selection starting at 0 counts as the front even when the caret is at its other
            // end, because Insert erases the selection first. With "12" selected and the caret at
            // 2, a dash gives "-".
            if (c == U'-' && (pos == 0 || selStart == 0)) return c;
            if (c == U'.' && characterValidation_ == CharacterValidation::Decimal && text.find(U'.') == std::u32string::npos) {
                return c;
            }
            return 0;
        }
        case CharacterValidation::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case CharacterValidation::Name: {
            // For empty text, a space before and a line break after stand in as neighbours, so an
            // apostrophe or a space cannot come first.
            const char32_t last = text.empty() ? U' ' : at(pos - 1);
            const char32_t next = text.empty() ? U'\n' : at(pos);
            if (IsLetter(c)) {
                // Words start upper case and go on lower case.
                if (IsLower(c) && (pos == 0 || text[static_cast<std::size_t>(pos - 1)] == U' ')) return c - U'a' + U'A';
                // Capitals are kept after a space or an apostrophe and lowered elsewhere: typing
                // "o'BRIEN" gives "O'Brien".
                if (IsUpper(c) && pos > 0 && last != U' ' && last != U'\'') return c - U'A' + U'a';
                return c;
            }
            if (c == U'\'' && last != U' ' && last != U'\'' && next != U'\'' && text.find(U'\'') == std::u32string::npos) {
                return c;
            }
            if (c == U' ' && pos > 0 && last != U' ' && last != U'\'' && next != U' ' && next != U'\'') return c;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsAsciiLetter(c) || IsDigit(c)) return c;
            if (c == U'@' && text.find(U'@') == std::u32string::npos) return c;
            if (kEmailSpecialCharacters.find(c) != std::u32string_view::npos) return c;
            if (c == U'.') {
                // No two dots in a row.
                const char32_t last = text.empty() ? U' ' : at(pos - 1);
                const char32_t next = text.empty() ? U'\n' : at(pos);
                if (last != U'.' && next != U'.') return c;
            }
            return 0;
        }
    }
    return 0;
}

void InputField::Append(const std::string& input) {
    // Each character makes the whole trip alone, so "abc" can raise onValueChanged three times,
    // and every check sees the text left by the character before.
    for (char32_t c : Utf::Utf8ToCodePoints(input)) Append(c);
}

void InputField::Append(char32_t c) {
    if (readOnly_) return;
    if (c == U'\r' || c == 3) c = U'\n';
    // Line breaks and tabs are the only control characters that can become text, and only in
    // multi-line fields.
    if (c == U'\n' || c == U'\t') {
        if (!multiLine()) return;
    } else if (c < 0x20 || c == 0x7F) {
        return;  // other control characters are no text
    }
    // The hook replaces the built-in validation rather than adding to it. It gets the text as
    // UTF-8, but the index counts code points.
    if (onValidateInput_) {
        c = onValidateInput_(text_, caret_, c);
    } else if (characterValidation_ != CharacterValidation::None) {
        c = Validate(text32_, caret_, c);
    }
    // A refused character returns before Insert, so the selection survives it.
    if (c == 0) return;
    Insert(c);
}

void InputField::Insert(char32_t c) {
    // The selection goes before the limit is tested, so a full field can still be overtyped. With
    // limit 3 and the "b" of "abc" selected, typing x erases to "ac", then inserts to "axc" with
    // the caret at 2.
    bool changed = DeleteSelection();
    if (characterLimit_ <= 0 || length() < characterLimit_) {
        text32_.insert(static_cast<std::size_t>(caret_), 1, c);
        anchor_ = ++caret_;
        changed = true;
    }
    if (changed) SendAndUpdate();
}

// Changes only text32_ and the positions; a caller that gets true must go on to SendAndUpdate to
// bring text_ and the label in line.
bool InputField::DeleteSelection() {
    if (caret_ == anchor_) return false;
    const int start = std::min(caret_, anchor_);
    const int end = std::max(caret_, anchor_);
    text32_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    caret_ = anchor_ = start;
    return true;
}

void InputField::Backspace() {
    if (readOnly_) return;
    if (DeleteSelection()) {
        SendAndUpdate();
    } else if (caret_ > 0) {
        text32_.erase(static_cast<std::size_t>(caret_ - 1), 1);
        anchor_ = --caret_;
        SendAndUpdate();
    }
}

void InputField::ForwardDelete() {
    if (readOnly_) return;
    if (DeleteSelection()) {
        SendAndUpdate();
    } else if (caret_ < length()) {
        text32_.erase(static_cast<std::size_t>(caret_), 1);
        SendAndUpdate();
    }
}

void InputField::SendAndUpdate() {
    text_ = Utf::CodePointsToUtf8(text32_);
    // Handlers run before the label is refreshed, so a text they set is what the label then shows.
    SendOnValueChanged();
    UpdateLabel();
}

void InputField::SendOnValueChanged() { onValueChanged_.Invoke(text_); }
void InputField::SendOnEndEdit() { onEndEdit_.Invoke(text_); }

bool InputField::KeyPressed() {
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Delete)) ForwardDelete();
    // With a selection, an arrow key only collapses it to that side: caret 5 and anchor 2 go to 2
    // on left and to 5 on right. SetCaretPosition clamps a step past either end.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ != anchor_ ? std::min(caret_, anchor_) : caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ != anchor_ ? std::max(caret_, anchor_) : caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) MoveTextStart(false);
    if (Input::GetKeyDown(KeyCode::End)) MoveTextEnd(false);
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Set before the text is restored, so handlers of the change and of the end of the edit
        // can already tell it was cancelled.
        wasCanceled_ = true;
        SetText(textAtActivation_);
        return false;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (lineType_ != LineType::MultiLineNewline) return false;
        Append(U'\n');
    }
    return true;
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    // Typed text goes in before the keys are handled, so letters arriving in the same frame as
    // Return still belong to the edit it ends.
    const std::string typed = Input::inputString();
    if (!typed.empty()) Append(typed);
    if (!KeyPressed()) DeactivateInputField();
    eventData.Use();
}

void InputField::ActivateInputField() {
    // Doing nothing while focused keeps a second select, click or submit from overwriting the text
    // that Escape restores.
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    wasCanceled_ = false;
    textAtActivation_ = text_;
    blinkStart_ = Time::unscaledTime();
    MoveTextEnd(false);
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first: UpdateLabel below then leaves the caret hidden, and a later deselect or
    // disable does not report the same end again.
    focused_ = false;
    anchor_ = caret_;
    if (Image* caret = caretImage_.get()) caret->SetEnabled(false);
    UpdateLabel();
    if (IsInteractable()) SendOnEndEdit();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

// A press on the already selected field focuses it again after an edit
// ended by Return.
void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        const bool masked = inputType_ == InputType::Password;
        // One mask character per code point keeps caret indices valid for the masked label too.
        label->SetText(masked ? Utf::CodePointsToUtf8(std::u32string(text32_.size(), asteriskChar_)) : text_);
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text32_.empty());
    UpdateCaret();
}

// The caret is a thin image on the text, at the caret's character as the
// text was last laid out.
void InputField::UpdateCaret() {
    Text* label = textComponent_.get();
    if (!focused_ || !label) return;
    Image* caret = caretImage_.get();
    if (!caret) {
        GameObject* go = GameObject::Create<RectTransform>("Caret", label->transform());
        caret = go->AddComponent<Image>();
        caret->SetRaycastTarget(false);
        caretImage_ = caret;
    }
    caret->SetColor(caretColor_);
    caret->SetEnabled(true);
    auto* rt = caret->rectTransform();
    const TextGenerator& layout = label->cachedTextGenerator();
    Vector2 at{0.0f, 0.0f};
    float height = static_cast<float>(label->fontSize());
    // Without a laid-out character at the caret, as in an empty label, the origin and the font
    // size set above remain.
    if (caret_ < layout.characterCount()) {
        at = layout.characters()[static_cast<std::size_t>(caret_)].cursorPos;
        // The last line starting at or before the caret wins, which relies on ascending starts:
        // with starts 0, 6 and 12, caret 8 takes the second.
        for (const TextLineInfo& line : layout.lines()) {
            if (line.startCharIdx > caret_) break;
            height = line.height;
            at.y = line.topY - line.height;
        }
    }
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({0.0f, 0.0f});
    // The pivot is at the bottom because at.y is the bottom of the line; the image grows upwards
    // from it by the line height.
    rt->SetPivot({0.5f, 0.0f});
    rt->SetSizeDelta({static_cast<float>(caretWidth_), height});
    rt->SetAnchoredPosition(at);
}

void InputField::LateUpdate() {
    Image* caret = caretImage_.get();
    if (!caret) return;
    if (!focused_) {
        caret->SetEnabled(false);
        return;
    }
    // The rate is in blinks per second, the first half of each shown: at 0.85 a blink lasts about
    // 1.18 s, 0.59 s of it visible. A rate of 0 or less keeps the caret on.
    const float phase = caretBlinkRate_ > 0.0f ? std::fmod((Time::unscaledTime() - blinkStart_) * caretBlinkRate_, 1.0f) : 0.0f;
    caret->SetEnabled(phase < 0.5f);
}

}  // namespace engine
