/*
 * Round-trips entries through BundleArchive's Write and Read, then damages a good file in several
 * ways and expects Read to refuse it with an error text. Names are checked on the writing side, so
 * Write itself refuses an empty or overlong one.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <functional>

#include "engine/assets/BundleArchive.h"

namespace engine {
namespace {

std::vector<BundleEntry> SampleEntries() {
    // Covers an entry without bytes and one of 300, a length that does not fit in a single byte.
    return {{"data", "text", {1, 2, 3}}, {"empty", "text", {}}, {"atlas", "atlas", std::vector<std::uint8_t>(300, 7)}};
}

TEST(BundleArchiveTest, WrittenEntriesReadBackInOrder) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(BundleArchive::Write(SampleEntries(), bytes));
    const auto entries = BundleArchive::Read(bytes);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*entries)[i].name, SampleEntries()[i].name);
        EXPECT_EQ((*entries)[i].type, SampleEntries()[i].type);
        EXPECT_EQ((*entries)[i].bytes, SampleEntries()[i].bytes);
    }
}

TEST(BundleArchiveTest, DamagedFilesAreRefusedWhole) {
    std::vector<std::uint8_t> good;
    ASSERT_TRUE(BundleArchive::Write(SampleEntries(), good));
    // A forged entry count under a valid checksum: the count must not
    // exceed what the file can hold.
    auto forgedCount = [](std::vector<std::uint8_t> b) {
        // Bytes 8 to 11 hold the count, lowest byte first, so this makes it 0x7FFFFFFF, the
        // largest value that is still positive as a signed 32-bit number.
        b[8] = b[9] = b[10] = 0xFF;
        b[11] = 0x7F;
        // The checksum covers everything but its own last four bytes. It is recomputed after the
        // change, or Read could refuse the file for the checksum and never reach the count.
        const auto crc = static_cast<std::uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size() - 4)));
        for (int i = 0; i < 4; ++i) b[b.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
        return b;
    };
    // Each damage takes its bytes by value, so every case starts from the same undamaged file.
    const std::vector<std::pair<const char*, std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)>>>
        damages = {
            {"one byte flipped", [](auto b) { b[b.size() / 2] ^= 0x40; return b; }},
            {"cut short", [](auto b) { b.resize(b.size() - 10); return b; }},
            {"empty", [](auto) { return std::vector<std::uint8_t>{}; }},
            {"wrong magic", [](auto b) { b[0] = 'X'; return b; }},
            {"forged count", forgedCount},
        };
    for (const auto& [what, damage] : damages) {
        std::string error;
        EXPECT_FALSE(BundleArchive::Read(damage(good), &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(BundleArchiveTest, NamesMustBeNonEmptyAndShort) {
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(BundleArchive::Write({{"", "text", {}}}, bytes));
    // One character past the limit is the shortest name that is too long.
    EXPECT_FALSE(BundleArchive::Write({{std::string(BundleArchive::kMaxNameLength + 1, 'a'), "text", {}}}, bytes));
}

}  // namespace
}  // namespace engine
