// The table packer writes what the tables have always held: the same bytes
// as nlohmann-json's own MessagePack writer, number forms and float widths
// included.
#include <gtest/gtest.h>

#include <limits>

#include "tools/gamedata/JsonPacker.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

TEST(JsonPackerTest, PacksEveryFormAsTheTablesAlwaysHeldThem) {
    json bigMap = json::object();
    for (int i = 0; i < 16; ++i) bigMap["k" + std::to_string(i)] = i;
    const json cases[] = {
        nullptr, true, false,
        0, 127, 128, 255, 256, 65535, 65536, 4294967295u, 4294967296u, std::numeric_limits<std::uint64_t>::max(),
        -1, -32, -33, -128, -129, -32768, -32769, std::numeric_limits<std::int64_t>::min(),
        1.0, 0.9, 1.5, -0.0, 1e300, 3.4e38, 1e-45,
        "", std::string(31, 'a'), std::string(32, 'a'), std::string(256, 'a'), std::string(65536, 'a'), "はさみ",
        json::array(), json(std::vector<int>(15, 1)), json(std::vector<int>(16, 1)), json(std::vector<int>(65536, 0)),
        json::object(), bigMap, {{"b", {1, 2.5, "x"}}, {"a", {{"nested", nullptr}}}},
    };
    for (const auto& value : cases) {
        EXPECT_EQ(JsonPacker::Pack(value), json::to_msgpack(value)) << value.dump().substr(0, 60);
    }
}

}  // namespace
}  // namespace LocalApplication
