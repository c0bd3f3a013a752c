#pragma once
// Writes MessagePack in the shortest form of every value, which is the form
// the save files carry byte for byte.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class MsgPackWriter {
public:
    void WriteNil();
    void WriteBool(bool value);
    // Values from 0 up take the unsigned forms, negative ones the signed forms.
    void WriteInt(std::int64_t value);
    void WriteUInt(std::uint64_t value);
    // The shortest exact form: 32 bits when the value survives them, else 64.
    void WriteDouble(double value);
    void WriteString(std::string_view utf8);
    void WriteBin(std::span<const std::uint8_t> bytes);
    // Always c6 with a 4-byte length, whatever the size.
    void WriteBin32(std::span<const std::uint8_t> bytes);
    void WriteArrayHeader(std::uint32_t count);
    void WriteMapHeader(std::uint32_t count);
    void WriteExtHeader(std::int8_t type, std::uint32_t length);
    void WriteRaw(std::span<const std::uint8_t> bytes);

    // Encoded size of an unsigned integer in its shortest form.
    static std::size_t UIntSize(std::uint64_t value);

    const std::vector<std::uint8_t>& Bytes() const { return out_; }
    std::vector<std::uint8_t> Release() { return std::move(out_); }

private:
    void Put(std::uint8_t byte) { out_.push_back(byte); }
    void PutBE(std::uint64_t value, int bytes);

    std::vector<std::uint8_t> out_;
};

}  // namespace engine
