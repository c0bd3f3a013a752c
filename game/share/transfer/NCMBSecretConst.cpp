/*
 * Loads four masked texts from JSON, unmasks them and hands out copies through static accessors.
 * The first accessor call runs LoadValues under the store's mutex: resource, else the built-in
 * copy, then overrides from the settings. Later calls read the cached result, so a changed setting
 * has no effect until Set(nothing) empties the cache.
 */
#include "game/share/transfer/NCMBSecretConst.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "game/core/BuiltinResources.h"
#include "game/core/GameSettings.h"
#include "game/share/transfer/NCMBSecretConstBuiltin.h"

namespace LocalApplication::NCMBVK {
namespace {

// The mutex guards values; an empty optional means not loaded yet, which differs from loaded with
// empty texts.
struct Store {
    std::mutex mutex;
    std::optional<NCMBSecretConst::Values> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Expects {"key": 0..255, "data": [0..255, ...]} under name. One bad element rejects the whole
// secret, so no partly read text gets through.
std::optional<SecretString> ReadSecret(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_object()) return std::nullopt;
    const auto key = it->find("key");
    const auto data = it->find("data");
    if (key == it->end() || !key->is_number_integer() || data == it->end() || !data->is_array()) return std::nullopt;
    const auto keyValue = key->get<std::int64_t>();
    if (keyValue < 0 || keyValue > 255 || data->size() > 4096) return std::nullopt;
    SecretString secret;
    secret.key = static_cast<std::uint8_t>(keyValue);
    for (const auto& b : *data) {
        if (!b.is_number_integer()) return std::nullopt;
        const auto v = b.get<std::int64_t>();
        // Checked before narrowing: 300 would otherwise turn into 44.
        if (v < 0 || v > 255) return std::nullopt;
        secret.data.push_back(static_cast<std::uint8_t>(v));
    }
    return secret;
}

// An empty setting counts as absent, so a setting can replace a value but cannot blank it.
void Override(std::string& value, std::string_view setting) {
    std::string text = GameSettings::GetString(setting, "");
    if (!text.empty()) value = std::move(text);
}

NCMBSecretConst::Values LoadValues() {
    std::optional<NCMBSecretConst::Values> values;
    if (const auto bytes = BuiltinResources::ReadBytes(NCMBSecretConst::ResourcePath, {".json"})) {
        values = NCMBSecretConst::Parse(*bytes);
    }
    // Also reached when the resource was read but did not parse. The fallback is for the whole
    // set; the two sources are not mixed.
    if (!values) {
        const std::string_view builtin = NCMBSecretConstBuiltin();
        values = NCMBSecretConst::Parse(
            std::span(reinterpret_cast<const std::uint8_t*>(builtin.data()), builtin.size()));
    }
    // If neither source parses, the four texts start empty and the overrides still apply.
    NCMBSecretConst::Values result = values.value_or(NCMBSecretConst::Values{});
    Override(result.initialAesKey, "secret.transferAesKey");
    Override(result.initialAesIV, "secret.transferAesIv");
    Override(result.initialNCMBApplicationKey, "backend.applicationKey");
    Override(result.initialNCMBClientKeyKey, "backend.clientKey");
    return result;
}

}  // namespace

std::string SecretString::Text() const {
    std::string text;
    text.reserve(data.size());
    // XOR undoes itself: with key 0x5A, 'A' (0x41) is stored as 0x1B, and 0x1B ^ 0x5A gives 0x41
    // again.
    for (const std::uint8_t b : data) text.push_back(static_cast<char>(b ^ key));
    return text;
}

SecretString SecretString::Mask(std::string_view text, std::uint8_t key) {
    SecretString secret;
    secret.key = key;
    for (const char c : text) secret.data.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ key));
    return secret;
}

std::optional<NCMBSecretConst::Values> NCMBSecretConst::Parse(std::span<const std::uint8_t> json) {
    // The last argument turns exceptions off; bad JSON comes back as a discarded value, tested
    // next.
    const auto object = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    const auto iv = ReadSecret(object, "initialAesIV");
    const auto key = ReadSecret(object, "initialAesKey");
    const auto app = ReadSecret(object, "initialNCMBApplicationKey");
    const auto client = ReadSecret(object, "initialNCMBClientKeyKey");
    if (!iv || !key || !app || !client) return std::nullopt;
    // Positional: the order must match the fields of Values, IV before key.
    return Values{iv->Text(), key->Text(), app->Text(), client->Text()};
}

NCMBSecretConst::Values NCMBSecretConst::Loaded() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Runs with the mutex held, and std::mutex is not recursive, so nothing LoadValues calls may
    // use the accessors or Set.
    if (!store.values) store.values = LoadValues();
    return *store.values;
}

void NCMBSecretConst::Set(std::optional<Values> values) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values = std::move(values);
}

std::string NCMBSecretConst::InitialAesIV() { return Loaded().initialAesIV; }
std::string NCMBSecretConst::InitialAesKey() { return Loaded().initialAesKey; }
std::string NCMBSecretConst::InitialNCMBApplicationKey() { return Loaded().initialNCMBApplicationKey; }
std::string NCMBSecretConst::InitialNCMBClientKeyKey() { return Loaded().initialNCMBClientKeyKey; }

}  // namespace LocalApplication::NCMBVK
