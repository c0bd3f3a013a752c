/*
 * Checks that region codes map to advert regions, where Hong Kong counts as Taiwan, Puerto Rico as
 * America, and an unlisted or empty code as Other, and which regions need consent.
 */
#include <gtest/gtest.h>

#include "game/core/Locale.h"

namespace LocalApplication {

TEST(LocaleTest, AdvertRegionsCheckTheConsentListFirst) {
    EXPECT_EQ(Locale::GetAdLocale("GB"), AdLocale::Europe());
    EXPECT_EQ(Locale::GetAdLocale("HK"), AdLocale::Taiwan());
    EXPECT_EQ(Locale::GetAdLocale("JP"), AdLocale::Japan());
    EXPECT_EQ(Locale::GetAdLocale("PR"), AdLocale::America());
    EXPECT_EQ(Locale::GetAdLocale("BR"), AdLocale::Other());
    EXPECT_EQ(Locale::GetAdLocale(""), AdLocale::Other());
    EXPECT_TRUE(Locale::IsNeedGDPR("YT"));
    EXPECT_FALSE(Locale::IsNeedGDPR("US"));
}

}  // namespace LocalApplication
