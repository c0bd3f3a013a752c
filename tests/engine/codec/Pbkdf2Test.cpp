/*
 * Checks PBKDF2 with HMAC-SHA256 against known keys, then its limits and the comparison helper.
 * Refused parameters give an empty key and no exception, so callers have to test for emptiness
 * before they use the result.
 */
#include "engine/codec/Pbkdf2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodecTestBytes.h"

namespace engine {
namespace {

// Copies by iterator range, so zero bytes inside the text are kept.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Published PBKDF2-HMAC-SHA256 vectors (the RFC 6070 inputs run with SHA-256).
TEST(Pbkdf2Test, MatchesPublishedVectors) {
    struct Case {
        std::string password;
        std::string salt;
        std::uint32_t iterations;
        std::string hex;
    };
    // SHA-256 yields 32 bytes per block, so the 40-byte key needs a second block cut to 8 bytes,
    // and the 16-byte key is a shortened first block. The explicit lengths 9 and 5 keep the text
    // after the embedded zero, where a plain literal would stop.
    const Case cases[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "89b69d0516f829893c696226650a8687"},
    };
    for (const auto& c : cases) {
        const auto expected = HexBytes(c.hex);
        EXPECT_EQ(Pbkdf2::Sha256(Bytes(c.password), Bytes(c.salt), c.iterations, expected.size()), expected)
            << c.password << " " << c.iterations;
    }
    // The text form gives the same key.
    EXPECT_EQ(Pbkdf2::Sha256(std::string_view("password"), Bytes("salt"), 2, 32), HexBytes(cases[1].hex));
}

TEST(Pbkdf2Test, RefusesCostsAndLengthsOutOfBounds) {
    const auto salt = Bytes("salt");
    EXPECT_TRUE(Pbkdf2::Sha256(std::string_view("pw"), salt, 0, 32).empty());
    EXPECT_TRUE(Pbkdf2::Sha256(std::string_view("pw"), salt, Pbkdf2::MaxIterations + 1, 32).empty());
    EXPECT_TRUE(Pbkdf2::Sha256(std::string_view("pw"), salt, 1, 0).empty());
    EXPECT_TRUE(Pbkdf2::Sha256(std::string_view("pw"), salt, 1, Pbkdf2::MaxKeyLength + 1).empty());
    // An empty password or salt is still a valid input.
    EXPECT_EQ(Pbkdf2::Sha256(std::string_view(""), {}, 1, 32).size(), 32u);
}

// Spans of different length are unequal even when one begins with the other. Two empty spans are
// equal, so two refused keys would match if a caller skipped the check for an empty result.
TEST(Pbkdf2Test, ConstantTimeEqualComparesWholeSpans) {
    const auto abc = Bytes("abc");
    EXPECT_TRUE(Pbkdf2::ConstantTimeEqual(abc, Bytes("abc")));
    EXPECT_FALSE(Pbkdf2::ConstantTimeEqual(abc, Bytes("abd")));
    EXPECT_FALSE(Pbkdf2::ConstantTimeEqual(abc, Bytes("ab")));
    EXPECT_TRUE(Pbkdf2::ConstantTimeEqual({}, {}));
}

}  // namespace
}  // namespace engine
