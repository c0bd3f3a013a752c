#pragma once
// A UI text that shows a localizable format with localizable arguments and
// draws itself again when the language changes. Japanese (and untranslated)
// texts keep the designed font; other languages use the built-in font. A
// text with more lines than its format had when set shrinks by 12 % of the
// designed size per extra line.
//
// The designed font, size and text are taken when the component first
// initializes: at Start, or at the first SetText or Localize before that.
#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/FontSelectType.h"
#include "game/core/ILocalizable.h"
#include "game/core/ILocalizeTarget.h"

namespace LocalApplication {

class LocalizationText : public engine::Text, public ILocalizeTarget {
public:
    using LocalizablePtr = std::shared_ptr<ILocalizable>;

    void SetText(LocalizablePtr format);
    void SetText(LocalizablePtr format, std::vector<LocalizablePtr> args);
    // The design-time text of a template; plain strings are source texts.
    void SetText(std::string text) override;
    void ChangeArg(LocalizablePtr localizable, int index);

    void Localize() override;
    void Localize(LanguageCode language);
    void UpdateText();
    void UpdateFont();
    static bool IsOriginalFont(const ILocalizable& l);

    FontSelectType fontSelectType() const { return fontSelectType_; }
    void SetFontSelectType(FontSelectType type);
    const engine::Font* originalFont() const { return originalFont_; }
    int originalFontSize() const { return originalFontSize_; }
    const LocalizablePtr& formatString() const { return formatString_; }

protected:
    void Start() override { Init(); }

private:
    void Init();
    void Show(std::string text);

    LocalizablePtr formatString_;
    std::vector<LocalizablePtr> formatArgs_;
    bool hasArgs_ = false;
    FontSelectType fontSelectType_ = FontSelectType::LocalizeSheet;
    const engine::Font* originalFont_ = nullptr;
    int originalFontSize_ = 0;
    int originalLineCount_ = 0;
    bool initialized_ = false;
    bool showing_ = false;
    static inline const engine::Font* arial = nullptr;
};

}  // namespace LocalApplication
