#pragma once
// The main scene past its start-up, with a run in play whose hero cannot
// crash (his body takes no contacts) and whose track lays a boss chunk as
// soon as the next-chunk rules allow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ICharacterControl.hpp"
#include "core/Paths.hpp"
#include "game/StartupWorld.hpp"
#include "hero/IMainCharacter.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "run/BossCharacter.hpp"
#include "run/BossSystem.hpp"
#include "run/GameplayManager.hpp"
#include "shell/MainMenuUI.hpp"

namespace pimo::test {

class BossFightWorld {
public:
    // `bossAfterSeconds`: the run time after which the next chunk may be the boss's.
    explicit BossFightWorld(int bossAfterSeconds = 2) {
        platform::Random::Seed(11);
        game.Build();
        GameplaySetting& setting = game.manager->gameplaySetting();
        setting.mode4TimerPreq = setting.mode4TimerPreq2 = bossAfterSeconds;
        setting.mode4CoinPreq = setting.mode4CoinPreq2 = 0;
        setting.mode3TimerPreq = setting.mode3TimerPreq2 = 100000;  // no stage change
        setting.speed = 20.0f;  // a chunk in 4 s
        game.session().SetTutorialFinished(true);  // a player past the first-run tutorial
        EXPECT_TRUE(game.RunStartup());
        auto* menu = game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        game.world.RunUntil([&] { return menu && menu->animationOpeningDone(); }, 900);
    }

    GameplayManager& run() { return game.run(); }
    ICharacterControl& hero() { return *run().characterControl(); }

    // A run in play with a hero who never crashes.
    void StartRun() {
        if (auto* body = run().characterControl()->mainCharacter())
            if (auto* rigidbody = body->transform().gameObject().GetComponent<platform::Rigidbody>())
                rigidbody->SetEnabled(false);
        // The play button: the menu fades out and the run starts.
        auto* menu = game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        for (platform::Button* button : menu->gameObject().GetComponentsInChildren<platform::Button>())
            if (button->gameObject().name() == "StartButton") button->onClick().Invoke();
        game.world.RunUntil([&] { return run().isRunning; }, 120);
        ASSERT_TRUE(run().isRunning);
    }
    // Runs until a boss chunk started a fight.
    void RunToBoss(int maxFrames = 60 * 120) {
        game.world.RunUntil([&] { return run().isBossSpawned(); }, maxFrames);
        ASSERT_TRUE(run().isBossSpawned()) << "no boss chunk was entered";
    }
    BossSystem& fight() { return *run().runningBossSystem(); }
    BossCharacter& boss() { return *fight().bossCharacter(); }
    // Runs until the battle is on.
    void RunToBattle() {
        RunToBoss();
        game.world.RunUntil([&] { return run().IsBossBattleOn(); }, 60 * 10);
        ASSERT_TRUE(run().IsBossBattleOn());
    }
    double seconds() const { return platform::Time::time(); }

    StartupWorld game;
};

}  // namespace pimo::test
