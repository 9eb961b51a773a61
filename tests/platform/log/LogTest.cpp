/*
 * Checks that a log line reaches the attached capture and that lines below the minimum level do
 * not.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.hpp"

using pimo::platform::Log;
using pimo::platform::LogLevel;

TEST(Log, LinesReachTheAttachedSinkAndLowLevelsCanBeDropped) {
    pimo::test::LogCapture capture;
    Log::Warning("prefs file is corrupt");
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("dropped");
    // The level is set through static calls, so it would otherwise outlast this test.
    Log::SetMinimumLevel(LogLevel::Info);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "corrupt"));
}
