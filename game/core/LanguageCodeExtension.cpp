/*
 * Answers questions about a language code from one fixed table, built on first use. The name,
 * culture and column lookups pass through InfoOf, which checks the code against
 * GameConst::SupportedLanguages before it picks a row. Equals and the sprite code work on the code
 * alone, without the table or that check. The spans handed out view vectors inside the static
 * table, so they stay valid until the program ends.
 */
#include "game/core/LanguageCodeExtension.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/core/GameConst.h"

namespace LocalApplication {
namespace {

using X = LocalizationSheetX;
using engine::SystemLanguage;

// chain and chainInts hold the same columns in the same order; the second exists so that a span of
// int can be returned without a conversion on each call.
struct LanguageInfo {
    const char* name;
    const char* culture;
    std::vector<X> chain;
    std::vector<int> chainInts;
};

// Copies the numbers out before chain is moved from: {fr, fr_ca} gives 7 and 8.
LanguageInfo Info(const char* name, const char* culture, std::vector<X> chain) {
    std::vector<int> ints;
    for (X x : chain) ints.push_back(static_cast<int>(x));
    return {name, culture, std::move(chain), std::move(ints)};
}

// Indexed by LanguageCode value. The Arabic name is the shaped form of
// "العربية" in left-to-right visual order, the seven code units every copy of
// the game has stored (teh marbuta first, alef last).
const std::array<LanguageInfo, 18>& Table() {
    // Row order must follow the enum, since ja = 10 reads the row at index 10. A missing row would
    // still compile and leave null pointers at the end of the array. Each chain needs at least one
    // column, because LocalizableLanguage takes its front().
    static const std::array<LanguageInfo, 18> table = {
        Info("", "en-US", {X::en_us}),
        Info("\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\u0627", "ar-EG", {X::ar}),
        Info("Deutsch", "de-DE", {X::de}),
        Info("English (Australia)", "en-AU", {X::en_au, X::en_us, X::en_gb}),
        Info("English (UK)", "en-GB", {X::en_gb, X::en_us, X::en_au}),
        Info("English (US)", "en-US", {X::en_us, X::en_gb, X::en_au}),
        Info("Español", "es-ES", {X::es}),
        Info("Français", "fr-FR", {X::fr, X::fr_ca}),
        Info("Français (Canada)", "fr-CA", {X::fr_ca, X::fr}),
        Info("Italiano", "it-IT", {X::it}),
        Info("日本語", "ja-JP", {X::ja}),
        Info("한국어", "ko-KR", {X::ko}),
        Info("Nederlands", "nl-NL", {X::nl}),
        Info("Português", "pt-BR", {X::pt_br}),
        Info("Русский", "ru-RU", {X::ru}),
        Info("Türkçe", "tr-TR", {X::tr}),
        Info("简体中文", "zh-CN", {X::zh_cn}),
        Info("繁體中文", "zh-TW", {X::zh_tw}),
    };
    return table;
}

// The row of a supported code; the unknown row for anything else.
const LanguageInfo& InfoOf(LanguageCode lc) {
    const int value = static_cast<int>(lc);
    // The check comes before the indexing, so an integer outside the enum never reaches the array
    // as long as the supported list holds only values from 0 to 17.
    return LanguageCodeExtension::IsValid(lc) ? Table()[static_cast<std::size_t>(value)] : Table()[0];
}

}  // namespace

bool LanguageCodeExtension::IsValid(LanguageCode lc) {
    const auto& supported = GameConst::SupportedLanguages;
    return std::find(supported.begin(), supported.end(), lc) != supported.end();
}

std::string LanguageCodeExtension::ToLanguageName(LanguageCode lc) { return InfoOf(lc).name; }

engine::CultureInfo LanguageCodeExtension::ToCultureInfo(LanguageCode lc) {
    engine::CultureInfo culture(InfoOf(lc).culture);
    // U+066A is the Arabic percent sign; the other cultures keep the symbol they came with.
    if (lc == LanguageCode::ar) culture.SetPercentSymbol("\u066A");
    return culture;
}

std::string LanguageCodeExtension::ToSpriteLanguageCode(LanguageCode lc) {
    return lc == LanguageCode::ja ? "ja" : "en";
}

std::span<const LocalizationSheetX> LanguageCodeExtension::ToSheetColumnXs(LanguageCode lc) {
    return InfoOf(lc).chain;
}

std::span<const int> LanguageCodeExtension::ToSheetColumnXsByInt(LanguageCode lc) { return InfoOf(lc).chainInts; }

// One device language can match several codes: English matches en_au, en_gb and en_us, so a caller
// that searches for a code gets the first one it tries.
bool LanguageCodeExtension::Equals(LanguageCode lc, SystemLanguage sl) {
    switch (lc) {
        case LanguageCode::unknown: return sl == SystemLanguage::Unknown;
        case LanguageCode::ar: return sl == SystemLanguage::Arabic;
        case LanguageCode::de: return sl == SystemLanguage::German;
        case LanguageCode::en_au:
        case LanguageCode::en_gb:
        case LanguageCode::en_us: return sl == SystemLanguage::English;
        case LanguageCode::es: return sl == SystemLanguage::Spanish;
        case LanguageCode::fr:
        case LanguageCode::fr_ca: return sl == SystemLanguage::French;
        case LanguageCode::it: return sl == SystemLanguage::Italian;
        case LanguageCode::ja: return sl == SystemLanguage::Japanese;
        case LanguageCode::ko: return sl == SystemLanguage::Korean;
        case LanguageCode::nl: return sl == SystemLanguage::Dutch;
        case LanguageCode::pt_br: return sl == SystemLanguage::Portuguese;
        case LanguageCode::ru: return sl == SystemLanguage::Russian;
        case LanguageCode::tr: return sl == SystemLanguage::Turkish;
        // Plain Chinese does not tell the script, so it matches both zh_cn and zh_tw.
        case LanguageCode::zh_cn: return sl == SystemLanguage::Chinese || sl == SystemLanguage::ChineseSimplified;
        case LanguageCode::zh_tw: return sl == SystemLanguage::Chinese || sl == SystemLanguage::ChineseTraditional;
    }
    // Reached only by a value that is no enumerator, such as a cast integer.
    return false;
}

}  // namespace LocalApplication
