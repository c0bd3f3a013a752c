#include "game/data/save/Support.h"

#include <limits>
#include <memory>

#include "game/core/UtilRandom.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/save/SupportSetting.h"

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

// The alphabet and length, when the asset reads and the number fits 64 bits.
std::shared_ptr<Save::SupportSetting> ReadSetting() {
    const auto bytes = MasterAssetSource::GetAsset(Support::SettingAssetName);
    if (!bytes) return nullptr;
    std::shared_ptr<Save::SupportSetting> setting;
    try {
        setting = Save::SupportSetting::Deserialize(*bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!setting || !setting->chars || setting->chars->size() < 2 || setting->supportIdLength <= 0) return nullptr;
    const std::uint64_t base = setting->chars->size();
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    for (int i = 0; i < setting->supportIdLength; ++i) {
        if (limit < base - 1) return nullptr;
        limit /= base;
    }
    return setting;
}

}  // namespace

std::optional<std::uint64_t> Support::GenerateSupportNumber(bool forceGenerate) {
    Held& h = held();
    if (forceGenerate) h = {};
    if (h.number) return h.number;
    const auto setting = ReadSetting();
    if (!setting) return std::nullopt;
    const std::string& chars = *setting->chars;
    std::uint64_t number = 0;
    std::string text;
    for (int i = 0; i < setting->supportIdLength; ++i) {
        const int index = Util::RandomInt(0, static_cast<int>(chars.size()) - 1);
        number = number * chars.size() + static_cast<std::uint64_t>(index);
        text += chars[static_cast<std::size_t>(index)];
    }
    h.number = number;
    h.text = text;
    return number;
}

std::string Support::GetSupportId(std::uint64_t storedNumber) {
    Held& h = held();
    if (h.number && *h.number == storedNumber && !h.text.empty()) return h.text;
    const auto setting = ReadSetting();
    if (!setting) return {};
    const std::string& chars = *setting->chars;
    std::string text(static_cast<std::size_t>(setting->supportIdLength), chars.front());
    std::uint64_t rest = storedNumber;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        *it = chars[rest % chars.size()];
        rest /= chars.size();
    }
    h.number = storedNumber;
    h.text = text;
    return text;
}

void Support::Reset() { held() = {}; }

}  // namespace LocalApplication
