/*
 * Runs one table of links through TokenOf: the full link and the bare token must give the same
 * token, and other input must give none.
 */
#include "app/GiftHandOver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(GiftHandOver, TakesTheTokenOffTheLinkOrTheBareToken) {
    const std::string prefix = "https://example.jp/d/pomelin/";
    struct Case {
        std::string link;
        std::optional<std::string> token;
    };
    // A link that fails the prefix must not pass as a bare token either; its slashes already rule
    // that out, as the "Ab/C" row shows for a slash after the prefix.
    const std::vector<Case> cases = {
        {prefix + "AbC-_09", "AbC-_09"},
        {"AbC-_09", "AbC-_09"},
        {"AbC=", "AbC="},
        // Another site, a prefix that only starts alike, the prefix alone,
        // and characters no token holds.
        {"https://other.example/d/pomelin/AbC", std::nullopt},
        {"https://example.jp/d/pomelinAbC", std::nullopt},
        {prefix, std::nullopt},
        {"", std::nullopt},
        {prefix + "Ab/C", std::nullopt},
        {"Ab C", std::nullopt},
        {prefix + "AbC?x=1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GiftHandOver::TokenOf(c.link, prefix), c.token) << c.link;
}

}  // namespace
