/*
 * Builds two small entry windows, one for text and one for whole numbers, each a field with a
 * check and a close button. A shared state object is held by both the field's change action and
 * the check button's action, so it outlives the function that made it. Changes go through the
 * state's Check, which may write a corrected text back into the field; the check button then
 * passes the state's result to the caller, while the close button reports nothing. Both buttons
 * destroy the parent object, including one the caller supplied, so that parent should hold nothing
 * that must survive.
 */
#include "game/ui/windows/UIUtilEntry.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <regex>

#include "engine/core/Ref.h"
#include "engine/core/Utf.h"
#include "engine/device/CultureInfo.h"
#include "engine/device/Log.h"
#include "game/core/SoundId.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/InputFieldBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication::UIUtil {
namespace {

constexpr int kFontSize = 30;

// Null only when a new parent was needed and could not be made; the window functions then give up.
engine::Transform* ParentOrNew(engine::Transform* parent) {
    if (parent) return parent;
    engine::GameObject* made = CreateEmpty(engine::Vector2::zero(), nullptr);
    return made ? made->transform() : nullptr;
}

// The check or close button of an entry window; both close the window.
void ShowEntryButton(const char* sprite, engine::Vector2 anchor, engine::Vector2 pos, engine::Transform* parent,
                     ButtonBuilder& button) {
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetAnchor(anchor);
    button.SetPosition(pos);
    // The parent is used unchecked here, so callers must have tested it for null.
    button.WillDestroyOnClick(parent->gameObject());
    button.SetParent(parent);
    button.Show();
}

// An entry window's field, checked by its state at every change and
// selected, so that the keyboard opens.
template <typename State>
engine::InputField* ShowField(InputFieldBuilder& input, float width, engine::Vector2 pos, engine::Transform* parent,
                              const std::shared_ptr<State>& state) {
    input.SetSize(width, 70.0f);
    input.SetPosition(pos);
    input.SetFontSize(kFontSize);
    input.SetAction([state](const std::string& text) { state->Check(text); });
    input.SetParent(parent);
    auto* field = input.Show<engine::InputField>();
    if (!field) return nullptr;
    // Set after Show, so a change raised during Show finds no field and corrects nothing. It is in
    // place before Select lets the user type.
    state->field = field;
    field->Select();
    return field;
}

// True for characters above U+FFFF, which need two units in UTF-16: U+1F600 is found, U+3042 is
// not. NextCodePoint moves the position on.
bool HasSupplementaryCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (engine::Utf::NextCodePoint(text, at) > 0xFFFF) return true;
    }
    return false;
}

// What the text window remembers while it is open.
struct StrWindowState {
    // The last text that passed, and the one the check button hands over. It starts as the
    // caller's text, unchecked.
    std::string accepted;
    std::optional<std::regex> pattern;
    engine::Ref<engine::InputField> field;

    void Check(const std::string& text) {
        // A match anywhere in the text is enough, so a pattern for the whole text needs ^ and $.
        // It must also accept half-typed text, since it is tried at each change. The regex works
        // on bytes, not characters: one kana in UTF-8 counts as three.
        const bool refused = HasSupplementaryCharacter(text) || (pattern && !std::regex_search(text, *pattern));
        if (!refused) {
            accepted = text;
        } else if (field) {
            // Raises the change once more, with a text that passes.
            field->SetText(accepted);
        }
    }
};

