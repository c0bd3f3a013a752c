#pragma once
// The general routines of the transfer: random codes, the password rule,
// the device type text written into records, big-endian integers, URL-safe
// Base64, the MD5 integrity tail and raw DEFLATE.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/SystemLanguage.h"

namespace LocalApplication::NCMBVK {

class Util {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int PasswordMinLength = 4;
    static constexpr int PasswordMaxLength = 16;

    // 4 to 16 characters (code points), whatever they are.
    static bool IsValidPassword(std::string_view s);
    // length characters of chars (ASCII), each drawn uniformly from the
    // system's secure source; empty when the source fails.
    static std::string GenerateRandomString(int length, std::string_view chars);

    // The machine's model with everything but ASCII letters and digits removed.
    static std::string GetDeviceName();
    // "R_And_" + device name + "_" + the English name of the device language.
    static std::string GetTypeFieldString();
    // The model text the kernel reports (DMI product name), else "Linux".
    static std::string DeviceModel();
    // Where DeviceModel reads; tests point it elsewhere (empty: the default).
    static void SetDeviceModelFile(std::string path);
    static std::string_view LanguageEnglishName(engine::SystemLanguage language);

    static std::string ConvertBytesToBase64String(std::span<const std::uint8_t> bytes);
    // Nothing when the text does not decode (a length of 4n+1, other letters).
    static std::optional<Bytes> ConvertBase64StringToBytes(std::string_view text);

    // The bytes with their MD5 appended.
    static Bytes EncodeHashByets(std::span<const std::uint8_t> bytes);
    // The bytes without their MD5 tail when it matches; else nothing.
    static std::optional<Bytes> DecodeHashByets(std::span<const std::uint8_t> bytes);

    static std::optional<Bytes> convertByteCompress(std::span<const std::uint8_t> bytes);
    // Nothing on failure or beyond maxOutput bytes.
    static std::optional<Bytes> convertByteDeCompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput);

    // write_byte (read_byte) bytes at pos, most significant first.
    static void ConnectWriteL(std::int64_t src, std::span<std::uint8_t> buffer, int pos, int write_byte);
    static std::int64_t ConnectReadL(std::span<const std::uint8_t> buffer, int pos, int read_byte);

    static Bytes EncodingStringToByte(std::string_view text) { return Bytes(text.begin(), text.end()); }
    static std::string EncodingByteToString(std::span<const std::uint8_t> bytes) {
        return std::string(bytes.begin(), bytes.end());
    }

    static std::int64_t currentTimeMillisLocalMachineTime();

    // A warning in the engine's log, passed to CallbackLog when set. Never
    // give it a code, password or key.
    static void Log(std::string_view text);
    static std::function<void(std::string_view)>& CallbackLog();
};

}  // namespace LocalApplication::NCMBVK
