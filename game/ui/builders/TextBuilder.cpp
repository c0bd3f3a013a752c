/*
 * Builds a text object from a text, its optional arguments and a set of style choices. The
 * constructors, Init and the setters only store values; Show then picks a template, has the base
 * builder clone and place it, and applies the stored values to the clone's text component. Filling
 * comes first there, because the later sizing steps read the font size and text it leaves. A
 * localizing component receives the text objects themselves, while a plain one receives a finished
 * string.
 */
#include "game/ui/builders/TextBuilder.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/CompositeFormat.h"
#include "game/core/Localizable.h"
#include "game/core/NonLocalizable.h"
#include "game/core/PrefabId.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/RichOutline.h"

namespace LocalApplication {

namespace {

constexpr int kBestFitMinSize = 10;

// A null text casts to null and so counts as not localized.
bool IsLocalizedKind(const TextBuilder::LocalizablePtr& l) { return dynamic_cast<const Localizable*>(l.get()); }

}  // namespace

TextBuilder::TextBuilder() { ResetStyle(); }

// The base Init stores only the template, so the style is reset separately here.
TextBuilder::TextBuilder(Template prefab) {
    UIBuilder::Init(std::move(prefab));
    ResetStyle();
}

TextBuilder::TextBuilder(const std::string& textValue, bool localize) { Init({}, textValue, localize); }

TextBuilder::TextBuilder(Template prefab, const std::string& textValue, bool localize) {
    Init(std::move(prefab), textValue, localize);
}

TextBuilder::TextBuilder(const LocalizationHash& hash) { Init({}, MakeText(hash)); }

TextBuilder::TextBuilder(Template prefab, const LocalizationHash& hash) { Init(std::move(prefab), MakeText(hash)); }

TextBuilder::TextBuilder(LocalizablePtr localizable) { Init({}, std::move(localizable)); }

TextBuilder::TextBuilder(Template prefab, LocalizablePtr localizable) {
    Init(std::move(prefab), std::move(localizable));
}

void TextBuilder::Init(Template newPrefab, const std::string& textValue, bool localize) {
    Init(std::move(newPrefab), MakeText(textValue, localize));
}

// Replaces the template, the text and the four values of ResetStyle. The arguments, alignment,
// font, line spacing and both resize flags survive, so a builder that is used again carries them
// into its next text.
void TextBuilder::Init(Template newPrefab, LocalizablePtr localizable) {
    UIBuilder::Init(std::move(newPrefab));
    text = std::move(localizable);
    ResetStyle();
}

// The shadow colour and distance stay as they are: AddEffect returns before reading them while the
// outline is none.
void TextBuilder::ResetStyle() {
    fontSize = -1;
    wrapMode = engine::HorizontalWrapMode::Overflow;
    style = engine::FontStyle::Normal;
    outlineType = OutlineType::None;
}

TextBuilder::LocalizablePtr TextBuilder::MakeText(const std::string& value, bool localize) {
    if (localize) return Localizable::SetLocalize(value);
    return std::make_shared<NonLocalizable>(value);
}

TextBuilder::LocalizablePtr TextBuilder::MakeText(const LocalizationHash& hash) {
    return Localizable::SetLocalize(hash);
}

// The existence of the list, not its length, is what makes the fill methods format the text.
void TextBuilder::AddTextArg(LocalizablePtr localizable) {
    if (!args) args.emplace();
    args->push_back(std::move(localizable));
}

void TextBuilder::AddTextArgs(const std::vector<std::string>& values, bool localize) {
    for (const std::string& v : values) AddTextArg(v, localize);
}

void TextBuilder::AddTextArgs(const std::vector<LocalizationHash>& hashes) {
    for (const LocalizationHash& h : hashes) AddTextArg(h);
}

// The list shares the given objects with the caller; they are not copied.
void TextBuilder::AddTextArgs(const std::vector<LocalizablePtr>& localizables) {
    for (const LocalizablePtr& l : localizables) AddTextArg(l);
}

// A 0 is stored but has the same effect as -1, since both fill methods apply only sizes above 0.
void TextBuilder::SetFontSize(int newSize) {
    if (newSize >= 0) fontSize = newSize;
}

void TextBuilder::SetAlignment(engine::TextAnchor anchor) {
    alignment = anchor;
    enableAlignment = true;
}

// The two resize modes exclude each other and the last call wins. Show tests the flags separately,
// so each setter has to clear the other one.
void TextBuilder::ResizeForBestFit() {
    enableResizeFotBestFit = true;
    enableResizeFotPreffedSize = false;
}

void TextBuilder::ResizeForPreffedSize() {
    enableResizeFotPreffedSize = true;
    enableResizeFotBestFit = false;
}

void TextBuilder::SetOutline(OutlineType type, engine::Color color, engine::Vector2 distance) {
    outlineType = type;
    shadowColor = color;
    shadowDistance = distance;
}

// One localized argument is enough: a fixed "{0}" text with a localized argument also counts as
// localized.
bool TextBuilder::IsLocalized() const {
    if (IsLocalizedKind(text)) return true;
    if (!args) return false;
    for (const LocalizablePtr& arg : *args) {
        if (IsLocalizedKind(arg)) return true;
    }
    return false;
}

engine::GameObject* TextBuilder::Show() {
    // The text's kind only decides the default. A template given earlier is kept, and the one
    // chosen here stays in the builder, so a later Show uses it again even if the text has changed
    // kind.
    if (!UseTemplateOr(IsLocalized() ? PrefabId::DefaultText : PrefabId::DefaultNonLocalizableText)) return nullptr;
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    auto* component = made->GetComponent<engine::Text>();
    // A template without a text component still yields its object, with none of the text settings
    // applied.
    if (!component) return made;
    // Must precede the sizing below: best fit takes its maximum from the font size set here, and
    // the preferred size is measured on the text set here.
    Fill(component);
    if (enableAlignment) component->SetAlignment(alignment);
    ApplyColor(component);
    if (enableResizeFotBestFit) {
        // Shrinks from the size the text has now, never below 10.
        component->SetResizeTextForBestFit(true);
        component->SetResizeTextMaxSize(component->fontSize());
        component->SetResizeTextMinSize(kBestFitMinSize);
        // Best fit needs a closed box to shrink into, so it overrides the stored wrap mode.
        component->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        component->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    } else {
        component->SetHorizontalOverflow(wrapMode);
        component->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    }
    component->SetFontStyle(style);
    if (lineSpacing > 0.0f) component->SetLineSpacing(lineSpacing);
    // Measured after the style and line spacing are set, since both change how much room the text
    // takes.
    if (enableResizeFotPreffedSize) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(made->transform())) {
            // A wrapping text keeps its width and grows downwards only.
            const float width = wrapMode == engine::HorizontalWrapMode::Wrap ? rt->sizeDelta().x
                                                                              : component->preferredWidth();
            // A wrapping text in a box 200 wide with a preferred height of 72 ends at 200 by 72.
            // With overflow the width comes from the text as well.
            rt->SetSizeDelta({width, component->preferredHeight()});
        }
    }
    AddEffect(made);
    return made;
}

