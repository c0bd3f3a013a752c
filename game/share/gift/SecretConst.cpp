/*
 * Loads the gift cipher's key and IV on first use and holds them for the whole process. Load
 * parses the asset with Read and then applies the settings, and both getters go through Current,
 * so they answer from the same pair. If a step fails there are no values at all, not a pair with
 * one half replaced.
 */
#include "game/share/gift/SecretConst.h"

#include <algorithm>
#include <string>

#include "engine/codec/Base64.h"
#include "engine/codec/CodecError.h"
#include "engine/codec/MsgPackReader.h"
#include "game/core/GameSettings.h"
#include "game/data/master/MasterAssetSource.h"

namespace LocalApplication {
namespace {

struct Held {
    // True with no values means refused: Current then answers null without loading again until Use
    // or Reset.
    bool loaded = false;
    std::optional<SecretConst::Values> values;
};

Held& held() {
    static Held value;
    return value;
}

bool ToBlock(std::span<const std::uint8_t> bytes, SecretConst::Block& block) {
    if (bytes.size() != block.size()) return false;
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return true;
}

// The setting's value in place of the asset's; false for a setting that is
// there but is no Base64 of 16 bytes.
bool Override(std::string_view setting, SecretConst::Block& block) {
    const std::string text = GameSettings::GetString(setting, "");
    if (text.empty()) return true;
    const auto bytes = engine::Base64::Decode(text);
    return bytes && ToBlock(*bytes, block);
}

std::optional<SecretConst::Values> Load() {
    const auto bytes = MasterAssetSource::GetAsset(SecretConst::AssetName);
    auto values = bytes ? SecretConst::Read(*bytes) : std::nullopt;
    // The asset is needed even when both settings are given, as they are applied on top of its
    // values.
    if (!values) return std::nullopt;
    if (!Override(SecretConst::KeySetting, values->key) || !Override(SecretConst::IvSetting, values->iv))
        return std::nullopt;
    return values;
}

const SecretConst::Values* Current() {
    Held& h = held();
    if (!h.loaded) {
        h.values = Load();
        // A missing asset is asked for again; a damaged one stays refused.
        h.loaded = h.values.has_value() || MasterAssetSource::GetAsset(SecretConst::AssetName).has_value();
    }
    return h.values ? &*h.values : nullptr;
}

}  // namespace

std::optional<SecretConst::Values> SecretConst::Read(std::span<const std::uint8_t> bytes) {
    try {
        engine::MsgPackReader reader(bytes);
        auto nest = reader.Nest();
        if (reader.ReadArrayHeader() != 2) return std::nullopt;
        Values values;
        // The IV comes first in the asset, and || runs left to right, so the two reads must keep
        // this order.
        if (!ToBlock(reader.ReadBin(), values.iv) || !ToBlock(reader.ReadBin(), values.key)) return std::nullopt;
        return values;
    } catch (const engine::CodecError&) {
        return std::nullopt;
    }
}

// The pointer leads into the held values: Use or Reset changes what it points at, so don't keep it
// across them.
const SecretConst::Block* SecretConst::InitialAesKey() {
    const Values* values = Current();
    return values ? &values->key : nullptr;
}

const SecretConst::Block* SecretConst::InitialAesIV() {
    const Values* values = Current();
    return values ? &values->iv : nullptr;
}

void SecretConst::Use(const Block& key, const Block& iv) {
    // Values lists the IV first while Use takes the key first. Both have the same type, so a swap
    // here would still compile.
    held() = {true, Values{iv, key}};
}

void SecretConst::Reset() { held() = {}; }

}  // namespace LocalApplication
