/*
 * Plays simulated runs to check when the power-up tutorial speaks, when it ends and when it is
 * recorded as completed. The first test answers swipe prompts until the ninth trigger, then raises
 * power reports to see which one closes the message. The second starts a run without the swipe
 * tutorial and expects the record within two steps. Both depend on process-wide statics, which a
 * guard object resets when the test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ICharacterControl.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PowerUpType.hpp"
#include "hero/FriendshipPowerUp.hpp"
#include "hero/PowerHelmet.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "run/PowerUpTutorial.hpp"
#include "run/TutorialController.hpp"
#include "shell/Tutorial.hpp"
#include "shell/TutorialDialogueScreen.hpp"
#include "track/WorldManager.hpp"
#include "RunWorld.hpp"

namespace pimo {

using platform::Time;
using test::RunWorld;

namespace {

bool Completed(PlayerSession& session, const std::string& key) {
    const auto& done = session.CompletedTutorials();
    return std::find(done.begin(), done.end(), key) != done.end();
}

// The event says only that some power was used. Which one is read from the statics, so a test sets
// ActivatedPowerUpType and ReportingPickup before calling this.
void ReportPowerUsed() {
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::FriendshipPowerUsed, 1.0f, false, true);
}

// Statics outlive a test, so they are put back in a destructor, which also runs when a failed
// ASSERT returns early. Declare it before the RunWorld: locals are destroyed in reverse order, so
// the reset comes after the world is gone.
struct Restore {
    ~Restore() {
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(static_cast<float>(Time::kDefaultFixedDeltaTime));
        FriendshipPowerUp::ActivatedPowerUpType = PowerUpType::None;
        Tutorial::IsPerformingTutorial = false;
        WorldManager::tutorialChunkInitialized = false;
    }
};

}  // namespace

TEST(TutorialPowerUp, InTheTutorialRunItSpeaksAfterTheNinthTriggerAndEndsOnlyOnAFriendsPower) {
    Restore restore;
    RunWorld w(false);
    auto* overlay = w.game.ui().GetUI<TutorialDialogueScreen>(Paths::UI_TUTORIAL_DIALOGUE_SCREEN);
    auto* tutorial = w.game.world.scene().FindObjectOfType<PowerUpTutorial>(true);
    ASSERT_NE(tutorial, nullptr) << "on the HUD";
    w.StartRun();
    EXPECT_TRUE(tutorial->isRunningSteps());
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "no message before the ninth trigger";
    ASSERT_NE(tutorial->magnetPickUI, nullptr);
    EXPECT_TRUE(tutorial->magnetPickUI->activeInHierarchy());
    EXPECT_EQ(tutorial->magnetPickUI->transform().parent(), nullptr) << "in the run's world";
    EXPECT_EQ(tutorial->magnetPickUI->transform().position(), PowerUpTutorial::kLabelPosition);
    EXPECT_EQ(tutorial->magnetPickText->text(), "Grab it!");

    // The swipe tutorial, each prompt answered at once.
    TutorialController* swipes = w.run().characterControl()->transform().gameObject().GetComponent<TutorialController>();
    ASSERT_NE(swipes, nullptr);
    // The condition also plays the part of the player, answering a prompt whenever one waits.
    // RunUntil gives a negative number if 40000 steps pass first, hence the check against 0.
    ASSERT_GE(w.game.world.RunUntil(
                  [&] {
                      if (swipes->isWaitingForInput) swipes->ActionSwipeInput(swipes->requiredInput);
                      return swipes->tutorialStep() >= 8;
                  },
                  40000),
              0);
    // Two more steps give a message that came too early the time to show itself.
    w.game.world.Step(2);
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "still not at trigger 8";
    ASSERT_GE(w.game.world.RunUntil([&] { return swipes->tutorialStep() >= 9; }, 40000), 0);
    w.game.world.Step();
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(overlay->DimmerRect()->gameObject().activeSelf()) << "no dimmer over a run";
    EXPECT_EQ(overlay->messageText->text(), "Grab my friends' power-ups to borrow their special powers for a while.");

    // Two reports that must not count: one with the bike active, and one with the magnet active
    // but flagged as the helmet's pickup.
    FriendshipPowerUp::ActivatedPowerUpType = PowerUpType::Bike;
    ReportPowerUsed();
    PowerHelmet::ReportingPickup = true;
    FriendshipPowerUp::ActivatedPowerUpType = PowerUpType::Magnet;
    ReportPowerUsed();  // the helmet's report while the magnet runs
    PowerHelmet::ReportingPickup = false;
    w.game.world.Step(2);
    EXPECT_TRUE(overlay->gameObject().activeSelf()) << "the bike and the helmet are no friendship powers";
    EXPECT_FALSE(Completed(w.session(), "PowerUpTutorial"));

    ReportPowerUsed();  // the magnet itself
    w.game.world.Step(2);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    // activeSelf ignores parents, so this shows the dimmer was switched back on although the
    // overlay around it is hidden.
    EXPECT_TRUE(overlay->DimmerRect()->gameObject().activeSelf());
    EXPECT_FALSE(tutorial->magnetPickUI->activeSelf());
    EXPECT_TRUE(Completed(w.session(), "PowerUpTutorial"));
}

TEST(TutorialPowerUp, ARunWithoutTheSwipeTutorialRecordsItAtOnce) {
    Restore restore;
    RunWorld w(true);
    w.StartRun();
    w.game.world.Step(2);
    EXPECT_TRUE(Completed(w.session(), "PowerUpTutorial"));
    EXPECT_FALSE(Tutorial::IsPerformingTutorial);
    auto* overlay = w.game.ui().GetUI<TutorialDialogueScreen>(Paths::UI_TUTORIAL_DIALOGUE_SCREEN);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
}

}  // namespace pimo
