#pragma once
// Reads MessagePack from bytes of outside origin. Every malformed input ends
// in a CodecError: a read past the end, a form that does not fit, a count
// larger than the bytes left could hold, or nesting deeper than MaxDepth.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class MsgPackType : std::uint8_t { Nil, Bool, Integer, Float, String, Binary, Array, Map, Extension, Never };

class MsgPackReader {
public:
    static constexpr int MaxDepth = 64;

    // The bytes must outlive the reader.
    explicit MsgPackReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool End() const { return pos_ >= bytes_.size(); }

    MsgPackType NextType() const;
    // Consumes a nil and gives true; leaves anything else in place.
    bool TryReadNil();

    bool ReadBool();  // c2 or c3 only
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::uint8_t ReadUInt8();
    // A float of either width, or any integer form.
    double ReadDouble();
    std::string ReadString();  // any str form
    std::span<const std::uint8_t> ReadBin();  // any bin form
    std::uint32_t ReadArrayHeader();
    std::uint32_t ReadMapHeader();

    struct ExtHeader {
        std::int8_t type;
        std::uint32_t length;
    };
    ExtHeader ReadExtHeader();
    std::span<const std::uint8_t> ReadRaw(std::size_t count);

    // Skips one value whole, nested ones included.
    void Skip();

    // Counts one level of nesting for as long as it lives.
    class [[nodiscard]] Nesting {
    public:
        explicit Nesting(MsgPackReader& reader);
        ~Nesting() { --reader_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        MsgPackReader& reader_;
    };
    Nesting Nest() { return Nesting(*this); }

private:
    std::uint8_t Peek() const;
    std::uint8_t Take();
    std::uint64_t TakeBE(int bytes);
    __int128 ReadInteger();
    void SkipValue();

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace engine