void TextBuilder::Fill(engine::Text* component) {
    // The component's real type decides, not IsLocalized, because a template given by the caller
    // may hold either kind.
    if (auto* localizing = dynamic_cast<LocalizationText*>(component)) {
        FillLocalizing(localizing);
    } else {
        FillPlain(component);
    }
}

void TextBuilder::FillLocalizing(LocalizationText* component) {
    // The component takes its designed font and size when it first sets a
    // text; given here before that, they become its originals.
    if (font) component->engine::Text::SetFont(font);
    // The qualified names call the base class's setters directly, bypassing the versions of
    // LocalizationText.
    if (fontSize > 0) component->engine::Text::SetFontSize(fontSize);
    if (args) {
        component->SetText(text, *args);
    } else {
        component->SetText(text);
    }
}

void TextBuilder::FillPlain(engine::Text* component) {
    // A null text leaves the template's own text in place; the font and size below still apply.
    if (text) {
        std::string shown = text->text();
        if (args) {
            std::vector<CompositeFormat::Argument> values;
            values.reserve(args->size());
            // A null argument becomes an empty string instead of being dropped, so later
            // placeholders keep their numbers: "{0}/{1}" with null and "5" shows "/5".
            for (const LocalizablePtr& arg : *args) values.emplace_back(arg ? arg->text() : std::string());
            shown = CompositeFormat::Format(shown, values);
        }
        component->SetText(std::move(shown));
    }
    if (font) component->SetFont(font);
    if (fontSize > 0) component->SetFontSize(fontSize);
}

// Outline and RichOutline are both handled as a Shadow, so one pair of calls sets the colour and
// distance of every kind. The effect is added to whatever effects the template already carries.
void TextBuilder::AddEffect(engine::GameObject* made) const {
    engine::Shadow* effect = nullptr;
    switch (outlineType) {
        case OutlineType::None: return;
        case OutlineType::Shadow: effect = made->AddComponent<engine::Shadow>(); break;
        case OutlineType::Outline: effect = made->AddComponent<engine::Outline>(); break;
        case OutlineType::RichOutline: effect = made->AddComponent<RichOutline>(); break;
    }
    effect->SetEffectColor(shadowColor);
    effect->SetEffectDistance(shadowDistance);
}

}  // namespace LocalApplication