// A missing, empty or broken pattern gives no check at all, so the window still opens; a broken
// one is logged too.
std::optional<std::regex> Compile(const std::optional<std::string>& pattern) {
    if (!pattern || pattern->empty()) return std::nullopt;
    try {
        return std::regex(*pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& error) {
        engine::Log::Warning("Text window: the pattern \"", *pattern, "\" does not compile (", error.what(),
                             "); the text is not checked against it.");
        return std::nullopt;
    }
}

std::optional<std::int64_t> ParseInt64(std::string_view text, bool saturate) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Text with anything after the number, such as "12a", is refused. This comes before the
    // overflow test because from_chars reads past all the digits even when the number is too
    // large.
    if (at != end || text.empty()) return std::nullopt;
    // The value is not set on overflow, so the sign picks the limit: "99999999999999999999" gives
    // the largest 64-bit number with saturate, nothing without.
    if (error == std::errc::result_out_of_range && saturate) {
        return text.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

struct NumberWindowState {
    int minValue = 0;
    int maxValue = kNumberMax;
    engine::Ref<engine::InputField> field;

    void Check(const std::string& typed) const {
        std::string text = typed;
        if (minValue >= 0) std::erase(text, '-');
        // A lone minus is left in place so that a negative number can be begun.
        if (text == "-") return;
        const std::optional<std::int64_t> value = ParseInt64(text, false);
        if (!value || !field) return;
        // Corrects while typing: with a maximum of 999, "1000" turns into "999". A number below a
        // positive minimum is left alone, because with a minimum of 10 the "5" may be on its way
        // to "50"; Chosen settles it at the click.
        if (maxValue > 0 && *value > maxValue) field->SetText(std::to_string(maxValue));
        if (minValue < 0 && *value < minValue) field->SetText(std::to_string(minValue));
    }
    int Chosen() const {
        // Read at the click. A missing field or unreadable text counts as 0, and a number too long
        // for 64 bits as the limit on its side.
        const std::int64_t value = field ? ParseInt64(field->text(), true).value_or(0) : 0;
        // With a range of 1 to 99, empty text gives 1. The clamp runs in 64 bits before the cast,
        // so "5000000000" cannot wrap around. The inner max keeps the bounds in order, as
        // std::clamp requires: minimum 5 with maximum 3 gives 5.
        return static_cast<int>(std::clamp<std::int64_t>(value, minValue, std::max(minValue, maxValue)));
    }
};

}  // namespace

engine::InputField* ShowStrWindow(const StrWindowArgs& args) {
    engine::Transform* parent = ParentOrNew(args.parent);
    if (!parent) return nullptr;
    auto state = std::make_shared<StrWindowState>();
    state->accepted = args.str;
    state->pattern = Compile(args.pattern);

    InputFieldBuilder input(args.str);
    input.SetLimit(args.limit);
    input.SetColor(UiColors::textColor);
    if (args.font) input.SetFont(args.font);
    engine::InputField* field = ShowField(input, 400.0f, args.pos, parent, state);
    if (!field) return nullptr;

    ImageBuilder pencil("pencil", false);
    pencil.SetPivot(1.0f, 0.5f);
    pencil.SetAnchor(1.0f, 0.5f);
    // Measured from the middle of the field's right edge, so the picture ends 20 units inside it.
    pencil.SetPosition(-20.0f, 0.0f);
    pencil.SetSizeBySprite();
    pencil.SetParent(field);
    pencil.Show();

    ButtonBuilder check;
    // The action is copied, because args belongs to the caller and may be gone by the click. The
    // accepted text is passed, not the field's, so a refused text does not reach the caller.
    check.SetAction([state, action = args.action] {
        if (action) action(state->accepted);
    });
    // The anchors spread the buttons over the parent, and args.pos shifts them along with the
    // field.
    ShowEntryButton("check", {0.7f, 0.4f}, args.pos, parent, check);
    ButtonBuilder close;
    close.SetSound(std::string(SoundId::se04_cancel));
    ShowEntryButton("close_00", {0.3f, 0.4f}, args.pos, parent, close);
    return field;
}

std::string NumberRangeText(int minValue, int maxValue) {
    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture();
    return culture.FormatNumber(minValue) + "~" + culture.FormatNumber(maxValue);
}

// The overload that builds the window; the others fill in defaults and end here. A null parent
// gets a new object of its own.
engine::InputField* CreateNumberWindow(int defaultValue, int minValue, int maxValue, engine::Vector2 pos,
                                       NumberWindowAction action, engine::Transform* parent) {
    parent = ParentOrNew(parent);
    if (!parent) return nullptr;
    auto state = std::make_shared<NumberWindowState>();
    state->minValue = minValue;
    state->maxValue = maxValue;

    TextBuilder range(NumberRangeText(minValue, maxValue), false);
    range.SetOutline(OutlineType::Outline, engine::Color::white(), 1.0f);
    range.SetPosition(0.0f, 60.0f);
    range.SetFontSize(kFontSize);
    range.ResizeForPreffedSize();
    range.SetParent(parent);
    range.Show();

    // Plain digits rather than the culture's format, since ParseInt64 refuses group separators.
    // The default is shown as given, even outside the range; Chosen clamps it at the click.
    InputFieldBuilder input(std::to_string(defaultValue));
    input.SetCharValidation(engine::InputField::CharacterValidation::Integer);
    engine::InputField* field = ShowField(input, 250.0f, pos, parent, state);
    if (!field) return nullptr;

    ButtonBuilder check;
    // The closure takes over the action, which has to last until the click.
    check.SetAction([state, action = std::move(action)] {
        if (action) action(state->Chosen());
    });
    ShowEntryButton("check", {0.7f, 0.3f}, pos, parent, check);
    ButtonBuilder close;
    ShowEntryButton("close_00", {0.3f, 0.3f}, pos, parent, close);
    return field;
}

engine::InputField* CreateNumberWindow(int defaultValue, int minValue, int maxValue, NumberWindowAction action,
                                       engine::Transform* parent) {
    return CreateNumberWindow(defaultValue, minValue, maxValue, engine::Vector2::zero(), std::move(action), parent);
}

// Two numbers mean default and maximum, not minimum and maximum; the minimum is 0.
engine::InputField* CreateNumberWindow(int defaultValue, int maxValue, engine::Vector2 pos, NumberWindowAction action,
                                       engine::Transform* parent) {
    return CreateNumberWindow(defaultValue, 0, maxValue, pos, std::move(action), parent);
}

// For example, (5, 99, action) starts at 5 and allows 0 to 99.
engine::InputField* CreateNumberWindow(int defaultValue, int maxValue, NumberWindowAction action,
                                       engine::Transform* parent) {
    return CreateNumberWindow(defaultValue, 0, maxValue, engine::Vector2::zero(), std::move(action), parent);
}

// A single number is the default, not a limit: the range is 0 to kNumberMax.
engine::InputField* CreateNumberWindow(int defaultValue, engine::Vector2 pos, NumberWindowAction action,
                                       engine::Transform* parent) {
    return CreateNumberWindow(defaultValue, 0, kNumberMax, pos, std::move(action), parent);
}

engine::InputField* CreateNumberWindow(int defaultValue, NumberWindowAction action, engine::Transform* parent) {
    return CreateNumberWindow(defaultValue, 0, kNumberMax, engine::Vector2::zero(), std::move(action), parent);
}

// Without numbers the field starts at 0, with the same full range.
engine::InputField* CreateNumberWindow(engine::Vector2 pos, NumberWindowAction action, engine::Transform* parent) {
    return CreateNumberWindow(0, 0, kNumberMax, pos, std::move(action), parent);
}

engine::InputField* CreateNumberWindow(NumberWindowAction action, engine::Transform* parent) {
    return CreateNumberWindow(0, 0, kNumberMax, engine::Vector2::zero(), std::move(action), parent);
}

}  // namespace LocalApplication::UIUtil
