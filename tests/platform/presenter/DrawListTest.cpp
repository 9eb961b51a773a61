/*
 * Checks how DrawList finds what changed between two frames by comparing their recorded commands.
 * The fixture supplies a software renderer on a 200 by 100 surface and one small texture; each
 * test records frames through Frame and asks Changed for the boxes to redraw.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/presenter/DrawList.hpp"

using pimo::platform::DirtyBoxes;
using pimo::platform::DrawList;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each step needs the one before it: the renderer draws into the surface, and the texture
        // belongs to the renderer.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 10, 10);
        ASSERT_TRUE(texture);
        DrawList::PictureChanged(texture);
    }
    void TearDown() override {
        // Runs even when SetUp stopped at a failed assertion, so any of the three may still be
        // null. They are released in reverse order, and PictureGone is told while the pointer is
        // still valid.
        if (texture) {
            DrawList::PictureGone(texture);
            SDL_DestroyTexture(texture);
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // One frame: a fill on the left and a copy of the picture on the right.
    void Frame(DrawList& list, SDL_Color fill = {10, 20, 30, 255}) {
        list.Begin();
        list.Fill({10, 10, 20, 20}, fill, SDL_BLENDMODE_NONE);
        list.Copy(texture, nullptr, {150, 40, 10, 10}, {255, 255, 255, 255});
    }
    DirtyBoxes Changed(const DrawList& list) {
        DirtyBoxes boxes;
        list.Changed(200, 100, boxes);
        return boxes;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

}  // namespace

TEST_F(DrawListTest, TheSameFrameAgainChangesNothingAndAChangeIsBoxedWhereItDraws) {
    DrawList list(renderer, true);
    Frame(list);
    // Two equal frames are recorded first, so that the comparison has a previous frame to match.
    Frame(list);
    EXPECT_TRUE(Changed(list).empty());

    Frame(list, {200, 20, 30, 255});  // the fill's colour
    DirtyBoxes boxes = Changed(list);
    ASSERT_EQ(boxes.size(), 1u);
    // The fill covers x 10 to 30 and the copy x 150 to 160, so 100 tells them apart even if a box
    // is slightly enlarged.
    EXPECT_LT(boxes[0].x + boxes[0].w, 100) << "the fill's box, not the copy's";

    Frame(list, {200, 20, 30, 255});
    list.Fill({0, 0, 5, 5}, {0, 0, 0, 255}, SDL_BLENDMODE_NONE);  // one command more
    boxes = Changed(list);
    // The extra command covers only 5 by 5, yet the whole view is expected once the number of
    // commands differs.
    EXPECT_EQ(boxes.area(), 200 * 100) << "a different list is drawn whole";
}

TEST_F(DrawListTest, APictureDrawnIntoAnewCountsAsChangedAtTheSameAddress) {
    DrawList list(renderer, true);
    Frame(list);
    Frame(list);
    EXPECT_TRUE(Changed(list).empty());
    // The next frame has the same pointer and arguments as the last, so this call is the only
    // thing that can mark the copy as changed.
    DrawList::PictureChanged(texture);  // as a painter does when it makes or draws a texture
    Frame(list);
    const DirtyBoxes boxes = Changed(list);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].x, 100) << "the copy's box";
}
