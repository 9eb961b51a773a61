/*
 * Checks that the logging classes write nothing by default and that PimoDebugger hands its
 * messages to a sink once one is set. The sink, the prefix and the chunk length are static state,
 * so a test that changes them affects those that run after it. The last test checks the fixed
 * direction table used for drawing.
 */
#include <gtest/gtest.h>

#include "core/ExtDebug.hpp"
#include "core/OrvelDebug.hpp"
#include "core/PimoDebugger.hpp"
#include "support/LogCapture.hpp"

using namespace pimo;

TEST(SilentLogger, WritesNothingAnywhere) {
    test::LogCapture platformLog;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    PimoDebugger::Print("hello");
    PimoDebugger::PrintError("bad");
    PimoDebugger::PrintWarning("careful");
    PimoDebugger::DrawBloom({0, 0, 0});
    orvel::commons::OrvelDebug::LogError("oops");
    ExtDebug::Ping("a", 1, 2.5);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().empty());
    EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(platformLog.lines.empty());
    EXPECT_FALSE(PimoDebugger::print);
}

TEST(SilentLogger, ATestSinkSeesTheMessages) {
    std::vector<std::string> seen;
    auto previous = PimoDebugger::SetSink([&](PimoDebugger::Level, std::string_view s) { seen.emplace_back(s); });
    ExtDebug::Ping("a", "", 2.5, true);
    ExtDebug::Ping();
    // Put back before seen goes out of scope, because the sink holds a reference to it.
    PimoDebugger::SetSink(std::move(previous));
    // One entry for two calls: the arguments are joined with ", ", and the Ping without arguments
    // adds nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"a, (Null), 2.5, True"}));
}

TEST(OrvelDebug, SettersKeepTheirBounds) {
    using orvel::commons::OrvelDebug;
    OrvelDebug::SetMessagePrefix("   ");
    EXPECT_EQ(OrvelDebug::messagePrefix, "ORVEL_LOG");
    OrvelDebug::SetMaxMessageChunkLength(-5);
    EXPECT_EQ(OrvelDebug::maxMessageChunkLength, 0);
    // Leaves a usable length for later tests instead of the 0 just checked.
    OrvelDebug::SetMaxMessageChunkLength(500);
}

TEST(PimoDebugger, ABloomHasTwentyTwoUnitDirections) {
    const auto& directions = PimoDebugger::BloomDirections();
    EXPECT_EQ(std::size(directions), 22u);
    EXPECT_EQ(directions[0], platform::Vector3(0, 1, 0));
    EXPECT_EQ(directions[17], platform::Vector3(0, -1, 0));
    EXPECT_EQ(directions[21], platform::Vector3(0, 0, -1));
}
