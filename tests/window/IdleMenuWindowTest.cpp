// The game in a real window on SDL's dummy video driver (the software
// renderer), at its main menu with nothing touched: the window draws only
// what changes (the hero's idle animation) and allocates nothing per frame,
// counted at malloc for the whole process (this program links HeapCounter in
// front of the C library's allocators). CPU time, not wall time, is measured,
// so a busy machine slows the test without failing it.
#include <gtest/gtest.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "HeapCounter.hpp"
#include "core/Paths.hpp"
#include "game/DebugUI.hpp"
#include "game/MainGameManager.hpp"
#include "game/MainSceneBuilder.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/PresenterLoop.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {
namespace {

using platform::Presenter;
using platform::PresenterLoop;

// Under the address sanitizer the counter stands aside and every frame runs slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasured = false;
#else
constexpr bool kMeasured = true;
#endif

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

bool MenuShown() {
    IMainGameManager* game = MainGameManager::Instance();
    IUIManager* ui = game ? game->uiManager() : nullptr;
    platform::GameObject* menu = ui ? IChangeUI::ObjectOf(ui->FindUI(Paths::UI_MAIN_MENU)) : nullptr;
    return menu && menu->activeInHierarchy();
}

class IdleMenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetMinimumLevel(platform::LogLevel::Error);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string pattern = (std::filesystem::temp_directory_path() / "pimo-window-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        platform::DataFolder::Set(m_folder / "data");
        platform::DataFolder::EnsureExists();
        platform::Preferences::Instance().Load();
        presenter = Presenter::CreateWindow(Presenter::kDefaultWidth, Presenter::kDefaultHeight, false);
        if (!presenter) GTEST_SKIP() << "SDL has no dummy video driver here";
        engine = std::make_unique<platform::Engine>();
        presenter->Attach(*engine);
        engine->RegisterScene(0, MainSceneBuilder::kSceneName, MainSceneBuilder::Build);
        engine->LoadScene(0);
    }
    void TearDown() override {
        engine.reset();
        presenter.reset();
        platform::Preferences::Instance().Reset();
        platform::DataFolder::Reset();
        std::filesystem::remove_all(m_folder);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        platform::Screen::SetSize(1080, 1920);
        platform::Log::SetMinimumLevel(platform::LogLevel::Info);
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Presenter> presenter;
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(IdleMenuWindowTest, TheIdleMenuDrawsOnlyTheHerosBoxAndAllocatesNothingPerFrame) {
    for (int i = 0; i < 120 && !MenuShown(); ++i) PresenterLoop::RunWindow(*engine, *presenter, 0.5);
    ASSERT_TRUE(MenuShown()) << "the main menu was not shown within a minute";
    // The menu's opening: its texts appear group by group, its timeline runs.
    PresenterLoop::RunWindow(*engine, *presenter, 7.0);
#if PIMO_DEV_BUILD
    // The development overlay, which the player's build has not, writes the
    // frame rate twice a second; a new text lays out and paints new pieces.
    for (platform::Component* component : engine->scene().liveComponents())
        if (auto* overlay = dynamic_cast<DebugUI*>(component)) overlay->gameObject().SetActive(false);
    PresenterLoop::RunWindow(*engine, *presenter, 0.5);
#endif

    const long long frames0 = platform::Time::frameCount();
    const int drawn0 = presenter->framesDrawn();
    const int rested0 = presenter->framesRested();
    const long long allocations0 = bench::HeapAllocations();
    const double cpu0 = ProcessSeconds();
    const double wall0 = WallSeconds();
    long long area = 0;
    long long areaFrames = 0;
    // Ten seconds, a second at a time, noting how much of the view each second's last frame drew.
    for (int second = 0; second < 10; ++second) {
        PresenterLoop::RunWindow(*engine, *presenter, 1.0);
        area += presenter->lastChanged().area();
        ++areaFrames;
    }
    const double cpu = ProcessSeconds() - cpu0;
    const double wall = WallSeconds() - wall0;
    const long long allocations = bench::HeapAllocations() - allocations0;
    const long long frames = platform::Time::frameCount() - frames0;
    const int drawn = presenter->framesDrawn() - drawn0;
    const int rested = presenter->framesRested() - rested0;
    const double share = cpu / wall;
    const double view = static_cast<double>(presenter->view().w) * presenter->view().h;
    const double drawnShare = static_cast<double>(area) / static_cast<double>(areaFrames) / view;
    std::printf("idle menu: %.1f%% of a core over %.1f s (%.2f ms CPU a frame), %lld frames (%.1f a second), "
                "%d drawn, %d rested, %.1f%% of the view drawn a frame, %.3f allocations a frame\n",
                100.0 * share, wall, 1000.0 * cpu / static_cast<double>(frames), frames,
                static_cast<double>(frames) / wall, drawn, rested, 100.0 * drawnShare,
                static_cast<double>(allocations) / static_cast<double>(frames));
    RecordProperty("cpu_percent", std::to_string(100.0 * share));

    EXPECT_GE(wall, 9.5);
    EXPECT_GT(frames, 0);
    if (kMeasured) {
        EXPECT_EQ(allocations, 0) << "a frame of the idle menu allocates nothing, in the whole process";
    }
    EXPECT_LT(drawnShare, 0.1) << "only the idling hero's box of the view is drawn again";
    // The goal is a tenth of a core. The world drawer reads only the
    // renderers that changed; placing the triangles of the idling hero and
    // of the spinning coins anew and filling their boxes each frame take most
    // of what is left. This bound catches a window that draws whole frames
    // again (three quarters of a core at this size) or spins.
    if (kMeasured) {
        EXPECT_LT(share, 0.6) << "the idle menu's share of a core";
    }
}

}  // namespace
}  // namespace pimo
