// The survey's statics and the rules behind its texts and layout.
#include "engine/async/WaitUntil.h"
#include "engine/ui/Image.h"
#include "game/care/CharaSurvey.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"
#include "game/core/UtilText.h"
#include "game/core/scenes/SceneLoader.h"

namespace LocalApplication {

// Held statically, so the value outlives a change of scene and stays until it is replaced or
// UnsetCurrentChara clears it.
CharaSurvey::CharaHashPtr CharaSurvey::currentChara_;

CharaSurvey::CharaHashPtr CharaSurvey::currentChara() { return currentChara_; }
void CharaSurvey::currentChara(CharaHashPtr value) { currentChara_ = std::move(value); }
void CharaSurvey::UnsetCurrentChara() { currentChara_.reset(); }

// The search also covers inactive children and returns an image on the parent itself, which must
// stay. At most one object is removed per call.
void CharaSurvey::DestroyHelpIcon(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::Image* image : parent->GetComponentsInChildren<engine::Image>(true)) {
        if (image->gameObject() == parent) continue;
        engine::Object::Destroy(image->gameObject());
        return;
    }
}

engine::Task<void> CharaSurvey::CheckSceneAsync() {
    // The first change is the scene just asked for (the shop or the book),
    // the second the one the player goes on to from there.
    auto scene = [] { return SceneLoader::currentSceneName(); };
    auto first = engine::WaitUntilValueChanged(scene);
    co_await first;
    // Made only after the first wait has ended, so the two scene changes are counted one after the
    // other.
    auto second = engine::WaitUntilValueChanged(scene);
    const std::string next = co_await second;
    // Going on to the garden keeps the creature for use there; any other scene drops it.
    if (next != "Garden") UnsetCurrentChara();
}

std::string CharaSurvey::FormatCountdown(long long seconds, const std::string& separator) {
    if (seconds < 0) seconds = 0;
    // Hours are not wrapped into days and may take more than two digits: 90061 seconds give
    // 25:01:01, and 360000 give 100:00:00.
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
    const std::size_t from = pattern.find_first_not_of("Hhk", hour);
    const std::size_t minute = pattern.find('m', hour);
    // A pattern without minutes, or with nothing between the fields, falls back to a colon. In
    // "H:mm" from is 1 and minute is 2, which leaves the one character between them.
    if (from == std::string::npos || minute == std::string::npos || minute <= from) return ":";
    // Quoted literals ("H'h'mm") keep only their text.
    std::string out;
    for (char c : pattern.substr(from, minute - from))
        if (c != '\'') out += c;
    return out.empty() ? ":" : out;
}

std::string CharaSurvey::ClampName(const std::string& text) { return Util::TruncateLongString(text, MaxNameLength); }

// An empty entry and the unchanged default both give nullopt, which tells the caller that there is
// no name of its own to store.
std::optional<std::string> CharaSurvey::NameToStore(const std::string& entered, const std::string& defaultName) {
    if (entered.empty() || entered == defaultName) return std::nullopt;
    return entered;
}

// Lays the buttons 120 apart and centred on zero: three stand at -120, 0 and 120, two at -60 and
// 60.
float CharaSurvey::AmpouleButtonX(int index, int count) {
    return (static_cast<float>(index) - (static_cast<float>(count) * 0.5f - 0.5f)) * 120.0f;
}

// True when fewer than half of the holes lie strictly above the slot. With four holes, one above
// gives 2 < 4 and rotates, two above give 4 < 4 and do not. An empty list never rotates.
bool CharaSurvey::IsFrameRotated(engine::Vector2 slot, const std::vector<engine::Vector2>& holes) {
    int above = 0;
    for (const engine::Vector2& h : holes)
        if (h.y > slot.y) ++above;
    return 2 * above < static_cast<int>(holes.size());
}

}  // namespace LocalApplication
