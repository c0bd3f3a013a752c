/*
 * Pins the build time to one fixed UTC moment, checking both its kind and its text to the
 * millisecond.
 */
#include "game/core/BuildTime.h"

#include <gtest/gtest.h>

namespace LocalApplication {
namespace {

TEST(BuildTimeTest, IsTheDocumentedUtcMoment) {
    const auto t = BuildTime::Time();
    EXPECT_EQ(t.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(t.ToString("yyyy-MM-ddTHH:mm:ss.fff"), "2023-12-20T07:59:00.000");
}

}  // namespace
}  // namespace LocalApplication
