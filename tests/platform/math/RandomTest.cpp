/*
 * Tests the random draws at two levels. Scripted sources feed chosen 32-bit words, so the exact
 * mapping from a word to a float or int can be checked at its edges. The built-in generator is
 * then run with fixed seeds, which makes the statistical checks repeat exactly. Random works
 * through one current source shared by all callers, so the fixture must restore it after each
 * test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "MathExpect.hpp"
#include "platform/math/Random.hpp"

namespace pimo::platform {
namespace {

// Hands out the words it is given, then zeros.
class ScriptedSource final : public IRandomSource {
public:
    ScriptedSource(std::initializer_list<std::uint32_t> words) : words_(words) {}
    std::uint32_t NextUInt32() override {
        // Counts calls made after the script has run out as well, so a test can tell whether a
        // draw took a word at all.
        ++draws;
        if (words_.empty()) return 0;
        const std::uint32_t word = words_.front();
        words_.pop_front();
        return word;
    }
    void Seed(std::uint32_t) override {}
    int draws = 0;

private:
    std::deque<std::uint32_t> words_;
};

// Puts the built-in source back, reseeded, after each test.
class RandomTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The tests install sources that are local variables, so the pointer must be dropped
        // before anything draws again. Reseeding comes second, when the built-in source is current
        // again.
        Random::SetSource(nullptr);
        Random::Seed(0);
    }
};

TEST_F(RandomTest, ValueAndFloatRangeReachBothEnds) {
    // Seven draws take one word each. Word 0 gives the first bound and the top word the second,
    // also when the bounds are reversed. 0x80000000 is just over half of the top word, so 0 to 10
    // gives about 5.
    ScriptedSource source{0u, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu, 0x80000000u};
    Random::SetSource(&source);
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(-2.5f, 7.0f), -2.5f);
    EXPECT_EQ(Random::Range(-2.5f, 7.0f), 7.0f);
    EXPECT_EQ(Random::Range(7.0f, -2.5f), 7.0f) << "either order";
    EXPECT_EQ(Random::Range(7.0f, -2.5f), -2.5f);
    EXPECT_NEAR(Random::Range(0.0f, 10.0f), 5.0f, 1e-5f);
}

TEST_F(RandomTest, IntRangeExcludesItsUpperBoundAndRedrawsTheUnevenTop) {
    // For [3, 8) the words split into five runs of 858993459; only the very
    // largest word is left over and is drawn again.
    ScriptedSource source{0u, 4294967294u, 0xFFFFFFFFu, 0u, 0xFFFFFFFEu};
    Random::SetSource(&source);
    EXPECT_EQ(Random::Range(3, 8), 3);
    EXPECT_EQ(Random::Range(3, 8), 7) << "the last usable word still falls below hi";
    EXPECT_EQ(Random::Range(3, 8), 3) << "the left-over top word is redrawn";
    // The span is 4294967295, more than an int can hold. Word 0xFFFFFFFE is the offset 4294967294,
    // and INT_MIN plus that is INT_MAX - 1.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
    // The value 5 would look the same with or without a draw, so the counter is compared too.
    const int drawsBefore = source.draws;
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5) << "hi below lo gives lo";
    EXPECT_EQ(source.draws, drawsBefore) << "an empty range draws nothing";
}

TEST_F(RandomTest, AStuckSourceCannotHangAnIntDraw) {
    class AlwaysTop final : public IRandomSource {
    public:
        std::uint32_t NextUInt32() override { return 0xFFFFFFFFu; }
        void Seed(std::uint32_t) override {}
    } top;
    // This source repeats the one word that [3, 8) rejects, so redrawing has to give up at some
    // point. The result must still stay below 8.
    EXPECT_EQ(top.Range(3, 8), 7);
    EXPECT_EQ(top.Value(), 1.0f);
}

TEST_F(RandomTest, AFakeCanScriptADrawDirectly) {
    class PickSecond final : public IRandomSource {
    public:
        std::uint32_t NextUInt32() override { return 0; }
        void Seed(std::uint32_t) override {}
        // Ignores the upper bound and takes no word, so Range(10, 20) gives 11.
        int Range(int lo, int) override { return lo + 1; }
    } fake;
    Random::SetSource(&fake);
    EXPECT_EQ(Random::Range(10, 20), 11);
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), -1.0f) << "other draws keep their word-based default";
}

TEST_F(RandomTest, IntRangeCoversEveryValueEvenlyAndNothingElse) {
    Random::Seed(7);
    std::map<int, int> counts;
    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        const int v = Random::Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        ++counts[v];
    }
    ASSERT_EQ(counts.size(), 4u);
    // Expects 10000 of each value, give or take 1000. The standard deviation is about 87, so an
    // even generator stays well inside.
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, n / 4, n / 40) << value;
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(0.25f, 0.5f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.5f);
    }
}

TEST_F(RandomTest, EqualSeedsGiveEqualStreams) {
    // Alternates int draws and Value, so the comparison covers a stream that mixes both kinds.
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 16; ++i)
            values.push_back(i % 2 ? Random::Value() : static_cast<float>(Random::Range(0, 1000)));
        return values;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);

    // Two instances drawn in turn stay equal only if they share no state.
    XorShiftRandomSource a(42);
    XorShiftRandomSource b(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a.Range(0, 1 << 30), b.Range(0, 1 << 30));
}

TEST_F(RandomTest, UniformRotationsAreUnitAndSpreadOverTheSphere) {
    Random::Seed(3);
    Vector3 sum(0.0f);
    int upperHalf = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const Quaternion q = Random::RotationUniform();
        ASSERT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5f);
        const Vector3 forward = q * Axis::Forward;
        sum += forward;
        if (forward.y > 0.0f) ++upperHalf;
    }
    // The mean of 4000 independent unit vectors has a length of about 1 / sqrt(4000) = 0.016, so
    // 0.05 leaves room for chance but not for a clear bias.
    EXPECT_LT(glm::length(sum / static_cast<float>(n)), 0.05f) << "no favoured direction";
    EXPECT_NEAR(upperHalf / static_cast<float>(n), 0.5f, 0.04f);
}

TEST_F(RandomTest, SetSourceReturnsThePreviousAndNullRestoresTheBuiltIn) {
    IRandomSource& builtIn = Random::Source();
    ScriptedSource source{0u};
    EXPECT_EQ(Random::SetSource(&source), &builtIn);
    EXPECT_EQ(&Random::Source(), &source);
    EXPECT_EQ(Random::SetSource(nullptr), &source);
    EXPECT_EQ(&Random::Source(), &builtIn);
}

}  // namespace
}  // namespace pimo::platform
