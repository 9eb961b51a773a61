// A counter that changes every frame, drawn into a recording draw list as the
// presenter draws the interface: after a warm-up it allocates nothing (counted
// at malloc for the whole process, as this program links HeapCounter) and
// keeps its number of draw commands, so a resting window redraws only its box.
#include <gtest/gtest.h>

#include <string>

#include "HeapCounter.hpp"
#include "platform/presenter/DirtyBoxes.hpp"
#include "platform/presenter/DrawList.hpp"
#include "platform/presenter/DrawTarget.hpp"
#include "platform/presenter/FontLibrary.hpp"
#include "platform/presenter/TextPainter.hpp"

namespace pimo::platform {
namespace {

TEST(CounterDrawing, ACounterChangingEveryFrameAllocatesNothingAndRedrawsOnlyItsBox) {
    auto target = DrawTarget::CreateOffscreen(360, 200);
    ASSERT_TRUE(target);
    FontLibrary fonts;
    TextPainter painter(target->renderer(), fonts);
    DrawList list(target->renderer(), true);
    painter.DrawInto(&list);
    TextStyle score;
    score.pixelSize = 48;
    score.bold = true;
    score.shadow = true;
    TextStyle coins = score;
    coins.color = Color(1.0f, 0.85f, 0.2f);
    coins.shadow = false;
    std::string text;
    DirtyBoxes changed;
    const auto frame = [&](int n) {
        list.Begin();
        text.assign(std::to_string(n * 37));  // short: within the string's own room
        painter.Draw(text, {0, 0, 360, 100}, score, 1.0f);
        painter.Draw(text, {0, 100, 360, 100}, coins, 1.0f);
        list.Replay(nullptr);
        painter.EndFrame();
        changed.Clear();
        list.Changed(360, 200, changed);
    };
    for (int n = 0; n < 60; ++n) frame(n);  // every figure, both tints, the layouts taken once
    const std::size_t commands = list.size();
    const long long before = bench::HeapAllocations();
    for (int n = 60; n < 660; ++n) {
        frame(n);
        ASSERT_EQ(list.size(), commands) << n * 37;
        ASSERT_LT(changed.area(), 360 * 200) << "only the counters' boxes";
    }
    if (bench::kHeapCounted) EXPECT_EQ(bench::HeapAllocations() - before, 0);
    EXPECT_EQ(painter.cachedPieces(), 0u) << "no word rendered";
    painter.DrawInto(nullptr);
}

}  // namespace
}  // namespace pimo::platform
