/*
 * Supplies the building blocks of the transfer: password and code text, the device text for
 * records, big-endian integers and byte conversions. The conversions are separate steps that call
 * none of the others, so a reader must undo them in the reverse of the order the writer applied
 * them. Those that can fail report it with an empty optional, to be tested before the next step.
 * The only mutable state is two function-local statics, the model file path and the log callback;
 * neither is locked, so set them before other threads use them.
 */
#include "game/share/transfer/Util.h"

#include <cctype>
#include <fstream>

#include "engine/codec/Base64.h"
#include "engine/codec/Deflate.h"
#include "engine/codec/Md5.h"
#include "engine/codec/SecureRandom.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/Log.h"

namespace LocalApplication::NCMBVK {
namespace {

constexpr const char* kDmiProductName = "/sys/class/dmi/id/product_name";

// Built on the first call and handed out by reference, so SetDeviceModelFile writes the very
// string DeviceModel reads. Empty stands for the kernel's path above.
std::string& DeviceModelFile() {
    static std::string file;
    return file;
}

// Two digits per byte, high half first: the bytes 0x0A 0xF3 give "0AF3".
std::string HexUpper(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

}  // namespace

// The limits apply to characters, not bytes: four kana of three bytes each count as 4 and pass,
// though the text is 12 bytes long.
bool Util::IsValidPassword(std::string_view s) {
    int count = 0;
    for (const char c : s) {
        // Count code points: continuation bytes do not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count >= PasswordMinLength && count <= PasswordMaxLength;
}

// A failed draw throws away what was collected, so the caller gets the full length or nothing, not
// a shorter code. Indexing goes by byte, which is why chars has to be ASCII.
std::string Util::GenerateRandomString(int length, std::string_view chars) {
    if (length <= 0 || chars.empty()) return {};
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const auto index = engine::SecureRandom::UniformIndex(static_cast<std::uint32_t>(chars.size()));
        if (!index) return {};
        text.push_back(chars[*index]);
    }
    return text;
}

std::string Util::DeviceModel() {
    const std::string& configured = DeviceModelFile();
    std::ifstream in(configured.empty() ? std::string(kDmiProductName) : configured);
    std::string line;
    if (in && std::getline(in, line)) {
        // A model text is short; anything longer is not one.
        if (line.size() > 256) line.resize(256);
        // A first line of blanks or punctuation alone counts as no model and falls through to
        // "Linux". The cast matters: isalnum is undefined for the negative values a signed char
        // takes from 0x80 up.
        bool any = false;
        for (const char c : line) any = any || std::isalnum(static_cast<unsigned char>(c));
        if (any) return line;
    }
    return "Linux";
}

void Util::SetDeviceModelFile(std::string path) { DeviceModelFile() = std::move(path); }

// "Model X-10 (v2)" becomes "ModelX10v2", so the name brings no separators of its own into the
// record's type text.
std::string Util::GetDeviceName() {
    std::string name;
    for (const char c : DeviceModel()) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are refused first, because isalnum's answer for them depends on the C
        // locale.
        if (u < 0x80 && std::isalnum(u)) name.push_back(c);
    }
    return name;
}

std::string_view Util::LanguageEnglishName(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // With no default label, compilers can warn when an enumerator is added without a name here.
    switch (language) {
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::English: return "English";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Turkish: return "Turkish";
        case SystemLanguage::Other: return "Other";
        case SystemLanguage::Unknown: break;
    }
    return "Unknown";
}

// A model "Model X-10" on a Japanese device gives "R_And_ModelX10_Japanese".
std::string Util::GetTypeFieldString() {
    return "R_And_" + GetDeviceName() + "_" + std::string(LanguageEnglishName(engine::DeviceLocale::Language()));
}

std::string Util::ConvertBytesToBase64String(std::span<const std::uint8_t> bytes) {
    return engine::Base64::EncodeUrlSafe(bytes);
}

// Takes either alphabet, padded or not, by rewriting to the standard one first. Six characters get
// two '=' to reach 8; five would get three, which no valid Base64 text has.
std::optional<Util::Bytes> Util::ConvertBase64StringToBytes(std::string_view text) {
    std::string standard(text);
    for (char& c : standard) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
    }
    while (standard.size() % 4 != 0) standard.push_back('=');
    auto bytes = engine::Base64::Decode(standard);
    if (!bytes) Log("ConvertBase64StringToBytes Error: not Base64");
    return bytes;
}

