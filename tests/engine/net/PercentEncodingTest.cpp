/*
 * Checks that PercentEncode keeps letters, digits and - . _ ~ and writes other bytes as % with two
 * upper-case hex digits, byte by byte, so ご becomes three escapes.
 */
#include "engine/net/PercentEncoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PercentEncodingTest, OnlyUnreservedCharactersStay) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"&?= #%", "%26%3F%3D%20%23%25"},
        {"a+b/c:d@e", "a%2Bb%2Fc%3Ad%40e"},
        {"ご意見", "%E3%81%94%E6%84%8F%E8%A6%8B"},
        {"line1\r\nline2", "line1%0D%0Aline2"},
        {"\x7F\xFF", "%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

}  // namespace
}  // namespace engine
