/*
 * Plays a one-second timeline on a house with a menu below it and checks which object gets which
 * call in which frame. Listeners on both objects note the calls, and the tests steer the player
 * through play, pause, stop and its wrap and time modes while the world steps in 0.1 s frames. The
 * last test reads timelines from JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/SequencePlayer.hpp"
#include "platform/animation/Timeline.hpp"
#include "platform/engine/Time.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;

namespace {

// Keeps "method@frame" for every call it gets.
class Listener final : public Component {
public:
    PIMO_COMPONENT(Listener)
    std::vector<std::string> calls;
    void Awake() override {
        for (const char* name : {"PlayCrashingSound", "FadeInMenu", "OpeningAnimationFinished"})
            RegisterMethod(name, [this, name] { calls.push_back(std::string(name) + "@" + std::to_string(Time::frameCount())); });
    }
};

TimelinePtr Opening() {
    auto t = std::make_shared<Timeline>("Opening", 1.0);
    // The events are added out of order on purpose, since they have to be called by time. This one
    // goes to the object named Menu; the other two name no target and go to the player's own
    // object.
    t->AddEvent(0.5, "FadeInMenu", "", "Menu");
    t->AddEvent(0.2, "PlayCrashingSound");
    t->AddEvent(1.0, "OpeningAnimationFinished");
    return t;
}

struct House {
    explicit House(TimelinePtr timeline) : world(0.1) {
        GameObject& house = world.Create("House");
        own = &house.AddComponent<Listener>();
        player = &house.AddComponent<SequencePlayer>(std::move(timeline));
        menu = &world.Create("Menu", &house.transform()).AddComponent<Listener>();
    }
    HeadlessScene world;
    Listener* own;
    Listener* menu;
    SequencePlayer* player;
};

TEST(SequencePlayer, CallsEachTimedMethodOnceOnItsTargetAndStopsAtTheEnd) {
    House h(Opening());
    EXPECT_TRUE(h.player->RebuildGraph());
    h.world.Step(1);
    h.player->Play();  // from frame 1 on
    h.world.Step(20);
    // The player starts after frame 1, so an event at t seconds falls in frame 1 + t / 0.1: 0.2 s
    // in frame 3, 0.5 s in frame 6 and 1.0 s in frame 11.
    EXPECT_EQ(h.own->calls, (std::vector<std::string>{"PlayCrashingSound@3", "OpeningAnimationFinished@11"}));
    EXPECT_EQ(h.menu->calls, (std::vector<std::string>{"FadeInMenu@6"}));
    EXPECT_FALSE(h.player->isPlaying());
    EXPECT_EQ(h.player->time(), 0.0);
    EXPECT_DOUBLE_EQ(h.player->duration(), 1.0);
}

TEST(SequencePlayer, PausedOrStoppedItCallsNothingAndUnscaledTimeRunsThroughAGamePause) {
    House h(Opening());
    h.player->Play();
    h.world.Step(1);
    // Only 0.1 s has been played, short of the first event at 0.2 s. The ten frames that follow
    // would pass all three events if time still ran.
    h.player->Pause();
    h.world.Step(10);
    EXPECT_TRUE(h.own->calls.empty());
    h.player->Resume();
    h.player->Stop();
    h.world.Step(10);
    EXPECT_TRUE(h.own->calls.empty());

    Time::SetTimeScale(0.0f);
    h.player->SetTimeMode(SequenceTimeMode::Unscaled);
    h.player->Play();
    // Three frames of unscaled time make 0.3 s, which passes just the event at 0.2 s although the
    // game's time scale is 0.
    h.world.Step(3);
    EXPECT_EQ(h.own->calls.size(), 1u);
}

TEST(SequencePlayer, HoldStaysOnTheLastMomentAndLoopCallsAgain) {
    House hold(Opening());
    hold.player->SetWrapMode(SequenceWrapMode::Hold);
    hold.player->Play();
    hold.world.Step(30);
    EXPECT_TRUE(hold.player->isPlaying());
    EXPECT_DOUBLE_EQ(hold.player->time(), 1.0);
    // Three seconds pass, but the two events on the house are called once: holding at the end does
    // not repeat the last one.
    EXPECT_EQ(hold.own->calls.size(), 2u);

    House loop(Opening());
    loop.player->SetWrapMode(SequenceWrapMode::Loop);
    loop.player->Play();
    loop.world.Step(25);
    // The menu's event comes at 0.5, 1.5 and 2.5 s, and 25 frames reach just the third.
    EXPECT_EQ(loop.menu->calls.size(), 3u);
}

TEST(Timeline, TheJsonFormReadsAndMalformedRecordsAreRejected) {
    auto t = Timeline::FromJson(R"({"name": "Opening", "duration": 4,
        "events": [{"time": 3.5, "method": "OpeningAnimationFinished"}, {"time": 1, "method": "FadeInMenu", "target": "Menu"}]})");
    ASSERT_NE(t, nullptr);
    // The record for 1 s is written second but comes first here, because reading sorts events by
    // time.
    EXPECT_EQ(t->events().at(0).method, "FadeInMenu");
    EXPECT_EQ(t->events().at(0).target, "Menu");
    EXPECT_DOUBLE_EQ(t->duration(), 4.0);

    // In turn: an event without a time, one without a method, a duration that is text, a list
    // where an object belongs, and cut-off JSON.
    for (const char* bad : {R"({"events": [{"method": "X"}]})", R"({"events": [{"time": 1}]})",
                            R"({"duration": "long"})", "[1, 2]", "{"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_EQ(Timeline::FromJson(bad, "Opening"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Opening"));
    }
}

}  // namespace
