/*
 * Types into a text field and checks its text, caret, label and reported events. Validation and
 * limits are tested by calling the field directly; focus, typing and editing keys go through whole
 * frames of platform input. For the latter a tap has to give the field focus first, as typed text
 * is ignored without it. The two listeners append to vectors in the fixture, so a test can compare
 * the complete history of changes and finished edits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerScene.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/RawInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::PointerScene;
using Validation = InputField::CharacterValidation;

namespace {

class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        Image* box = scene_.Box("field", {200, 200}, {200, 40});
        field_ = box->gameObject()->AddComponent<InputField>();
        label_ = scene_.Box("label", {200, 200}, {200, 40}, box->transform())->gameObject()->AddComponent<Text>();
        field_->SetTextComponent(label_);
        field_->onValueChanged().Add([this](const std::string& t) { changes_.push_back(t); });
        field_->onEndEdit().Add([this](const std::string& t) { ends_.push_back(t); });
    }

    // Declared first: the scene's teardown ends a running edit, which
    // still reports to them.
    // One frame of typed text and editing keys, as the platform reports them.
    static void Keys(std::vector<RawInput::KeyEvent> keys, const std::string& text = "") {
        RawInput::Frame f;
        f.keys = std::move(keys);
        if (!text.empty()) f.text.push_back(text);
        // The frame is built here and not by the scene, so it has to give the screen size itself,
        // the same 400 x 400 the scene uses. It lists no held pointers, so a tap must be finished
        // before keys are sent.
        f.screenWidth = f.screenHeight = 400;
        RawInput::Set(std::move(f));
        PlayerLoop::RunFrame(1.0 / 30.0);
    }

    // Members are destroyed in reverse order, so these vectors outlive scene_ only while they
    // stand above it.
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
    PointerScene scene_;
    InputField* field_;
    Text* label_;
};

TEST_F(InputFieldTest, ValidationKeepsOnlyAllowedCharacters) {
    struct Case {
        Validation validation;
        const char* typed;
        const char* kept;
    };
    // Characters are judged one by one against what was already kept. In "-12-3a4" the first minus
    // stands at the start and stays, the second and the letter go. A name gets a capital at the
    // start of each word, but the n after the apostrophe stays small, and the doubled space
    // becomes one.
    const Case cases[] = {
        {Validation::Integer, "-12-3a4", "-1234"},
        {Validation::Decimal, "1.2.3", "1.23"},
        {Validation::Alphanumeric, "ab_1! Z\xE3\x81\x82", "ab1Z"},
        {Validation::EmailAddress, "a..b@@c.jp", "a.b@c.jp"},
        {Validation::Name, "john  o'neil", "John O'neil"},
        {Validation::None, "\xE3\x81\x82 x", "\xE3\x81\x82 x"},
        // A character beyond the first plane stays whole; a cut sequence and
        // a byte no UTF-8 has become one U+FFFD each.
        {Validation::None, "\xF0\x9F\x8C\xB8\xE3\x81|\xFF", "\xF0\x9F\x8C\xB8\xEF\xBF\xBD|\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied before the rule changes, so nothing kept under the previous case affects the
        // next one.
        field_->SetTextWithoutNotify("");
        field_->SetCharacterValidation(c.validation);
        field_->ActivateInputField();
        field_->Append(c.typed);
        EXPECT_EQ(field_->text(), c.kept);
        field_->DeactivateInputField();
        // Text set by code goes through the same check.
        field_->SetText(c.typed);
        EXPECT_EQ(field_->text(), c.kept);
    }
}

TEST_F(InputFieldTest, ContentTypesPresetValidationAndCustomSettingsOverrideThem) {
    field_->SetContentType(InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field_->characterValidation(), Validation::Integer);
    EXPECT_EQ(field_->lineType(), InputField::LineType::SingleLine);
    field_->SetContentType(InputField::ContentType::Custom);
    field_->SetLineType(InputField::LineType::MultiLineNewline);
    field_->SetCharacterValidation(Validation::Alphanumeric);
    EXPECT_EQ(field_->contentType(), InputField::ContentType::Custom);
    EXPECT_EQ(field_->characterValidation(), Validation::Alphanumeric);
    // Leaves Custom again, so the last check shows that setting a validation by hand is enough to
    // switch the type back to it.
    field_->SetContentType(InputField::ContentType::Standard);
    field_->SetCharacterValidation(Validation::EmailAddress);
    EXPECT_EQ(field_->contentType(), InputField::ContentType::Custom);
}

TEST_F(InputFieldTest, LimitPasswordAndReadOnly) {
    field_->SetCharacterLimit(4);
    field_->SetText("\xE3\x81\x82\xE3\x81\x84xyz");  // counted in characters, not bytes
    // Two three-byte characters plus x and y make four; z is cut off, and the appended q finds the
    // field full.
    EXPECT_EQ(field_->text(), "\xE3\x81\x82\xE3\x81\x84xy");
    field_->ActivateInputField();
    field_->Append("q");
    EXPECT_EQ(field_->text(), "\xE3\x81\x82\xE3\x81\x84xy");

    field_->SetContentType(InputField::ContentType::Password);
    // One asterisk per character, although the text is 8 bytes long. The label shows the mask,
    // while text() keeps the real content.
    EXPECT_EQ(label_->text(), "****");

    field_->SetReadOnly(true);
    // The limit is lifted so that the refusal of z can come only from the read-only setting.
    field_->SetCharacterLimit(0);
    field_->Append("z");
    EXPECT_EQ(field_->text(), "\xE3\x81\x82\xE3\x81\x84xy");
}

TEST_F(InputFieldTest, TypingThroughTheEventSystemReportsChangesAndEndOfEdit) {
    scene_.Tap({200, 200});
    ASSERT_TRUE(field_->isFocused());
    scene_.Type("ab");
    scene_.Type("c");
    EXPECT_EQ(field_->text(), "abc");
    // Both letters of "ab" arrive in one frame, yet each is reported as its own change.
    EXPECT_EQ(changes_, (std::vector<std::string>{"a", "ab", "abc"}));
    EXPECT_EQ(label_->text(), "abc");

    // A tap elsewhere ends the edit.
    scene_.Tap({50, 50});
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_, (std::vector<std::string>{"abc"}));
    scene_.Type("d");
    EXPECT_EQ(field_->text(), "abc");
}

TEST_F(InputFieldTest, EditingKeysFromThePlatformMoveAndDeleteAndRepeatWhileHeld) {
    using K = RawInput::KeyEventType;
    using Key = RawInput::Key;
    scene_.Tap({200, 200});
    ASSERT_TRUE(field_->isFocused());
    // The caret stands at 4 after typing. The press moves it to 3 and the repeat to 2, where X
    // goes in.
    Keys({}, "abcd");
    Keys({{K::Down, Key::Left}});
    Keys({});  // held, no repeat yet: the caret stays
    Keys({{K::Down, Key::Left, true}});
    Keys({{K::Up, Key::Left}});
    EXPECT_EQ(field_->caretPosition(), 2);
    Keys({}, "X");
    EXPECT_EQ(field_->text(), "abXcd");
    Keys({{K::Down, Key::Backspace}});
    // The press removes X and the repeat removes b, leaving the caret at 1 in "acd".
    Keys({{K::Down, Key::Backspace, true}});
    EXPECT_EQ(field_->text(), "acd");
    Keys({{K::Up, Key::Backspace}, {K::Down, Key::Home}, {K::Up, Key::Home}});  // pressed and released in one frame
    Keys({{K::Down, Key::Delete}});
    EXPECT_EQ(field_->text(), "cd");
    // Keys within a frame act in the order listed: Delete takes c, then Right steps behind d. The
    // other way round, d would be deleted and "c" left.
    Keys({{K::Down, Key::Delete, true}, {K::Down, Key::Right}});
    EXPECT_EQ(field_->text(), "d");
    EXPECT_EQ(field_->caretPosition(), 1);
    // Return ends the edit because the field is single-line, and the end is reported once.
    Keys({{K::Down, Key::Return}});
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_, (std::vector<std::string>{"d"}));
}

TEST_F(InputFieldTest, BackKeyCancelsTheEditAndRestoresTheText) {
    field_->SetText("old");
    scene_.Tap({200, 200});
    scene_.Type("er");
    EXPECT_EQ(field_->text(), "older");
    // The back key brings back the text from before the edit, and the end of the edit reports that
    // restored text, not "older".
    scene_.Type("", true);
    EXPECT_EQ(field_->text(), "old");
    EXPECT_TRUE(field_->wasCanceled());
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_, (std::vector<std::string>{"old"}));
}

}  // namespace
