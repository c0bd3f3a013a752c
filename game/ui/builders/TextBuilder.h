#pragma once
// Builds a text. Its text is always an ILocalizable (a source text or a
// table hash shown in the current language, or a fixed text) with optional
// arguments for its "{0}", "{1}" ... placeholders, each an ILocalizable
// too. On the localizing text component of "DefaultText" the text follows
// later language changes; on a plain text it is filled once. Formatting is
// tolerant: a malformed placeholder, a missing argument or a stray brace
// shows the text as it is, and rich-text tags pass untouched.
//
// Every constructor and Init resets the font size (-1: the template's),
// the wrap mode (overflow), the style (normal) and the outline (none).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextGenerationSettings.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/ILocalizable.h"
#include "game/core/LocalizationHash.h"
#include "game/ui/builders/GraphicBuilder.h"
#include "game/ui/builders/OutlineType.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace LocalApplication {

class LocalizationText;

class TextBuilder : public GraphicBuilder {
public:
    using UIBuilder::Show;
    using LocalizablePtr = std::shared_ptr<ILocalizable>;

    LocalizablePtr text;
    // Made by the first argument added; an empty list still formats.
    std::optional<std::vector<LocalizablePtr>> args;
    bool enableAlignment = false;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    // -1 or 0 keeps the template's size.
    int fontSize = -1;
    bool enableResizeFotBestFit = false;
    bool enableResizeFotPreffedSize = false;
    engine::HorizontalWrapMode wrapMode = engine::HorizontalWrapMode::Overflow;
    engine::FontStyle style = engine::FontStyle::Normal;
    // Null keeps the template's.
    const engine::Font* font = nullptr;
    // 0 or less keeps the template's.
    float lineSpacing = 0.0f;
    OutlineType outlineType = OutlineType::None;
    engine::Color shadowColor;
    engine::Vector2 shadowDistance;

    TextBuilder();
    explicit TextBuilder(Template prefab);
    // localize: a text keyed by this Japanese source text; else fixed.
    TextBuilder(const std::string& textValue, bool localize);
    TextBuilder(Template prefab, const std::string& textValue, bool localize);
    explicit TextBuilder(const LocalizationHash& hash);
    TextBuilder(Template prefab, const LocalizationHash& hash);
    explicit TextBuilder(LocalizablePtr localizable);
    TextBuilder(Template prefab, LocalizablePtr localizable);

    void Init(Template prefab, const std::string& textValue, bool localize);
    void Init(Template prefab, LocalizablePtr localizable);
    using UIBuilder::Init;

    void SetText(const std::string& textValue, bool localize) { text = MakeText(textValue, localize); }
    void SetText(const LocalizationHash& hash) { text = MakeText(hash); }
    void SetText(LocalizablePtr localizable) { text = std::move(localizable); }
    void AddTextArg(const std::string& arg, bool localize) { AddTextArg(MakeText(arg, localize)); }
    void AddTextArg(const LocalizationHash& hash) { AddTextArg(MakeText(hash)); }
    void AddTextArg(LocalizablePtr localizable);
    void AddTextArgs(const std::vector<std::string>& values, bool localize);
    void AddTextArgs(const std::vector<LocalizationHash>& hashes);
    void AddTextArgs(const std::vector<LocalizablePtr>& localizables);
    // Empties the list; the (empty) list stays, so the text still formats.
    void ClearTextArg() { args.emplace(); }

    // 0 or more is stored; a negative size is ignored.
    void SetFontSize(int newSize);
    void SetAlignment(engine::TextAnchor anchor);
    void SetLineSpacing(float spacing) { lineSpacing = spacing; }
    void SetWordWrap(engine::HorizontalWrapMode mode) { wrapMode = mode; }
    // Shrinks the font to fit the box (preferred size off).
    void ResizeForBestFit();
    // Grows the box to the text (best fit off).
    void ResizeForPreffedSize();
    void SetFont(const engine::Font* newFont) { font = newFont; }
    void SetFontStyle(engine::FontStyle newStyle) { style = newStyle; }
    void SetOutline(OutlineType type, engine::Color color, engine::Vector2 distance);
    // Distance (d, -d): to the right and down.
    void SetOutline(OutlineType type, engine::Color color, float distance) {
        SetOutline(type, color, engine::Vector2(distance, -distance));
    }

    // Whether the text or an argument is a localized kind, which needs the
    // localizing template.
    bool IsLocalized() const;

    // Null when the chosen template ("DefaultText" for localized texts,
    // else "DefaultNonLocalizableText") is missing.
    engine::GameObject* Show() override;

    static LocalizablePtr MakeText(const std::string& value, bool localize);
    static LocalizablePtr MakeText(const LocalizationHash& hash);

private:
    void ResetStyle();
    void Fill(engine::Text* component);
    void FillLocalizing(LocalizationText* component);
    void FillPlain(engine::Text* component);
    void AddEffect(engine::GameObject* made) const;
};

}  // namespace LocalApplication
