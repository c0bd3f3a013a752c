#include "game/data/save/Support.h"

#include <limits>
#include <memory>
#include <vector>

#include "game/core/UtilRandom.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/save/SupportSetting.h"
#include "game/data/save/Utf8Steps.h"

namespace LocalApplication {

namespace {

struct Held {
    std::optional<std::uint64_t> number;
    std::string text;
};

Held& held() {
    static Held value;
    return value;
}

// The alphabet of the asset, one code point (its UTF-8 bytes) per letter, as
// the table validator counts it; none for an alphabet that is not UTF-8,
// which the validator refuses too.
std::optional<std::vector<std::string>> Letters(const std::string& chars) {
    std::vector<std::string> letters;
    for (const auto& step : Save::Utf8Steps(chars)) {
        if (!step.wellFormed) return std::nullopt;
        letters.emplace_back(step.bytes);
    }
    return letters;
}

struct Alphabet {
    std::vector<std::string> letters;
    int length = 0;  // letters in a support id
};

// The alphabet and length, when the asset reads and the number fits 64 bits.
std::optional<Alphabet> ReadAlphabet() {
    const auto bytes = MasterAssetSource::GetAsset(Support::SettingAssetName);
    if (!bytes) return std::nullopt;
    std::shared_ptr<Save::SupportSetting> setting;
    try {
        setting = Save::SupportSetting::Deserialize(*bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!setting || !setting->chars || setting->supportIdLength <= 0) return std::nullopt;
    auto letters = Letters(*setting->chars);
    if (!letters || letters->size() < 2) return std::nullopt;
    Alphabet alphabet{std::move(*letters), setting->supportIdLength};
    const std::uint64_t base = alphabet.letters.size();
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    for (int i = 0; i < alphabet.length; ++i) {
        if (limit < base - 1) return std::nullopt;
        limit /= base;
    }
    return alphabet;
}

}  // namespace

std::optional<std::uint64_t> Support::GenerateSupportNumber(bool forceGenerate) {
    Held& h = held();
    if (forceGenerate) h = {};
    // 0 stands for no number, so a held 0 (a spelled empty save) draws anew.
    if (h.number && *h.number != 0) return h.number;
    const auto alphabet = ReadAlphabet();
    if (!alphabet) return std::nullopt;
    const auto& letters = alphabet->letters;
    std::uint64_t number = 0;
    std::string text;
    for (int i = 0; i < alphabet->length; ++i) {
        const int index = Util::RandomInt(0, static_cast<int>(letters.size()) - 1);
        number = number * letters.size() + static_cast<std::uint64_t>(index);
        text += letters[static_cast<std::size_t>(index)];
    }
    h.number = number;
    h.text = text;
    return number;
}

std::string Support::GetSupportId(std::uint64_t storedNumber) {
    Held& h = held();
    if (h.number && *h.number == storedNumber && !h.text.empty()) return h.text;
    const auto alphabet = ReadAlphabet();
    if (!alphabet) return {};
    const auto& letters = alphabet->letters;
    // Least significant letter last.
    std::vector<const std::string*> spelled(static_cast<std::size_t>(alphabet->length));
    std::uint64_t rest = storedNumber;
    for (auto it = spelled.rbegin(); it != spelled.rend(); ++it) {
        *it = &letters[rest % letters.size()];
        rest /= letters.size();
    }
    std::string text;
    for (const std::string* letter : spelled) text += *letter;
    h.number = storedNumber;
    h.text = text;
    return text;
}

void Support::Reset() { held() = {}; }

}  // namespace LocalApplication