// The digest goes last, so n bytes become n + 16 and empty input becomes the 16 digest bytes
// alone. DecodeHashByets depends on this layout.
Util::Bytes Util::EncodeHashByets(std::span<const std::uint8_t> bytes) {
    Bytes out(bytes.begin(), bytes.end());
    const auto hash = engine::Md5::Hash(bytes);
    out.insert(out.end(), hash.begin(), hash.end());
    return out;
}

std::optional<Util::Bytes> Util::DecodeHashByets(std::span<const std::uint8_t> bytes) {
    // Must come before the split below, since taking more bytes from a span than it has is
    // undefined. Exactly 16 bytes pass and are checked as the digest of an empty body.
    if (bytes.size() < engine::Md5::DigestSize) {
        Log("DecodeHashByets length Error len:" + std::to_string(bytes.size()));
        return std::nullopt;
    }
    const auto body = bytes.first(bytes.size() - engine::Md5::DigestSize);
    const auto stored = bytes.last(engine::Md5::DigestSize);
    const auto computed = engine::Md5::Hash(body);
    if (!std::equal(stored.begin(), stored.end(), computed.begin())) {
        Log("DecodeHashByets hash Error:encode[" + HexUpper(stored) + "] != decode[" + HexUpper(computed) + "]");
        return std::nullopt;
    }
    return Bytes(body.begin(), body.end());
}

std::optional<Util::Bytes> Util::convertByteCompress(std::span<const std::uint8_t> bytes) {
    return engine::Deflate::Compress(bytes);
}

// DEFLATE can expand a small input about a thousandfold, so maxOutput is what bounds the memory
// used.
std::optional<Util::Bytes> Util::convertByteDeCompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
    return engine::Deflate::Decompress(bytes, maxOutput);
}

// A range outside the buffer writes nothing and is not reported. At most 8 bytes keeps the shift
// between 0 and 56.
void Util::ConnectWriteL(std::int64_t src, std::span<std::uint8_t> buffer, int pos, int write_byte) {
    if (pos < 0 || write_byte < 0 || write_byte > 8 || static_cast<std::size_t>(pos + write_byte) > buffer.size()) return;
    // Bytes that do not fit are dropped from the top: 0x123456 written in 2 bytes stores 34 56.
    const auto value = static_cast<std::uint64_t>(src);
    for (int i = 0; i < write_byte; ++i) {
        buffer[static_cast<std::size_t>(pos + i)] = static_cast<std::uint8_t>(value >> (8 * (write_byte - 1 - i)));
    }
}

// A bad range reads as 0, just like a stored 0. Short reads are not sign-extended: FF FF gives
// 65535, while eight bytes of FF give -1.
std::int64_t Util::ConnectReadL(std::span<const std::uint8_t> buffer, int pos, int read_byte) {
    if (pos < 0 || read_byte < 0 || read_byte > 8 || static_cast<std::size_t>(pos + read_byte) > buffer.size()) return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < read_byte; ++i) value = (value << 8) | buffer[static_cast<std::size_t>(pos + i)];
    return static_cast<std::int64_t>(value);
}

// A tick is 100 nanoseconds, so 10,000 make a millisecond; 25,000 ticks past the epoch give 2.
std::int64_t Util::currentTimeMillisLocalMachineTime() {
    return (engine::DeviceClock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10'000;
}

std::function<void(std::string_view)>& Util::CallbackLog() {
    static std::function<void(std::string_view)> callback;
    return callback;
}

// The engine's log comes first, so the text is recorded whatever the callback does. An unset
// callback tests false and is skipped.
void Util::Log(std::string_view text) {
    engine::Log::Warning(text);
    if (const auto& callback = CallbackLog()) callback(text);
}

}  // namespace LocalApplication::NCMBVK
