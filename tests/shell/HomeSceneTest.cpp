/*
 * Checks the opening of the home scene and the particle trail that flies from a screen or world
 * point to a target. The first two tests start the whole game and follow the menu's fade through
 * the shared static UIManager::UIAlpha, while the third builds a bare scene holding only the parts
 * it needs. The trail tests share a fixture with a camera and templates: they call the flight
 * directly or run it as a routine, step the time, and look at which of the trail, explosion and
 * fanfare exist.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Paths.hpp"
#include "game/StartupWorld.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "shell/CameraToWorldParticle.hpp"
#include "shell/MainMenuScene.hpp"
#include "shell/MainMenuUI.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {
namespace {

using platform::Vector3;

// --- the opening of the home scene, in the started game ---

TEST(HomeScene, TheOpeningCrashesFadesTheMenuInAndCleansUpAfterItself) {
    StartupWorld game;
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    auto* house = game.world.scene().FindObjectOfType<MainMenuScene>();
    ASSERT_NE(house, nullptr);
    platform::Transform& root = house->transform();
    EXPECT_FLOAT_EQ(UIManager::UIAlpha, 0.0f) << "the prologue left the 2D layer clear";

    auto* menu = game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
    // Both flags are awaited because the menu's own animation and the fade of the layer are
    // tracked by different objects. The limit of 600 turns a fade that never ends into a failed
    // check below instead of an endless test.
    game.world.RunUntil([&] { return menu->animationOpeningDone() && house->menuShown(); }, 600);
    EXPECT_TRUE(house->menuShown());
    EXPECT_FLOAT_EQ(UIManager::UIAlpha, 1.0f);
    bool crashed = false;
    // The crash happens during the opening, which is over by now, so the test searches the history
    // of played sounds and not what is playing at this moment.
    for (const auto& record : platform::AudioSystem::Instance().HistoryOf(platform::AudioPlayKind::Play))
        crashed |= record.clip == MainMenuScene::kCrashSound;
    EXPECT_TRUE(crashed);

    game.world.Step(2);
    // Two kinds of clean-up are told apart here. The figure, the camera and the ghost are only
    // switched off, so Find still returns them; the door and the wall are destroyed, so Find
    // returns null.
    EXPECT_FALSE(root.Find("PimoOpening")->gameObject().activeSelf());
    EXPECT_FALSE(root.Find("OpeningCamera")->gameObject().activeSelf());
    EXPECT_FALSE(root.Find("Ghost")->gameObject().activeSelf());
    EXPECT_EQ(root.Find("CleanDoor"), nullptr);
    EXPECT_EQ(root.Find("CleanWall"), nullptr);
    EXPECT_FALSE(root.Find("Xmas_VFX")->gameObject().activeSelf()) << "no snow event";
}

TEST(HomeScene, SomethingElseShowingTheLayerEndsTheFadeInEarly) {
    StartupWorld game;
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    auto* house = game.world.scene().FindObjectOfType<MainMenuScene>();
    game.world.RunUntil([&] { return house->menuShown(); }, 600);

    // A fade that starts on a shown layer first clears it.
    house->FadeInMenu();
    EXPECT_LT(UIManager::UIAlpha, 0.1f);
    EXPECT_FALSE(house->menuShown());
    // Three frames leave the alpha strictly between 0 and 0.5, which proves that the fade is still
    // running when the next line interferes with it.
    game.world.Step(3);
    EXPECT_GT(UIManager::UIAlpha, 0.0f);
    EXPECT_LT(UIManager::UIAlpha, 0.5f);
    game.ui().SetUIAplha(1.0f);  // as the menu's Hide does
    // One frame is enough for the fade to notice the alpha set from outside. It must finish there
    // and leave the value at 1, not write its own lower value over it.
    game.world.Step();
    EXPECT_TRUE(house->menuShown());
    EXPECT_FLOAT_EQ(UIManager::UIAlpha, 1.0f);
}

TEST(HomeScene, AnOpeningEndWithoutAFinishActionDoesNothing) {
    HeadlessScene world;
    platform::GameObject& house = world.Create("House");
    platform::GameObject& door = world.Create("CleanDoor", &house.transform());
    platform::GameObject& figure = world.Create("PimoOpening", &house.transform());
    auto& scene = house.AddComponent<MainMenuScene>();
    // Only the figure and the door are given; the other parts keep their defaults, and the end of
    // the opening has to cope with that.
    scene.SetParts({.pimoAnim = &figure, .cleanDoor = &door});
    // With no finish action set, the call must leave the door in place and the figure active. The
    // same call below, made once an action is set, runs it once and removes both, so
    // SetOpeningFinish has to come first.
    scene.OpeningAnimationFinished();
    world.Step(3);
    EXPECT_NE(house.transform().Find("CleanDoor"), nullptr);
    EXPECT_TRUE(figure.activeSelf());

    int finished = 0;
    scene.SetOpeningFinish([&] { ++finished; });
    scene.OpeningAnimationFinished();
    world.Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(house.transform().Find("CleanDoor"), nullptr);
    EXPECT_FALSE(figure.activeSelf());
}

// --- the celebration trail ---

class TrailTest : public ::testing::Test {
protected:
    // The fixture owns the three templates and hands out raw pointers, so they have to outlive the
    // flights that use them. The fanfare template is set once on the component, while the trail
    // and explosion templates are passed with each flight.
    void SetUp() override {
        platform::GameObject& lens = world.Create("Main Camera");
        camera = &lens.AddComponent<platform::Camera>();
        trail = &lens.AddComponent<CameraToWorldParticle>();
        trail->SetCamera(camera);
        trailTemplate = platform::GameObject::CreateTemplate("Trail");
        trailTemplate->AddComponent<platform::ParticleSystem>();
        explosionTemplate = platform::GameObject::CreateTemplate("Explosion");
        fanfareTemplate = platform::GameObject::CreateTemplate("Fanfare");
        trail->SetFanfareTemplate(fanfareTemplate.get());
    }

    platform::Vector2 centre() const { return {platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f}; }

    HeadlessScene world;
    platform::Camera* camera = nullptr;
    CameraToWorldParticle* trail = nullptr;
    std::unique_ptr<platform::GameObject> trailTemplate;
    std::unique_ptr<platform::GameObject> explosionTemplate;
    std::unique_ptr<platform::GameObject> fanfareTemplate;
};

TEST_F(TrailTest, TheTrailStartsOnTheUiPaneOrFiveUnitsAlongTheRay) {
    const Vector3 target(0.0f, 2.5f, 20.0f);
    // The result is not started as a routine: the call itself already runs up to its first wait,
    // so the start point and the trail can be read without stepping a frame. A Vector2 start is a
    // screen point, whereas the tests below pass a Vector3 world position.
    trail->ShowTrailingParticle(trailTemplate.get(), centre(), target, explosionTemplate.get(), 1.0f, 0.0f, 0.0f);
    const Vector3 alongTheRay = camera->ScreenPointToRay(centre()).GetPoint(CameraToWorldParticle::kStartRayLength);
    EXPECT_NEAR(glm::distance(trail->lastStart(), alongTheRay), 0.0f, 1e-4f)
        << "nothing in reach: the point 5 units along the ray";
    ASSERT_NE(trail->trail(), nullptr);
    EXPECT_NEAR(glm::distance(trail->trail()->transform().position(), alongTheRay), 0.0f, 1e-4f);

    trail->ClearParticles(0.0f);
    world.Step();
    EXPECT_EQ(trail->trail(), nullptr);

    platform::GameObject& pane = world.Create("Pane");
    pane.SetLayer(platform::Layers::UI);
    pane.transform().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    // The pane is 0.2 deep and centred at z = 3, so its near face lies at 3 - 0.1 = 2.9, the start
    // expected below. That is closer than the 5 units used when nothing is hit.
    pane.AddComponent<platform::BoxCollider>(Vector3(10.0f, 10.0f, 0.2f));
    world.Step();
    trail->ShowTrailingParticle(trailTemplate.get(), centre(), target, explosionTemplate.get(), 1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(trail->lastStart().z, 2.9f, 1e-3f) << "the first hit on the \"UI\" layer";
}

TEST_F(TrailTest, AStraightFlightEndsInAnExplosionAndAFanfareOnTheGround) {
    const Vector3 start(0.0f, 1.0f, 0.0f);
    const Vector3 target(4.0f, 3.5f, 10.0f);
    // The last three arguments are the duration, the deviation and the delay. Here 1.0 s of flight
    // and 0.5 s of delay make 1.5 s, and the two steps of 0.5 and 1.1 s reach 1.6 s, just past the
    // end.
    trail->StartRoutine(
        trail->ShowTrailingParticle(trailTemplate.get(), start, target, explosionTemplate.get(), 1.0f, 0.0f, 0.5f));
    world.StepSeconds(0.5);
    ASSERT_NE(trail->trail(), nullptr);
    const Vector3 mid = trail->trail()->transform().position();
    const Vector3 along = glm::normalize(target - start);
    // The cross product with a unit direction has the length of the distance from the line. The
    // check therefore holds wherever the trail is along its path and does not depend on the easing
    // of the flight.
    EXPECT_NEAR(glm::length(glm::cross(mid - start, along)), 0.0f, 1e-3f) << "no deviation: on the line";
    EXPECT_EQ(trail->explosion(), nullptr);
    world.StepSeconds(1.1);
    ASSERT_NE(trail->explosion(), nullptr);
    EXPECT_NEAR(glm::distance(trail->explosion()->transform().position(), target), 0.0f, 1e-4f);
    ASSERT_NE(trail->fanfare(), nullptr);
    const Vector3 fanfare = trail->fanfare()->transform().position();
    // The fanfare takes x and z from the target but stands at height 0: a target of (4, 3.5, 10)
    // gives (4, 0, 10).
    EXPECT_FLOAT_EQ(fanfare.y, 0.0f);
    EXPECT_FLOAT_EQ(fanfare.x, target.x);
    EXPECT_FLOAT_EQ(fanfare.z, target.z);
    // The trail object outlives its particles: only the component is gone at this point, and the
    // object itself goes within the next 5.1 s, together with the explosion and the fanfare.
    EXPECT_EQ(trail->trail()->GetComponent<platform::ParticleSystem>(), nullptr) << "its particles are cleared";
    world.StepSeconds(5.1);
    EXPECT_EQ(trail->explosion(), nullptr);
    EXPECT_EQ(trail->trail(), nullptr);
    EXPECT_EQ(trail->fanfare(), nullptr);
}

TEST_F(TrailTest, AFlightOfNoDurationExplodesAfterTheDelay) {
    const Vector3 start(0.0f, 1.0f, 0.0f);
    const Vector3 target(0.0f, 2.5f, 10.0f);
    trail->StartRoutine(
        trail->ShowTrailingParticle(trailTemplate.get(), start, target, explosionTemplate.get(), 0.0f, 2.0f, 0.3f));
    ASSERT_NE(trail->trail(), nullptr);
    EXPECT_EQ(trail->trail()->transform().position(), start);
    // The delay of 0.3 s falls between the two checks, at 0.2 and 0.4 s. With a duration of 0 the
    // trail stays at its start even after the explosion, and the deviation of 2 has no effect.
    world.StepSeconds(0.2);
    EXPECT_EQ(trail->explosion(), nullptr);
    world.StepSeconds(0.2);
    EXPECT_NE(trail->explosion(), nullptr);
    EXPECT_EQ(trail->trail()->transform().position(), start);
}

}  // namespace
}  // namespace pimo::test
