#include "engine/codec/SecureRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <vector>

namespace engine {
namespace {

// A source that hands out the scripted four-byte draws in turn.
SecureRandom::Source Scripted(std::deque<std::array<std::uint8_t, 4>> draws, int* used) {
    return [draws = std::move(draws), used](std::span<std::uint8_t> bytes) mutable {
        if (draws.empty() || bytes.size() != 4) return false;
        std::copy(draws.front().begin(), draws.front().end(), bytes.begin());
        draws.pop_front();
        ++*used;
        return true;
    };
}

// The top 2^32 mod n draws would favour low indices: they are thrown away.
TEST(SecureRandomTest, UniformIndexRejectsDrawsAboveTheLastWholeMultiple) {
    struct Case {
        std::uint32_t n;
        std::deque<std::array<std::uint8_t, 4>> draws;
        std::optional<std::uint32_t> index;
        int used;
    };
    const Case cases[] = {
        // 2^32 = 3 * 1431655765 + 1: only 0xffffffff is rejected.
        {3, {{0xff, 0xff, 0xff, 0xff}, {0x00, 0x00, 0x00, 0x05}}, 2, 2},
        {3, {{0xff, 0xff, 0xff, 0xfe}}, 0xfffffffeu % 3, 1},
        // 2^32 = 36 * 119304647 + 4: the last four are rejected.
        {36, {{0xff, 0xff, 0xff, 0xfc}, {0xff, 0xff, 0xff, 0xfb}}, 0xfffffffbu % 36, 2},
        // A power of two divides 2^32: nothing is rejected.
        {64, {{0xff, 0xff, 0xff, 0xff}}, 63, 1},
        {1, {{0x12, 0x34, 0x56, 0x78}}, 0, 1},
        // A failing source (here: it runs dry) gives nothing.
        {3, {{0xff, 0xff, 0xff, 0xff}}, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        int used = 0;
        EXPECT_EQ(SecureRandom::UniformIndex(c.n, Scripted(c.draws, &used)), c.index) << c.n;
        EXPECT_EQ(used, c.used) << c.n;
    }
    int used = 0;
    EXPECT_EQ(SecureRandom::UniformIndex(0, Scripted({{0, 0, 0, 1}}, &used)), std::nullopt);
    EXPECT_EQ(used, 0);
}

TEST(SecureRandomTest, SystemSourceGivesFreshBytesAndIndicesInRange) {
    const auto a = SecureRandom::Bytes(32);
    const auto b = SecureRandom::Bytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto index = SecureRandom::UniformIndex(36);
        ASSERT_TRUE(index);
        ASSERT_LT(*index, 36u);
        seen.insert(*index);
    }
    EXPECT_EQ(seen.size(), 36u);
}

}  // namespace
}  // namespace engine
