#pragma once
// The gift cipher's key and IV. Every install must use the same two values,
// since a link one writes another reads: our defaults ride in the game-data
// asset "SecretConst"; settings.json may replace each (secret.giftAesKey,
// secret.giftAesIv, Base64 of 16 bytes). Neither value is ever logged.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace LocalApplication {

class SecretConst {
public:
    using Block = std::array<std::uint8_t, 16>;

    static constexpr const char* AssetName = "SecretConst";
    static constexpr std::string_view KeySetting = "secret.giftAesKey";
    static constexpr std::string_view IvSetting = "secret.giftAesIv";

    // Null until both values are known (asset missing or damaged, setting of
    // the wrong size): the links then neither write nor read.
    static const Block* InitialAesKey();
    static const Block* InitialAesIV();

    // The asset's bytes: MessagePack of [bin 16 IV, bin 16 key]. Nothing for
    // any other form.
    struct Values {
        Block iv{};
        Block key{};
    };
    static std::optional<Values> Read(std::span<const std::uint8_t> bytes);

    // Replaces the held values (tests and the fuzz target use keys of their
    // own); Reset reads the asset and the settings again on next use.
    static void Use(const Block& key, const Block& iv);
    static void Reset();
};

}  // namespace LocalApplication
