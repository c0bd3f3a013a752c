#pragma once
// The transfer's key material: the body's AES key and IV (Base64 of 16
// bytes each) and the backend's application and client keys. Read once per
// run from the built-in resource "NCMB/NCMBSecretConst" (else the copy built
// into the program), where each text is stored masked: its bytes, each
// combined with a one-byte key by exclusive or. settings.json may replace
// each value: "secret.transferAesKey", "secret.transferAesIv" (Base64),
// "backend.applicationKey", "backend.clientKey". None of them is ever logged.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace LocalApplication::NCMBVK {

// A stored text: data bytes, each XOR key.
struct SecretString {
    std::vector<std::uint8_t> data;
    std::uint8_t key = 0;

    std::string Text() const;
    static SecretString Mask(std::string_view text, std::uint8_t key);
};

class NCMBSecretConst {
public:
    static constexpr std::string_view ResourcePath = "NCMB/NCMBSecretConst";

    struct Values {
        std::string initialAesIV;
        std::string initialAesKey;
        std::string initialNCMBApplicationKey;
        std::string initialNCMBClientKeyKey;
    };

    // Each is empty when neither the asset nor the settings have it.
    static std::string InitialAesIV();
    static std::string InitialAesKey();
    static std::string InitialNCMBApplicationKey();
    static std::string InitialNCMBClientKeyKey();

    // The asset's form; nothing for text that is not one.
    static std::optional<Values> Parse(std::span<const std::uint8_t> json);

    // Replaces the loaded values (tests use their own keys); nothing reads
    // the asset and the settings again until Set(nothing).
    static void Set(std::optional<Values> values);

private:
    static Values Loaded();
};

}  // namespace LocalApplication::NCMBVK
