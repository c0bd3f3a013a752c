/*
 * Checks a wrapper that gives enums equality, ordering, hashing, text and flag tests based on
 * their underlying number. Fruit has a ToString function and a negative value, Bits has neither,
 * so both text paths and signed comparison are covered.
 */
#include "game/core/EnumEquatable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>

namespace LocalApplication {
namespace {

enum class Fruit : std::int32_t { Apple = 1, Pear = 2, Plum = -3 };
std::string ToString(Fruit f) { return f == Fruit::Apple ? "Apple" : (f == Fruit::Pear ? "Pear" : "Plum"); }

enum class Bits : std::uint8_t { A = 1, B = 2, AB = 3 };

TEST(EnumEquatableTest, ValueSemanticsAndOrdering) {
    const EnumEquatable<Fruit> a(Fruit::Apple);
    const auto b = EnumEquatable<Fruit>::Wrap(Fruit::Apple);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_TRUE(a == Fruit::Apple);
    EXPECT_TRUE(Fruit::Apple == a);
    EXPECT_TRUE(a != Fruit::Pear);
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Plum).GetHashCode(), -3);
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Plum).CompareTo(a), -1);
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Pear).CompareTo(a), 1);
    const Fruit back = a;
    EXPECT_EQ(back, Fruit::Apple);

    std::map<EnumEquatable<Fruit>, int> ordered = {{Fruit::Pear, 2}, {Fruit::Plum, 3}, {Fruit::Apple, 1}};
    // Ordering follows the numbers, not the declaration: Plum is -3 and so comes before Apple at 1
    // and Pear at 2.
    EXPECT_EQ(ordered.begin()->second, 3);
    std::unordered_set<EnumEquatable<Fruit>> set = {Fruit::Apple, Fruit::Apple};
    EXPECT_EQ(set.size(), 1u);
}

TEST(EnumEquatableTest, TextAndFlags) {
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Pear).ToString(), "Pear");
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Pear).ToString("D"), "2");
    // The hexadecimal form shows all 32 bits of the underlying type, and -3 in two's complement is
    // FFFFFFFD.
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Plum).ToString("X"), "FFFFFFFD");
    EXPECT_EQ(EnumEquatable<Bits>(Bits::AB).ToString(), "3");  // no names: the number
    EXPECT_TRUE(EnumEquatable<Bits>(Bits::AB).HasFlag(Bits::B));
    // Every bit of the flag must be set: 1 & 3 is 1, not 3.
    EXPECT_FALSE(EnumEquatable<Bits>(Bits::A).HasFlag(Bits::AB));
}

}  // namespace
}  // namespace LocalApplication
