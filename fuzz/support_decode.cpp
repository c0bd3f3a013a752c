// The support settings asset of the game-data bundle spells the player's
// support number: any bytes must decode or be refused, and the number and its
// text must come out of whatever alphabet decoded. The last eight bytes also
// serve as a stored number to spell.
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/codec/CodecError.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/save/Support.h"
#include "game/data/save/SupportSetting.h"

using namespace LocalApplication;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        Save::SupportSetting::Deserialize(bytes);
    } catch (const engine::CodecError&) {
    }

    MasterAssetSource::SetAssetSource([bytes](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != Support::SettingAssetName) return std::nullopt;
        return bytes;
    });
    Support::Reset();
    std::uint64_t stored = 0;
    if (size >= sizeof stored) std::memcpy(&stored, data + size - sizeof stored, sizeof stored);
    Support::GetSupportId(stored);
    if (const auto number = Support::GenerateSupportNumber(true)) {
        if (Support::GetSupportId(*number).empty()) fuzz::Fail("a drawn support number has no text");
    }
    Support::Reset();
    return 0;
}
