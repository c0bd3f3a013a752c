// The table reader: number forms, the bounds of forged bytes, and the
// standalone assets read through their column lists.
#include <gtest/gtest.h>

#include "MasterTablesFixture.h"
#include "game/data/master/HoleLayoutTable.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsReader.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using Testing::ServeTables;
using Testing::Joined;
using nlohmann::json;

class OdsReaderTest : public Testing::MasterTablesTest {};

// Taking ints lets hex values and character literals stand in one list; the cast then keeps the
// low eight bits of each.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

TEST_F(OdsReaderTest, FloatColumnsTakeIntegersAndBothFloatForms) {
    // 1.5 packs as a 32-bit float, 0.9 as a 64-bit one, 2 as an integer.
    ServeTables({{"hedgehog", json::array({{{"id", 0}, {"speed", 2}}, {{"id", 1}, {"speed", 1.5}}, {{"id", 2}, {"speed", 0.9}}})},
                 {"specialColors", json::array({{{"id", 1}, {"color", json::array({0.5, 0.25, 1, 0.9})}}})}});
    // If loading failed, the lookups below would have no rows to dereference, so the count is
    // asserted first and the load error is printed with it.
    ASSERT_EQ(HedgehogOds::GetDataCount(), 3) << OdsScriptableObject::LoadError();
    EXPECT_EQ(HedgehogOds::GetData(0)->Speed(), 2.0f);
    EXPECT_EQ(HedgehogOds::GetData(1)->Speed(), 1.5f);
    // 0.9 has no exact binary form, so the 64-bit value must be narrowed to float to equal 0.9f.
    // The values 2 and 1.5 are exact in either width.
    EXPECT_EQ(HedgehogOds::GetData(2)->Speed(), 0.9f);
    EXPECT_EQ(SpecialColorOds::GetData(1)->Color(), (DisplayColor{0.5f, 0.25f, 1.0f, 0.9f}));
}

TEST_F(OdsReaderTest, ForgedBytesAreRefusedWithoutReadingPastThem) {
    // Wraps the given bytes as the value of a single "help" field, so a case spells out only the
    // table itself.
    const auto help = [](std::initializer_list<int> table) {
        auto bytes = Bytes({0x81, 0xa4, 'h', 'e', 'l', 'p'});
        for (int v : table) bytes.push_back(static_cast<std::uint8_t>(v));
        return bytes;
    };
    auto deep = help({});
    // The 200 nested lists are closed by a real value, so the depth is what gets refused and not a
    // missing end.
    deep.insert(deep.end(), 200, 0x91);
    deep.push_back(0x00);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // Input that cannot be decoded gives only "data: not readable". Once decoding succeeds, the
    // message names the table and, where one is known, the row and column. The last id is 2^56,
    // which decodes well but does not fit the column, and the message still prints it in full.
    const Case cases[] = {
        {"no bytes", {}, "data: not readable"},
        {"not a map", Bytes({0x90}), "data: not a map of fields"},
        {"a list count past the bytes", help({0xdd, 0xff, 0xff, 0xff, 0xff, 0x80}), "data: not readable"},
        {"a text length past the bytes", help({0x91, 0x81, 0xdb, 0x7f, 0xff, 0xff, 0xff}), "data: not readable"},
        {"nesting past the limit", deep, "data: not readable"},
        {"bytes after the asset", Bytes({0x80, 0x00}), "data: not readable"},
        {"a table that is no list", help({0x05}), "help: not a list of rows"},
        {"a row that is no map", help({0x91, 0x05}), "help row 0: not a map of named columns"},
        {"an id beyond 32 bits", help({0x91, 0x81, 0xa2, 'i', 'd', 0xcf, 1, 0, 0, 0, 0, 0, 0, 0}),
         "help row 0 (id 72057594037927936): column \"id\""},
    };
    for (const auto& c : cases) {
        // Tables and errors are new for each case, so a message left by an earlier case cannot
        // satisfy a later one.
        OdsTables tables;
        std::vector<std::string> errors;
        EXPECT_FALSE(OdsReader::ReadData(c.bytes, tables, errors)) << c.what;
        EXPECT_NE(Joined(errors).find(c.message), std::string::npos) << c.what << ":\n" << Joined(errors);
    }
}

TEST_F(OdsReaderTest, OneBadRowIsNamedAndTheOthersStillRead) {
    // {"help": [{"id": 1}, {"id": 2, "group": "x"}, {"id": 3}], "later": 0}
    const auto bytes = Bytes({0x82, 0xa4, 'h', 'e', 'l', 'p', 0x93, 0x81, 0xa2, 'i', 'd', 0x01, 0x82, 0xa2, 'i', 'd', 0x02,
                              0xa5, 'g', 'r', 'o', 'u', 'p', 0xa1, 'x', 0x81, 0xa2, 'i', 'd', 0x03, 0xa5, 'l', 'a', 't',
                              'e', 'r', 0x00});
    OdsTables tables;
    std::vector<std::string> errors;
    // The result is false although rows were read: a caller that ignores it would go on with a
    // table that lacks a row.
    EXPECT_FALSE(OdsReader::ReadData(bytes, tables, errors));
    // Exactly one error also shows that the unknown field "later" is passed over and that rows
    // without a "group" column are accepted.
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_NE(errors[0].find("help row 1 (id 2): column \"group\""), std::string::npos) << errors[0];
    ASSERT_EQ(tables.help.size(), 2u);
    // The bad row leaves no gap. Ids 1 and 3 move together, so position 1 now holds id 3, while
    // the error still counts positions in the source.
    EXPECT_EQ(tables.help[1].Id(), 3);
}

TEST_F(OdsReaderTest, StandaloneAssetsNeedEveryListedColumn) {
    MatchingTable matching;
    std::vector<std::string> errors;
    // An empty map is readable, but unlike a table row, which may omit columns, this asset is
    // refused when its listed column is absent.
    EXPECT_FALSE(OdsReader::ReadMatchingTable(Bytes({0x80}), matching, errors));
    EXPECT_EQ(Joined(errors), "MatchingTable: no column \"pairs\"\n");

    // The hole layouts of our content, as the game reads them.
    const auto bytes = MasterAssetSource::FolderSource(MasterAssetSource::DefaultFolder())(HoleLayoutTable::fileName);
    ASSERT_TRUE(bytes.has_value());
    HoleLayoutTable holes;
    // The list still holds the message about "pairs"; without clearing, a failure below would
    // print it too.
    errors.clear();
    ASSERT_TRUE(OdsReader::ReadHolesData(*bytes, holes, errors)) << Joined(errors);
    // Guards the call to back() below, and keeps the loop from passing without having checked a
    // single layout.
    ASSERT_FALSE(holes.layouts.empty());
    // A layout's index must equal its position counted from 0, which rules out gaps, repeats and
    // reordering.
    for (std::size_t i = 0; i < holes.layouts.size(); ++i) EXPECT_EQ(holes.layouts[i].index, static_cast<int>(i));
    EXPECT_FALSE(holes.layouts.back().poses.empty());
}

}  // namespace
}  // namespace LocalApplication
