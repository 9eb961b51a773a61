/*
 * Holds StableHash to fixed 32-bit FNV-1a values, so a change to its results shows up here.
 */
#include <gtest/gtest.h>

#include "platform/math/StableHash.hpp"

namespace pimo::platform {
namespace {

TEST(StableHash, MatchesTheFnv1aReferenceValues) {
    struct Case {
        const char* text;
        std::uint32_t expected;
        const char* why;
    } cases[] = {
        {"", 2166136261u, "empty text is the offset basis"},
        {"a", 0xe40c292cu, "one byte"},
        {"foobar", 0xbf9cf968u, "published reference value"},
        {"\xC3\xA9", 0x1e9de8c1u, "bytes above 0x7F hash unsigned (UTF-8 e-acute)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(StableHash(c.text), c.expected);
    }
    // Breaks the build, not just the test run, if StableHash can no longer be evaluated in a
    // constant expression.
    static_assert(StableHash("a") == 0xe40c292cu, "usable at compile time");
}

}  // namespace
}  // namespace pimo::platform
