/*
 * Turns the advert JSON into entries, and checks the same JSON for mistakes. Read and Validate
 * share the helpers below, so both apply the same rules for links and names; Read silently drops a
 * bad entry where Validate reports it. AdList keeps its first successful reading in a single
 * optional, which SetAdList and Reset also change, so a reference it returned must not be used
 * after Reset.
 */
#include "game/menu/adverts/LocalAdList.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "game/core/AssetBundleList.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// Without a value the list has not been read yet; a held but empty list counts as read and is not
// read again.
std::optional<LocalAdList::Entries>& Held() {
    static std::optional<LocalAdList::Entries> held;
    return held;
}

bool IsHttps(const std::string& link) { return link.rfind("https://", 0) == 0 && link.size() > 8; }

// A value of another type reads as missing, since get would throw on it.
std::string Text(const json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The list's entries, or null when the text is no object with a list.
const json* ListOf(const json& document) {
    if (!document.is_object()) return nullptr;
    const auto it = document.find("adList");
    return it != document.end() && it->is_array() ? &*it : nullptr;
}

}  // namespace

const LocalAdList::Entries& LocalAdList::AdList() {
    auto& held = Held();
    if (held) return *held;
    static const Entries none;
    const auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::GameData, AssetName);
    // Nothing is stored here, so the next call asks the bundle again.
    if (!asset) return none;
    held = Read(asset->text(), [](const std::string& name) {
        return AssetBundleList::GetAsset<engine::Texture2D>(AssetBundleId::GameData, name);
    });
    return *held;
}

LocalAdList::Entries LocalAdList::Read(std::string_view text, const TextureLookup& texture) {
    Entries entries;
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // as an empty list.
    const json document = json::parse(text, nullptr, false);
    const json* list = ListOf(document);
    if (!list) return entries;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        const std::string link = Text(entry, "link");
        const std::string name = Text(entry, "texture");
        if (!IsHttps(link) || name.empty()) continue;
        auto picture = texture ? texture(name) : nullptr;
        if (!picture) continue;
        entries.push_back(std::make_shared<LocalAdData>(std::move(picture), link));
    }
    return entries;
}

std::vector<std::string> LocalAdList::Validate(std::string_view text) {
    std::vector<std::string> errors;
    const json document = json::parse(text, nullptr, false);
    const json* list = ListOf(document);
    if (!list) {
        errors.push_back("LocalAdList: an object with the list \"adList\" is needed");
        return errors;
    }
    if (list->empty()) errors.push_back("LocalAdList: the list needs at least one entry");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string where = "LocalAdList entry " + std::to_string(i);
        if (!entry.is_object()) {
            errors.push_back(where + ": not an object");
            continue;
        }
        if (Text(entry, "texture").empty()) errors.push_back(where + ": no \"texture\" name");
        if (!IsHttps(Text(entry, "link"))) errors.push_back(where + ": the \"link\" is not an https address");
    }
    return errors;
}

void LocalAdList::SetAdList(Entries entries) { Held() = std::move(entries); }

void LocalAdList::Reset() { Held().reset(); }

}  // namespace LocalApplication
