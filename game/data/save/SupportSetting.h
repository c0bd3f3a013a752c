#pragma once
// The support settings asset: plain MessagePack without the envelope, one
// three-element array (the characters support numbers are spelled from,
// their length, and a list of numbers the game does not use).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace LocalApplication::Save {

class SupportSetting {
public:
    static constexpr const char* fileName = "SupportSetting";

    std::optional<std::string> chars;
    int supportIdLength = 0;
    std::optional<std::vector<std::uint64_t>> numbers;

    // Null for nil; absent elements stay empty, extra ones are skipped.
    // Throws engine::CodecError for malformed bytes.
    static std::shared_ptr<SupportSetting> Deserialize(std::span<const std::uint8_t> bytes);
    // The asset of the game data, read on first use; null while it is
    // missing, and for a nil or damaged asset.
    static const SupportSetting* Instance();
};

}  // namespace LocalApplication::Save
