/*
 * Captures the error stream around calls to Util::p to see which of them write, first with the log
 * switched off and then with it on. With it on, warnings and exceptions appear, while the Assert
 * type and the form without a type stay silent.
 */
#include "game/core/UtilLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/device/Log.h"

namespace LocalApplication {
namespace {

TEST(UtilLogTest, WritesOnlyWhenLoggingIsOn) {
    engine::Log::SetEnabled(false);
    ::testing::internal::CaptureStderr();
    Util::p(LogType::Error, "hidden");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    engine::Log::SetEnabled(true);
    ::testing::internal::CaptureStderr();
    Util::p(LogType::Warning, "shown");
    Util::p(LogType::Assert, "never");
    Util::p(LogType::Exception, std::runtime_error("failure"));
    Util::p("plain form writes nothing");
    const std::string out = ::testing::internal::GetCapturedStderr();
    // The switch is global, so it goes off before the checks.
    engine::Log::SetEnabled(false);
    EXPECT_NE(out.find("shown"), std::string::npos);
    EXPECT_NE(out.find("failure"), std::string::npos);
    EXPECT_EQ(out.find("never"), std::string::npos);
    EXPECT_EQ(out.find("plain"), std::string::npos);
}

}  // namespace
}  // namespace LocalApplication
