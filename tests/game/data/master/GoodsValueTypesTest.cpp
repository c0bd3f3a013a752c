/*
 * Checks two small value types that need no served tables. A goods size is built from two flag
 * bits and orders by how many are set, while equality compares the flags themselves. A place kind
 * is tested against a mask of location bits and accepts the mask when its own bit is in it. Both
 * types also get input outside their range, which must give a plain answer and not an error. The
 * loops print the number of the case, so a failure names its row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "game/data/master/GoodsLocation.h"
#include "game/data/master/GoodsSize.h"
#include "game/data/master/PlaceType.h"

namespace LocalApplication {
namespace {

// The size is 1 plus the number of set bits among the lowest two: flags 0 give 1, flags 1 or 2
// give 2, and flags 3 give 3. The two medium shapes differ in name but share an icon.
TEST(GoodsSizeTest, EachFlagSetHasItsSizeNameAndIcon) {
    const struct {
        std::uint8_t flags;
        int size;
        const char* name;
        const char* icon;
    } cases[] = {
        {0, 1, "Small", "icon_size_s"},
        {1, 2, "Medium (Wide)", "icon_size_m"},
        {2, 2, "Medium (Tall)", "icon_size_m"},
        {3, 3, "Large", "icon_size_l"},
        // Bits above the two flags change nothing.
        {4 | 1, 2, "Medium (Wide)", "icon_size_m"},
    };
    for (const auto& c : cases) {
        const GoodsSize size{c.flags};
        EXPECT_EQ(size.size(), c.size) << int(c.flags);
        EXPECT_EQ(size.ToString(), c.name) << int(c.flags);
        EXPECT_EQ(size.SizeIcon(), std::optional<std::string>(c.icon)) << int(c.flags);
    }
    // This overload takes a size from 1 to 3, not flags. That is why 0 has no icon here, although
    // flags 0 above are a small item with one.
    for (const int outside : {0, 4, -1}) EXPECT_EQ(GoodsSize::SizeIcon(outside), std::nullopt) << outside;
}

TEST(GoodsSizeTest, OrdersBySizeSoLargeComesAfterMedium) {
    const GoodsSize small{0}, wide{1}, tall{2}, large{3};
    EXPECT_LT(small, wide);
    EXPECT_LT(small, tall);
    EXPECT_LT(wide, large);
    EXPECT_LT(tall, large);
    // Wide and tall are one size, yet not the same goods shape.
    EXPECT_TRUE(wide <= tall && tall <= wide);
    // Equality is finer than the order, so two sizes that are neither less nor greater may still
    // differ. A std::set sorted with < would keep only one of wide and tall.
    EXPECT_NE(wide, tall);
    EXPECT_EQ(large, GoodsSize{3});
}

TEST(PlaceTypeTest, KindsNameTheirPlaceAndAcceptTheirOwnLocationBit) {
    using L = GoodsLocation;
    // The bits are stored in goods rows as numbers, so their values are fixed: 1 for the wall, 2
    // for the floor and 4 for the table.
    EXPECT_EQ(static_cast<int>(L::GardenWall), 1);
    EXPECT_EQ(static_cast<int>(L::GardenFloor), 2);
    EXPECT_EQ(static_cast<int>(L::GardenTable), 4);
    EXPECT_EQ(L::Floor, L::GardenFloor);

    // One shared bit is enough. The floor accepts floor and table together, 2 | 4 = 6, because 2
    // is in it, while the wall's bit 1 is not. An empty mask fits nowhere.
    const struct {
        std::uint8_t kind;
        const char* name;
        bool ground;
        GoodsLocation location;
        bool can;
    } cases[] = {
        {PlaceType::Wall, "壁", false, L::GardenWall, true},
        {PlaceType::Wall, "壁", false, L::GardenFloor | L::GardenTable, false},
        {PlaceType::Floor, "床", true, L::Floor, true},
        {PlaceType::Floor, "床", true, L::GardenFloor | L::GardenTable, true},
        {PlaceType::Floor, "床", true, L::GardenWall, false},
        {PlaceType::Table, "棚", false, L::GardenTable, true},
        {PlaceType::Table, "棚", false, L::GardenWall | L::GardenFloor, false},
        {PlaceType::Table, "棚", false, static_cast<L>(0), false},
        // A kind the game lacks takes nothing, even with every bit set.
        {3, "", false, static_cast<L>(0xFF), false},
    };
    for (const auto& c : cases) {
        const PlaceType kind(c.kind);
        const int bits = static_cast<int>(c.location);
        EXPECT_EQ(kind.ToString(), c.name) << int(c.kind);
        EXPECT_EQ(kind.IsGround(), c.ground) << int(c.kind);
        EXPECT_EQ(kind.CanLocation(c.location), c.can) << int(c.kind) << " location " << bits;
    }
}

TEST(PlaceTypeTest, EqualKindsHashAlike) {
    // The repeated floor has to collapse into one entry, which needs equality and hash to agree.
    // Two of the three entries remain.
    const std::unordered_set<PlaceType> kinds{PlaceType(PlaceType::Floor), PlaceType(PlaceType::Floor),
                                              PlaceType(PlaceType::Table)};
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_TRUE(kinds.contains(PlaceType(PlaceType::Table)));
    EXPECT_FALSE(kinds.contains(PlaceType(PlaceType::Wall)));
}

}  // namespace
}  // namespace LocalApplication
