/*
 * Works out language and country from one locale name, which is the chosen one if set and else
 * comes from the environment. Subtags cuts the name into lower-case parts; the first part decides
 * the language and the later ones the country, or the script for Chinese. The mutex guards only
 * the chosen name, and nothing is cached, so each question parses the name afresh.
 */
#include "engine/device/DeviceLocale.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

std::mutex localeMutex;
std::optional<std::string> chosen;  // --language or a test

// The first variable that is set and not empty wins: with LC_ALL empty and LANG "ja_JP", the
// result is "ja_JP".
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

std::string CurrentLocale() {
    std::lock_guard lock(localeMutex);
    // An empty chosen name still overrides the environment and gives an Unknown language; only
    // Reset lets the environment back in.
    return chosen ? *chosen : EnvironmentLocale();
}

// "zh_Hant-TW.UTF-8@x" -> {"zh", "Hant", "TW"}: the codeset and modifier
// go, the rest splits at '_' or '-'.
std::vector<std::string> Subtags(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    for (const char c : name) {
        if (c == '_' || c == '-') {
            parts.push_back(part);
            part.clear();
        } else {
            // Lowered here so that the later comparisons can be plain: "Hant" is matched as "hant"
            // and "TW" as "tw".
            part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // The last part is added even when empty, so the list has at least one entry and front() is
    // valid for an empty name.
    parts.push_back(part);
    return parts;
}

// Two letters only, which passes over scripts such as "hant" and numeric regions such as "419".
bool IsRegion(const std::string& tag) {
    return tag.size() == 2 && std::isalpha(static_cast<unsigned char>(tag[0])) &&
           std::isalpha(static_cast<unsigned char>(tag[1]));
}

// The first tag that decides wins, so "zh-Hans-HK" is simplified although "hk" alone means
// traditional. A bare "zh" stays plain Chinese.
SystemLanguage Chinese(const std::vector<std::string>& tags) {
    for (std::size_t i = 1; i < tags.size(); ++i) {
        const std::string& tag = tags[i];
        if (tag == "hans" || tag == "cn" || tag == "sg") return SystemLanguage::ChineseSimplified;
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage DeviceLocale::ParseLanguage(std::string_view localeName) {
    const std::vector<std::string> tags = Subtags(localeName);
    const std::string& language = tags.front();
    // "C.UTF-8" has become "c" by now; it names no language, unlike "sv", which is one outside the
    // table and gives Other.
    if (language.empty() || language == "c" || language == "posix") return SystemLanguage::Unknown;
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static constexpr Entry table[] = {
        {"ar", SystemLanguage::Arabic},   {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},   {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},     {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},  {"es", SystemLanguage::Spanish},    {"tr", SystemLanguage::Turkish},
    };
    if (language == "zh") return Chinese(tags);
    for (const Entry& entry : table)
        if (language == entry.code) return entry.language;
    return SystemLanguage::Other;
}

std::string DeviceLocale::ParseCountry(std::string_view localeName) {
    const std::vector<std::string> tags = Subtags(localeName);
    // Starts after the language, or "ja" would be read as a country.
    for (std::size_t i = 1; i < tags.size(); ++i) {
        if (!IsRegion(tags[i])) continue;
        std::string country = tags[i];
        for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return country;
    }
    return {};
}

SystemLanguage DeviceLocale::Language() { return ParseLanguage(CurrentLocale()); }

std::string DeviceLocale::Country() { return ParseCountry(CurrentLocale()); }

void DeviceLocale::Set(std::string_view localeName) {
    std::lock_guard lock(localeMutex);
    chosen = std::string(localeName);
}

void DeviceLocale::Reset() {
    std::lock_guard lock(localeMutex);
    chosen.reset();
}

}  // namespace engine
