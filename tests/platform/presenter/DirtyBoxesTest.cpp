/*
 * Checks how DirtyBoxes gathers changed screen areas: boxes are added one at a time, near ones
 * merge into their common bounds, and the count stays limited however many are given. Size, area
 * and bounds are then read back, and ClipTo trims what is kept to a view.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/presenter/DirtyBoxes.hpp"

using pimo::platform::DirtyBoxes;

namespace {

DirtyBoxes Of(std::initializer_list<SDL_Rect> boxes) {
    DirtyBoxes all;
    for (const SDL_Rect& box : boxes) all.Add(box);
    return all;
}

// Edges that merely touch do not count: x 0 to 20 and x 20 to 40 are apart.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(DirtyBoxesTest, FarBoxesStayApartAndBoxesThatMeetOrNearlyDoJoin) {
    struct Case {
        const char* what;
        std::vector<SDL_Rect> boxes;
        std::size_t count;
        long long area;
    };
    // A joined box is the bounds of its parts, so its area may exceed theirs: the two overlapping
    // squares give 150 * 150 = 22500, though they cover 17500. The coins are 14 pixels apart and
    // still join, into x 600 to 640.
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"empty boxes are skipped", {{5, 5, 0, 10}, {5, 5, 10, 0}}, 0, 0},
        {"a hero and a far coin", {{100, 100, 140, 360}, {600, 480, 4, 4}}, 2, 140 * 360 + 16},
        {"two that overlap", {{0, 0, 100, 100}, {50, 50, 100, 100}}, 1, 150 * 150},
        {"a row of tiny coins", {{600, 480, 4, 4}, {618, 480, 4, 4}, {636, 480, 4, 4}}, 1, 40 * 4},
        {"a box inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 1, 100 * 100},
    };
    for (const Case& c : cases) {
        DirtyBoxes boxes;
        for (const SDL_Rect& box : c.boxes) boxes.Add(box);
        EXPECT_EQ(boxes.size(), c.count) << c.what;
        EXPECT_EQ(boxes.area(), c.area) << c.what;
    }
}

TEST(DirtyBoxesTest, PastTheLastSlotTheCheapestPairJoinsAndNoBoxesOverlap) {
    DirtyBoxes boxes;
    // A grid of far-apart boxes, more than there are slots.
    for (int i = 0; i < 12; ++i) boxes.Add({(i % 4) * 200, (i / 4) * 300, 20, 20});
    EXPECT_LT(boxes.size(), DirtyBoxes::kSlots);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(boxes[i], boxes[j]));
    // Every box given is inside one kept.
    for (int i = 0; i < 12; ++i) {
        // Rebuilds the box that was added for this index: 7 is column 3, row 1, at (600, 300).
        const SDL_Rect given{(i % 4) * 200, (i / 4) * 300, 20, 20};
        bool inside = false;
        for (const SDL_Rect& b : boxes)
            inside = inside || (b.x <= given.x && b.y <= given.y && b.x + b.w >= given.x + given.w &&
                                b.y + b.h >= given.y + given.h);
        EXPECT_TRUE(inside) << i;
    }
    const SDL_Rect all = boxes.bounds();
    EXPECT_EQ(all.x, 0);
    EXPECT_EQ(all.y, 0);
    // The last column and the last row both start at 600, and the boxes are 20 wide and high.
    EXPECT_EQ(all.w, 620);
    EXPECT_EQ(all.h, 620);

    DirtyBoxes clipped = Of({{-10, -10, 30, 30}, {700, 1200, 100, 200}, {2000, 0, 5, 5}});
    clipped.ClipTo(720, 1280);
    ASSERT_EQ(clipped.size(), 2u) << "the box outside the view is dropped";
    // The first box keeps 20 by 20 from the origin; the second keeps x 700 to 720 and y 1200 to
    // 1280.
    EXPECT_EQ(clipped.area(), 20 * 20 + 20 * 80);
}
