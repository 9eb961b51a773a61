// The 3D machines as a player meets them: their balls in view, the knob's
// drag, a tap that does nothing and the hold that shakes the machine.
#include <cmath>

#include "gacha/GachaKnobControl.hpp"
#include "gacha/GachaWorld.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/physics/BallBowl.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/presenter/WorldDrawer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/RawImage.hpp"

namespace pimo::test {
namespace {

using platform::Vector2;
using platform::Vector3;

class GachaMachines3DTest : public GachaWorld {
protected:
    // Leaves the coin machine zoomed in with 1000 coins and its balls at rest. ASSERT_TRUE ends
    // just this helper and not the test that called it, so after a failed zoom the test's own
    // steps still run.
    void ZoomCoinMachine() {
        Open();
        SetBalances(1000, 0, 0);
        Frames(120);  // the refilled balls settle
        Tap(refs().leftActionButtonCoin);
        ASSERT_TRUE(screen().disableGachaUI());
    }
    // The dial's z falls as the knob's angle grows, and it may come back wrapped by a full turn,
    // so the tests compare it through std::remainder().
    float DialDegrees() {
        return machines().refs().coinKnobDial->transform().localEulerAngles().z;
    }
    // Every ball's distance from its dome's centre, less the room the bowl gives it (<= 0 inside).
    static float WorstOutside(const std::vector<platform::Rigidbody*>& balls, const platform::GameObject& container) {
        // Centre and radius are both brought into world space, where the balls' positions are;
        // taking the x scale alone presumes an evenly scaled container. The distance runs to a
        // ball's centre, so the bowl's radius must already allow for the ball's own size if 0 is
        // to mean touching the glass.
        const auto& bowl = *container.GetComponent<platform::BallBowl>();
        const Vector3 centre = container.transform().TransformPoint(bowl.center);
        const float room = bowl.radius * container.transform().lossyScale().x;
        // An empty list gives -1, which passes as inside, so the tests check the number of balls
        // as well.
        float worst = -1.0f;
        for (const platform::Rigidbody* ball : balls)
            worst = std::max(worst, glm::length(ball->transform().position() - centre) - room);
        return worst;
    }
    // World positions copied in list order, so later frames don't change them and entry i can be
    // compared with entry i.
    std::vector<Vector3> Positions(const std::vector<platform::Rigidbody*>& balls) {
        std::vector<Vector3> at;
        for (const platform::Rigidbody* ball : balls) at.push_back(ball->transform().position());
        return at;
    }
};

TEST_F(GachaMachines3DTest, BothMachinesShowTheirBallsIn3D) {
    Open();
    // Time for the balls to fall and come to rest; the speed check at the end of the loop would
    // catch them still moving.
    Frames(180);
    const GachaponUI3D::Template& r = machines().refs();
    for (int machine = 0; machine < 2; ++machine) {
        SCOPED_TRACE(machine == 0 ? "coin machine" : "premium machine");
        const platform::Camera& camera = *(machine == 0 ? r.uiCamera1 : r.uiCamera2);
        const auto& texture = machine == 0 ? machines().GetRenderTexture1() : machines().GetRenderTexture2();
        ASSERT_TRUE(texture && texture->IsCreated());
        EXPECT_EQ(camera.targetTexture(), texture);
        EXPECT_EQ((machine == 0 ? refs().gachaRawImage1 : refs().gachaRawImage2)->texture(), texture);
        const auto& balls = machine == 0 ? machines().gachaBallCoinList() : machines().gachaBallPremiumList();
        ASSERT_EQ(balls.size(), 30u);
        EXPECT_LE(WorstOutside(balls, *(machine == 0 ? r.coinContainerBox : r.premiumContainerBox)), 1e-3f);
        // The camera draws every ball of its machine and none of the other's.
        platform::WorldDrawer drawer;
        drawer.Build(game.world.scene(), camera, texture->width(), texture->height());
        const auto& other = machine == 0 ? machines().gachaBallPremiumList() : machines().gachaBallCoinList();
        // A draw is matched to a ball by its renderer, so one draw for each ball gives 30, and a
        // ball of the other machine that came into view would raise the second count.
        int mine = 0;
        int theirs = 0;
        for (const auto& drawn : drawer.drawn()) {
            for (const platform::Rigidbody* ball : balls)
                mine += drawn.renderer == ball->gameObject().GetComponent<platform::Renderer>() ? 1 : 0;
            for (const platform::Rigidbody* ball : other)
                theirs += drawn.renderer == ball->gameObject().GetComponent<platform::Renderer>() ? 1 : 0;
        }
        EXPECT_EQ(mine, 30);
        EXPECT_EQ(theirs, 0);
        // Settled: resting on the pile, not drifting.
        for (const platform::Rigidbody* ball : balls) EXPECT_LT(glm::length(ball->velocity()), 0.05f);
    }
}

TEST_F(GachaMachines3DTest, ADragOnTheKnobTurnsItAndTheSpinStartsAtAQuarterTurn) {
    ZoomCoinMachine();
    const Vector2 centre = Knob();
    // 0 degrees lies 80 pixels left of the knob's centre and larger angles go over the top: 90
    // gives (0, 80) and 180 gives (80, 0). With y pointing up, that is clockwise.
    const auto at = [&](float degrees) {
        const float a = glm::radians(180.0f - degrees);
        return centre + 80.0f * Vector2(std::cos(a), std::sin(a));
    };
    const int finger = platform::InputInjector::TouchDown(at(0.0f));
    // The press gets a frame of its own, so the turn is measured from this point.
    Frames(1);
    // Frame by frame the dial follows the finger, clockwise as the player sees it.
    for (float degrees : {15.0f, 30.0f, 45.0f, 60.0f, 75.0f}) {
        platform::InputInjector::TouchMove(finger, at(degrees));
        Frames(1);
        EXPECT_NEAR(refs().knobControl->angle(), degrees, 0.5f);
        // At 30 degrees the dial reads -30 or 330; adding 30 gives 0 or 360, and the remainder is
        // 0 for both.
        EXPECT_NEAR(std::remainder(DialDegrees() + degrees, 360.0f), 0.0f, 0.5f);
    }
    EXPECT_EQ(server.Count("gacha/get"), 0u) << "short of the turn that spins";
    EXPECT_TRUE(refs().swipePanel->activeSelf());
    platform::InputInjector::TouchMove(finger, at(GachaKnobControl::kSpinDegrees + 5.0f));
    Frames(1);
    // The finger is still down: passing the angle starts the spin, not letting go.
    EXPECT_FALSE(refs().swipePanel->activeSelf()) << "the turn took the spin";
    EXPECT_FALSE(screen().BackButtonZoomShown());
    platform::InputInjector::TouchUp(finger);
    ASSERT_TRUE(RunUntil([&] { return refs().rewardTouchPanel->gameObject().activeSelf(); }));
    EXPECT_EQ(server.Count("gacha/get"), 1u);
    EXPECT_EQ(machines().gachaBallCoinList().size(), 29u);
}

TEST_F(GachaMachines3DTest, ATapOrAShortTurnSpinsNothingAndTheKnobTurnsBack) {
    ZoomCoinMachine();
    platform::InputInjector::Tap(Knob() + Vector2(30.0f, 0.0f));
    Frames(30);
    EXPECT_TRUE(refs().swipePanel->activeSelf());
    // Half the turn, let go: it springs back.
    TurnKnob(GachaKnobControl::kSpinDegrees / 2.0f);
    // Shows that the short turn did register, so the zero after 30 more frames is the knob turning
    // back and not a drag it missed.
    EXPECT_NE(refs().knobControl->angle(), 0.0f);
    Frames(30);
    EXPECT_EQ(refs().knobControl->angle(), 0.0f);
    EXPECT_NEAR(std::remainder(DialDegrees(), 360.0f), 0.0f, 1e-3f);
    // A drag that starts away from the knob turns nothing.
    const Vector2 far = Knob() + Vector2(0.0f, 0.35f * static_cast<float>(platform::Screen::height()));
    // Goes round three sides of a 60-pixel square, a turning motion, but well above the knob.
    Drag({far, far + Vector2(-60.0f, 0.0f), far + Vector2(-60.0f, -60.0f), far + Vector2(0.0f, -60.0f)});
    Frames(60);
    EXPECT_EQ(server.Count("gacha/get"), 0u);
    EXPECT_TRUE(refs().swipePanel->activeSelf());
    EXPECT_TRUE(screen().BackButtonZoomShown());
    EXPECT_EQ(machines().shakingMachine(), -1) << "a drag is not a hold";
}

TEST_F(GachaMachines3DTest, AHoldOnTheMachineShakesItsBallsUntilTheyResettle) {
    ZoomCoinMachine();
    const GachaponUI3D::Template& r = machines().refs();
    const std::vector<Vector3> before = Positions(machines().gachaBallCoinList());
    // The premium machine is the control: it must not feel the coin machine's shake.
    const std::vector<Vector3> premiumBefore = Positions(machines().gachaBallPremiumList());
    int done = 0;
    auto heard = GachaponUI3D::onShakeDone.Subscribe([&](const void*) { ++done; });
    // On the dome, well above the knob.
    const Vector2 dome = Knob() + Vector2(0.0f, 0.3f * static_cast<float>(platform::Screen::height()));
    const int finger = platform::InputInjector::TouchDown(dome);
    // 10 frames are too short to count as a hold and 50 in all are enough, so the threshold has to
    // stay between them.
    Frames(10);
    EXPECT_EQ(machines().shakingMachine(), -1) << "not yet a hold";
    Frames(40);
    EXPECT_EQ(machines().shakingMachine(), 0);
    EXPECT_TRUE(r.coinBoxAnim->IsInState("Shake"));
    EXPECT_FALSE(screen().BackButtonZoomShown()) << "no leaving mid-shake";
    Frames(30);
    // The shake does not end with the touch: shakingMachine() is still 0 after the finger has
    // gone.
    platform::InputInjector::TouchUp(finger);
    Frames(2);
    // The balls were thrown about, inside the glass; the other machine's stayed put.
    const std::vector<Vector3> shaken = Positions(machines().gachaBallCoinList());
    float moved = 0.0f;
    // Pairs up positions by index, so the list has to keep its order during the shake. The check
    // is on the average, which lets a single ball stay where it was.
    for (std::size_t i = 0; i < before.size(); ++i) moved += glm::length(shaken[i] - before[i]);
    EXPECT_GT(moved / static_cast<float>(before.size()), 0.02f);
    EXPECT_LE(WorstOutside(machines().gachaBallCoinList(), *r.coinContainerBox), 1e-3f);
    // Compared exactly: balls at rest must not creep even slightly.
    EXPECT_EQ(Positions(machines().gachaBallPremiumList()), premiumBefore);
    // It shakes on for 2 s in all, then the balls settle and the knob waits again.
    EXPECT_EQ(machines().shakingMachine(), 0);
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, 600));
    EXPECT_TRUE(r.coinBoxAnim->IsInState("Idle"));
    EXPECT_TRUE(screen().BackButtonZoomShown());
    EXPECT_TRUE(refs().swipePanel->activeSelf());
    EXPECT_EQ(server.Count("gacha/get"), 0u) << "a shake is free and draws nothing";
    // Still the amount set by ZoomCoinMachine().
    EXPECT_EQ(wallet().Coin(), 1000);
    EXPECT_EQ(machines().gachaBallCoinList().size(), 30u);
}

}  // namespace
}  // namespace pimo::test
