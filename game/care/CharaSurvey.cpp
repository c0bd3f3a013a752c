#include "game/care/CharaSurvey.h"

#include <cmath>

#include "engine/device/CultureInfo.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"
#include "game/core/Utf16.h"
#include "game/creatures/flowers/FlowerBase.h"

namespace LocalApplication {

CharaSurvey::CharaHashPtr CharaSurvey::currentChara_;

CharaSurvey::CharaHashPtr CharaSurvey::currentChara() { return currentChara_; }
void CharaSurvey::currentChara(CharaHashPtr value) { currentChara_ = std::move(value); }
void CharaSurvey::UnsetCurrentChara() { currentChara_.reset(); }

void CharaSurvey::CreateDetail(CharaHashPtr, const CharaIdentity&, const std::vector<FlowerBase*>&) {}
void CharaSurvey::UseAmpoule(const ItemOds*, FlowerBase*) {}
void CharaSurvey::CreateName(FlowerBase*, float, float) {}
void CharaSurvey::ChoiceAmpoule(FlowerBase*, AmpouleAction) {}
void CharaSurvey::ShowRollbackDialog() {}
engine::Task<void> CharaSurvey::CheckFlowerTimerAsync(engine::Ref<engine::GameObject>, engine::Transform*,
                                                      FlowerBase*, float, float) {
    co_return;
}
void CharaSurvey::DestroyHelpIcon(engine::GameObject*) {}

std::string CharaSurvey::FormatCountdown(long long seconds, const std::string& separator) {
    if (seconds < 0) seconds = 0;
    const long long hours = seconds / 3600;
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int secs = static_cast<int>(seconds % 60);
    std::string h = std::to_string(hours);
    if (h.size() < 2) h.insert(0, 2 - h.size(), '0');
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return h + separator + two(minutes) + separator + two(secs);
}

std::string CharaSurvey::TimeSeparator() {
    // The culture's short time pattern ("H:mm", "H.mm") holds the separator
    // between its hour and minute fields.
    const std::string pattern = LanguageCodeExtension::ToCultureInfo(Settings::Language()).ShortTimePattern();
    const std::size_t hour = pattern.find_first_of("Hhk");
    if (hour == std::string::npos) return ":";
    std::size_t from = pattern.find_first_not_of("Hhk", hour);
    const std::size_t minute = pattern.find('m', hour);
    if (from == std::string::npos || minute == std::string::npos || minute <= from) return ":";
    std::string sep = pattern.substr(from, minute - from);
    // Quoted literals ("H'h'mm") keep only their text.
    std::string out;
    for (char c : sep)
        if (c != '\'') out += c;
    return out.empty() ? ":" : out;
}

std::string CharaSurvey::ClampName(const std::string& text) {
    std::u16string units = Utf16::FromUtf8(text);
    if (units.size() <= static_cast<std::size_t>(MaxNameLength)) return text;
    units.resize(MaxNameLength);
    // A lead surrogate at the cut would leave half a character.
    if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
    return Utf16::ToUtf8(units);
}

std::optional<std::string> CharaSurvey::NameToStore(const std::string& entered, const std::string& defaultName) {
    if (entered.empty() || entered == defaultName) return std::nullopt;
    return entered;
}

float CharaSurvey::AmpouleButtonX(int index, int count) {
    return (static_cast<float>(index) - (static_cast<float>(count) * 0.5f - 0.5f)) * 120.0f;
}

bool CharaSurvey::IsFrameRotated(engine::Vector2 slot, const std::vector<engine::Vector2>& holes) {
    int above = 0;
    for (const engine::Vector2& h : holes)
        if (h.y > slot.y) ++above;
    return 2 * above < static_cast<int>(holes.size());
}

void CharaSurvey::OnHoleTap(FlowerBase*, engine::Vector2) {}
void CharaSurvey::Rename() {}
engine::Task<void> CharaSurvey::SelectAmpouleAsync(engine::Ref<engine::Toggle>) { co_return; }
engine::Task<void> CharaSurvey::CheckSpriteAsync(engine::Ref<engine::Image>, engine::Ref<FlowerBase>) { co_return; }
engine::Task<void> CharaSurvey::CheckSelectingHoleAsync() { co_return; }
engine::Task<void> CharaSurvey::CheckWindowAsync(engine::Ref<engine::GameObject>, engine::Ref<FlowerBase>) {
    co_return;
}
engine::Task<void> CharaSurvey::CheckSceneAsync() { co_return; }

}  // namespace LocalApplication
