// The boss-alert banner slides in over the run with its warning and leaves
// once the boss is ready; drawn off-screen as the player sees it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Paths.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiEvents.hpp"
#include "run/GameplayUI.hpp"
#include "run/RunWorld.hpp"

using namespace pimo;

namespace {

// Pixels that differ between two pictures within the rows [top, bottom).
int ChangedPixels(const platform::PixelImage& a, const platform::PixelImage& b, int top, int bottom) {
    int changed = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.width(); ++x) changed += !(a.At(x, y) == b.At(x, y));
    return changed;
}

// Keeps the picture where PIMO_PICTURE_DIR points (for the README's pictures).
void Keep(const platform::Presenter& presenter, const char* name) {
    if (const char* folder = std::getenv("PIMO_PICTURE_DIR"))
        presenter.SaveScreenshot(std::filesystem::path(folder) / name);
}

}  // namespace

TEST(BossAlertBanner, SlidesInWithItsWarningAndLeavesWhenTheBossIsReady) {
    test::RunWorld world;
    // Started as a player starts it: the menu's play button.
    platform::Transform* play = nullptr;
    for (platform::Button* b : world.game.world.scene().FindObjectsOfType<platform::Button>())
        if (b->gameObject().name() == "StartButton") play = &b->transform();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(platform::UiEvents::Instance().Click(*play->gameObject().GetComponent<platform::Button>()));
    ASSERT_GE(world.game.world.RunUntil([&] { return world.run().isRunning; }, 600), 0);
    world.game.world.StepSeconds(1.5);
    auto presenter = platform::Presenter::CreateOffscreen();
    if (!presenter) GTEST_SKIP() << "no off-screen drawing here";
    presenter->Attach(world.game.world.engine());
    presenter->SetDrawing(false);
    auto* hud = world.game.ui().GetUI<GameplayUI>(Paths::UI_GAMEPLAY);
    ASSERT_NE(hud, nullptr);
    platform::Transform* banner = hud->transform().Find("bossAlertAnimator/bossAlertBanner");
    ASSERT_NE(banner, nullptr);
    auto* animator = hud->transform().Find("bossAlertAnimator")->gameObject().GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(banner->gameObject().activeSelf());

    world.game.world.Step();
    presenter->DrawFrame(world.game.world.scene());
    const auto before = presenter->ReadPixels();
    hud->ShowBossAlertUI();
    world.game.world.StepSeconds(0.7);
    EXPECT_TRUE(animator->IsInState("BossAlertShown"));
    EXPECT_TRUE(banner->gameObject().activeSelf());
    presenter->DrawFrame(world.game.world.scene());
    Keep(*presenter, "boss-alert.png");
    const auto shown = presenter->ReadPixels();
    ASSERT_TRUE(before && shown);
    // The banner's band, 400 layout units above the middle: the run behind it moves too, so most of the
    // band changing is the banner.
    const int middle = shown->height() / 2;
    const int band = shown->height() * 160 / 1920;
    const int top = middle - shown->height() * 400 / 1920 - band / 2;
    EXPECT_GT(ChangedPixels(*before, *shown, top, top + band), shown->width() * band / 2);

    hud->HideBossAlertUI();
    world.game.world.StepSeconds(0.2);
    EXPECT_TRUE(animator->IsInState("BossAlertFinished"));
    world.game.world.StepSeconds(0.5);
    EXPECT_TRUE(animator->IsInState("BossAlertHidden"));
    EXPECT_FALSE(banner->gameObject().activeSelf());
    presenter->Detach();
}
