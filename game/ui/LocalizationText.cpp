/*
 * Shows a format and its arguments in the current language and fits font and size to the result.
 * Each way of setting content ends in Localize, which translates the parts and calls UpdateText;
 * that composes the string, shows it through Show and lets UpdateFont choose font and size. Init
 * has to run before the first of these changes, since it records the designed font, size and text.
 */
#include "game/ui/LocalizationText.h"

#include <algorithm>
#include <cmath>

#include "game/core/CompositeFormat.h"
#include "game/core/GameConst.h"
#include "game/core/Localizable.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "game/core/UtilText.h"

namespace LocalApplication {

void LocalizationText::Init() {
    if (initialized_) return;
    // Set before the work below, because Localize and UpdateFont call Init again.
    initialized_ = true;
    originalFont_ = font();
    originalFontSize_ = fontSize();
    if (arial == nullptr) arial = ResourceManager::GetBuiltinFont(std::string(GameConst::DefaultBuiltinFont));
    // A format that is already there wins over the designed text.
    if (!formatString_ && !text().empty()) {
        formatString_ = Localizable::SetLocalize(text());
        originalLineCount_ = formatString_->CountLine();
        Localize(Settings::Language());
    }
}

void LocalizationText::SetText(LocalizablePtr format) {
    Init();
    formatString_ = std::move(format);
    formatArgs_.clear();
    hasArgs_ = false;
    originalLineCount_ = formatString_ ? formatString_->CountLine() : 0;
    Localize(Settings::Language());
}

void LocalizationText::SetText(LocalizablePtr format, std::vector<LocalizablePtr> args) {
    Init();
    formatString_ = std::move(format);
    formatArgs_ = std::move(args);
    hasArgs_ = true;
    originalLineCount_ = formatString_ ? formatString_->CountLine() : 0;
    Localize(Settings::Language());
}

void LocalizationText::SetText(std::string text) {
    // Before Init a plain string is only stored, and Init later takes it as the designed text. The
    // showing_ flag keeps output from being taken for a new source text.
    if (showing_ || !initialized_) {
        engine::Text::SetText(std::move(text));
        return;
    }
    // Goes to the format overload, which also drops earlier arguments.
    SetText(Localizable::SetLocalize(text));
}

void LocalizationText::ChangeArg(LocalizablePtr localizable, int index) {
    if (!hasArgs_ || index < 0 || static_cast<std::size_t>(index) >= formatArgs_.size() || !localizable) return;
    // The new argument follows the language the format is shown in, which can differ from the
    // setting after Localize(language).
    const LanguageCode language = formatString_ ? formatString_->currentLanguage() : Settings::Language();
    localizable->Localize(language);
    formatArgs_[static_cast<std::size_t>(index)] = std::move(localizable);
    UpdateText();
}

void LocalizationText::Localize() { Localize(Settings::Language()); }

void LocalizationText::Localize(LanguageCode language) {
    Init();
    if (formatString_) formatString_->Localize(language);
    for (const auto& arg : formatArgs_) {
        if (arg) arg->Localize(language);
    }
    UpdateText();
}

void LocalizationText::Show(std::string text) {
    showing_ = true;
    engine::Text::SetText(std::move(text));
    showing_ = false;
}

void LocalizationText::UpdateText() {
    if (IsBeingDestroyed()) return;
    const std::string format = formatString_ ? formatString_->ToString() : std::string();
    if (format.empty()) {
        // Returns before UpdateFont, so an empty text leaves font and size as they were.
        Show({});
        return;
    }
    if (hasArgs_) {
        std::vector<CompositeFormat::Argument> args;
        args.reserve(formatArgs_.size());
        // A null argument becomes an empty string, so the ones after it keep their index.
        for (const auto& arg : formatArgs_) args.emplace_back(arg ? arg->ToString() : std::string());
        Show(CompositeFormat::Format(format, args));
    } else {
        Show(format);
    }
    UpdateFont();
}

bool LocalizationText::IsOriginalFont(const ILocalizable& l) {
    return l.currentSheetX() == LocalizationSheetX::unknown || l.currentSheetX() == LocalizationSheetX::ja;
}

void LocalizationText::SetFontSelectType(FontSelectType type) {
    fontSelectType_ = type;
    UpdateFont();
}

void LocalizationText::UpdateFont() {
    Init();
    switch (fontSelectType_) {
        case FontSelectType::Arial: SetFont(arial); break;
        case FontSelectType::OriginalFont: SetFont(originalFont_ != nullptr ? originalFont_ : arial); break;
        case FontSelectType::LocalizeSheet: {
            bool original = originalFont_ != nullptr && formatString_ && IsOriginalFont(*formatString_);
            // One font serves the whole string, so a single argument from another language, or a
            // null one, switches all of it to the built-in font.
            for (const auto& arg : formatArgs_) original = original && arg && IsOriginalFont(*arg);
            SetFont(original ? originalFont_ : arial);
            break;
        }
    }
    if (originalFontSize_ == 0) return;
    // With a designed size of 30 and two extra lines, 30 * 0.76 = 22.8 gives 23.
    const int extra = Util::CountLine(text()) - originalLineCount_;
    if (extra < 1) {
        SetFontSize(originalFontSize_);
        return;
    }
    // Halves round to even; the size never drops below 1, however many
    // lines a translation adds.
    const double size = std::nearbyint(originalFontSize_ * (1.0 - 0.12 * extra));
    SetFontSize(std::max(1, static_cast<int>(size)));
}

}  // namespace LocalApplication
