/*
 * Tests the layers that lie over the screens: the white fade, the touch blocker, the particle
 * picture, and small helper components for buttons, labels and screen size. Each test builds its
 * own ScreenWorld, adds the fade by Bind or all screens by CreateAll, and then steps time by hand.
 * The fade tests read the image's alpha between steps to tell real time, game time and physics
 * time apart. The overlay tests send clicks and taps through UiEvents and watch what they reach.
 */
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/ui/RawImage.hpp"
#include "shell/FadeScreenUI.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"
#include "ScreenWorld.hpp"
#include "shell/ForceUpdateText.hpp"
#include "social/FriendshipUI.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenSizeFitter.hpp"
#include "shell/UIParticleCamera.hpp"
#include "shell/UIParticleSystem.hpp"
#include "shell/UITargetter.hpp"
#include "support/LogCapture.hpp"

namespace pimo {
namespace {

using platform::Time;
using platform::UiEvents;
using platform::Vector2;
using test::ScreenWorld;

float Alpha(FadeScreenUI& fade) { return fade.fadeImage()->color().a; }

// The fade adds a fixed step to t and applies the curve while t is below 1. Fifty additions in
// single precision end just short of 1, so a 51st value is applied, and with one wait per value
// the fade lasts about 51 * 0.02 = 1.02 s.
TEST(FadeScreenUI, AOneSecondFadeSetsTheAlphaFiftyOneTimesOnRealTimeEvenWhilePaused) {
    // World steps of 0.005 s are shorter than the fade's 0.02 s wait. With longer ones two alpha
    // values could fall into one step, and the loop below would miss one of them.
    ScreenWorld s(false, 0.005);
    s.Bind();
    FadeScreenUI* fade = FadeScreenUI::Instance();
    ASSERT_NE(fade, nullptr);
    // With game time stopped, the fade can only advance if it waits on real time.
    Time::SetTimeScale(0.0f);

    const double start = Time::realtimeSinceStartup();
    const platform::RoutineHandle handle = fade->Fade(1.0f);
    // Read before any world step, so the first entry is the value that the call to Fade applied
    // itself.
    std::vector<float> alphas = {Alpha(*fade)};
    while (handle.IsRunning() && alphas.size() < 1000) {
        s.world.Step();
        // Only a changed alpha is recorded, so the list holds the fade's own steps and not one
        // entry per world step.
        if (Alpha(*fade) != alphas.back()) alphas.push_back(Alpha(*fade));
    }
    const double seconds = Time::realtimeSinceStartup() - start;

    // The template's curve runs from 1 down to 0, so alpha = 1 - t.
    ASSERT_EQ(alphas.size(), 51u);
    EXPECT_EQ(alphas.front(), 1.0f) << "the first step is taken at once, at t = 0";
    float t = 0.0f;
    // Adds the step fifty times as the fade does. Multiplying by 50 could round differently and
    // give another t than the one last applied.
    for (int i = 0; i < 50; ++i) t += FadeScreenUI::kFadeStep;
    EXPECT_LT(t, 1.0f) << "fifty single-precision steps stay below 1";
    EXPECT_FLOAT_EQ(alphas.back(), fade->fadeCurve().Evaluate(t));
    EXPECT_GT(alphas.back(), 0.0f) << "the curve's value at 1 is never applied";
    EXPECT_GE(seconds, 51 * 0.02 - 1e-6) << "51 waits of 0.02 s of real time";
    // The 0.25 s of slack allows for waits that end only at the next world step.
    EXPECT_LT(seconds, 51 * 0.02 + 0.25);
    EXPECT_FALSE(fade->IsComplete());
    // The time scale is a static setting of Time, so it is put back before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST(FadeScreenUI, AZeroFadeAndSetFadeChangeOnlyWhatTheySay) {
    ScreenWorld s;
    s.Bind();
    FadeScreenUI* fade = FadeScreenUI::Instance();
    const platform::Color before = fade->fadeImage()->color();
    // A zero duration starts no routine at all, so there is nothing to wait for.
    EXPECT_FALSE(fade->Fade(0.0f).IsRunning());
    EXPECT_EQ(fade->fadeImage()->color(), before) << "Fade(0) leaves the image";

    struct Case {
        float value;
        float alpha;
        const char* why;
    };
    // SetFade runs the opposite way to Fade: a higher value gives a more opaque image. For 0.25
    // the curve gives 0.75, and 1 - 0.75 is an alpha of 0.25.
    const Case cases[] = {
        {0.0f, 0.0f, "1 - curve(0): the template's curve starts opaque, so clear"},
        {1.0f, 1.0f, "1 - curve(1): fully white"},
        {0.25f, 0.25f, "in between"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fade->SetFade(c.value);
        EXPECT_EQ(fade->fadeImage()->color().r, 1.0f);
        EXPECT_FLOAT_EQ(fade->fadeImage()->color().a, c.alpha);
    }
}

TEST(FadeScreenUI, TheGodrayFadeWaitsHalfASecondOfGameTimeThenStepsWithPhysics) {
    ScreenWorld s;
    s.Bind();
    FadeScreenUI* fade = FadeScreenUI::Instance();
    // The fade's first value is close to opaque, so starting from clear makes any early write to
    // the image visible.
    fade->fadeImage()->SetColor(platform::Color::White.WithAlpha(0.0f));
    const platform::RoutineHandle handle = fade->GodrayFade(0.7f);

    s.world.StepSeconds(0.45);
    EXPECT_EQ(Alpha(*fade), 0.0f) << "untouched during the first 0.5 s";
    // Now 0.65 s have passed: 0.5 s of waiting and about 0.15 s of the 0.7 s fade. The alpha
    // should be near 1 - 0.15 / 0.7, or 0.79, which the wide limits below allow for.
    s.world.StepSeconds(0.2);
    const float running = Alpha(*fade);
    EXPECT_GT(running, 0.5f);
    EXPECT_LT(running, 1.0f);

    Time::SetTimeScale(0.0f);
    s.world.Step(30);
    EXPECT_EQ(Alpha(*fade), running) << "paused, no physics step, no change";
    Time::SetTimeScale(1.0f);

    s.world.RunUntil([&] { return !handle.IsRunning(); }, 120);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_GT(Alpha(*fade), 0.0f) << "stops below t = fadeOut without applying the curve at 1";
    // The last applied t lies within about one physics step of the end, and the limit allows two.
    // With a step of 0.02 s that would be 0.04 / 0.7, or about 0.057.
    EXPECT_LT(Alpha(*fade), 2.0f * Time::fixedDeltaTime() / 0.7f);
}

TEST(FadeScreenUI, TheInstanceIsTheFadeScreenOfTheSceneAndFailsLoudlyWithoutOne) {
    {
        // Declared before the world, so it is already listening when the failed lookup logs its
        // error, and it outlives the world.
        test::LogCapture log;
        ScreenWorld s;
        EXPECT_EQ(FadeScreenUI::Instance(), nullptr);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No FadeScreenUI exists in the scene"));
        s.Bind();
        EXPECT_NE(FadeScreenUI::Instance(), nullptr);
        s.ui->DestroyUI("FadeScreenUI");
        s.world.Step();
        EXPECT_EQ(FadeScreenUI::Instance(), nullptr) << "cleared when it is destroyed";
    }
}

TEST(Overlays, TheFadeNeverBlocksTouchesAndTheBlockerSwallowsThemWhileShown) {
    ScreenWorld s;
    s.CreateAll();
    auto* popup = s.ui->GetUI<Popup>("PopUp/PopupGeneric");
    int answers = 0;
    // The last argument keeps the popup open after an answer, so the same button can be clicked
    // again at each stage and the counter tells which clicks got through.
    popup->Initialize("t", "m", PopupExpression::Ready, PopupDimmerBehavior::None, false, false, "LABEL_GENERAL_YES",
                      "LABEL_GENERAL_NO", [&] { ++answers; }, {}, {}, true);
    popup->Show();
    platform::Button& yes = *popup->layout().positiveButton;

    FadeScreenUI::Instance()->SetFade(1.0f);  // opaque white over the popup
    EXPECT_TRUE(UiEvents::Instance().Click(yes));
    EXPECT_EQ(answers, 1);

    s.ui->ShowUI("BlockerScreenUI");
    EXPECT_FALSE(UiEvents::Instance().Click(yes));
    // The tap is in a corner, away from the window. A null result means that not even the popup's
    // dimmer was reached.
    EXPECT_EQ(UiEvents::Instance().Tap(Vector2(40.0f, 40.0f)).clicked, nullptr);
    EXPECT_EQ(answers, 1) << "nothing below the blocker takes a touch";

    s.ui->HideUI("BlockerScreenUI");
    EXPECT_TRUE(UiEvents::Instance().Click(yes));
    EXPECT_EQ(answers, 2);
}

TEST(Overlays, ScreenParticlesPlayTheirEffectAndPlaceThePicture) {
    ScreenWorld s;
    s.CreateAll();
    // The particle camera does not exist until the screen has run, so these steps must come before
    // it is asked for.
    s.world.Step(2);
    auto* particles = s.ui->GetUI<UIParticleSystem>("UIParticle");
    ASSERT_NE(particles, nullptr);
    UIParticleCamera* camera = particles->particleCamera();
    ASSERT_NE(camera, nullptr) << "created when the screen first runs";
    EXPECT_EQ(camera->transform().parent(), nullptr) << "a root object of the scene";
    platform::RectTransform& picture = *particles->effectImage();

    // Only the chosen effect plays, and the picture moves to the given point. The plain call makes
    // it 200 by 200, the large one below 512 by 512.
    particles->ShowParticle(UIPID::Star, Vector2(300.0f, 500.0f));
    EXPECT_TRUE(camera->Get(UIPID::Star)->ps->isPlaying());
    EXPECT_FALSE(camera->Get(UIPID::Bubble)->ps->isPlaying());
    EXPECT_EQ(picture.size(), Vector2(200.0f, 200.0f));
    EXPECT_EQ(Vector2(picture.transform().position()), Vector2(300.0f, 500.0f));

    particles->ShowLargeParticle(UIPID::MagicBuff, Vector2(10.0f, 20.0f));
    EXPECT_TRUE(camera->Get(UIPID::MagicBuff)->ps->isPlaying());
    EXPECT_EQ(picture.size(), Vector2(512.0f, 512.0f));

    platform::InputInjector::MouseMove(Vector2(120.0f, 340.0f));
    // The injected mouse position is taken in by a world step before the particle call reads it.
    s.world.Step();
    particles->ShowParticleAtInputLocation(UIPID::Bubble);
    EXPECT_TRUE(camera->Get(UIPID::Bubble)->ps->isPlaying());
    EXPECT_EQ(Vector2(picture.transform().position()), Vector2(120.0f, 340.0f)) << "no touch: the mouse";

    // The camera and its picture are on while an effect lives, and off once all have ended.
    auto* lens = camera->gameObject().GetComponent<platform::Camera>();
    auto* shown = picture.gameObject().GetComponent<platform::RawImage>();
    // Both are dereferenced below, so a missing component has to end the test here.
    ASSERT_TRUE(lens && shown);
    EXPECT_TRUE(lens->enabled());
    EXPECT_TRUE(shown->enabled());
    // The picture shows what the particle camera draws: both hold the same texture.
    EXPECT_EQ(shown->texture(), lens->targetTexture());
    EXPECT_TRUE(lens->targetTexture() && lens->targetTexture()->IsCreated()) << "a picture made on the device is drawn";
    // Runs until the last effect has ended, for at most 600 frames. One more step follows because
    // the camera and picture are switched off after Busy turns false, not necessarily in the same
    // frame.
    for (int frame = 0; frame < 600 && camera->Busy(); ++frame) s.world.Step();
    s.world.Step();
    EXPECT_FALSE(camera->Busy());
    EXPECT_FALSE(lens->enabled()) << "no texture drawn between effects";
    EXPECT_FALSE(shown->enabled());
}

// The game manager as a scene component, as the targetter finds it by tag.
class GameManagerStandIn final : public platform::Component, public IMainGameManager {
public:
    PIMO_COMPONENT(GameManagerStandIn)
    explicit GameManagerStandIn(test::FakeGameManager* gm = nullptr) : m_gm(gm) {}
    IGameplayManager* gameplayManager() override { return nullptr; }
    IUIManager* uiManager() override { return m_gm->ui; }
    IUI3DManager* ui3DManager() override { return m_gm->ui3D; }
    PlayerSession& playerSession() override { return m_gm->session; }
    const GameLanguage& language() const override { return m_gm->english; }
    void PlayUISound(std::string_view name) override { m_gm->PlayUISound(name); }

private:
    // Not owned. The fake manager belongs to the ScreenWorld and has to outlive this component.
    test::FakeGameManager* m_gm;
};

TEST(Overlays, ATargetterButtonOpensTheFriendshipScreenOnItsEntry) {
    ScreenWorld s;
    s.gm.session.FriendshipLevelList() = {{.index = 0, .powerup_id = 3, .name = "Pimo", .level = 2}};  // past the first level-up
    s.CreateAll();
    platform::GameObject& main = s.world.Create("Main");
    // The targetter finds the manager by this tag, so the object must carry it before a button is
    // clicked.
    main.SetTag("MainGameManager");
    main.AddComponent<GameManagerStandIn>(&s.gm);

    // Builds a targetter button as a template and puts a copy of it under the UI root. The
    // template is local to the lambda, so the button returned has to be the copy's.
    auto build = [&](const char* path, int entry) -> platform::Button& {
        auto prefab = platform::GameObject::CreateTemplate("Targetter");
        auto& rect = platform::RectTransform::Ensure(*prefab);
        rect.SetSizeDelta(Vector2(200.0f, 100.0f));
        prefab->AddComponent<platform::Image>();
        auto& button = prefab->AddComponent<platform::Button>();
        auto& targetter = prefab->AddComponent<UITargetter>();
        targetter.Reset();
        EXPECT_EQ(targetter.button(), &button) << "reset takes the button";
        // Set on the template before it is copied, so the path and entry must survive the copying
        // for the click to work.
        targetter.SetTarget(path, entry);
        platform::GameObject& copy = s.world.scene().Instantiate(*prefab, &s.ui->GetTransform());
        return *copy.GetComponent<platform::Button>();
    };
    platform::Button& toFriend = build("Friendship/FriendshipUI", 2);
    // Entry 2 is handed through to the friendship screen, which must open with 2 as its current
    // character.
    EXPECT_TRUE(UiEvents::Instance().Click(toFriend));
    auto* friendship = s.ui->GetUI<FriendshipUI>("Friendship/FriendshipUI");
    EXPECT_TRUE(friendship->gameObject().activeSelf());
    EXPECT_EQ(friendship->currentCharacterIndex(), 2);

    friendship->Hide();
    platform::Button& toShop = build("Shop/ShopUI", 1);
    UiEvents::Instance().Click(toShop);
    EXPECT_FALSE(s.Object("Shop/ShopUI")->activeSelf()) << "not a targettable screen: nothing opens";
}

TEST(Overlays, TemplateHelpersRefreshTheirLabelsAndFitTheScreen) {
    ScreenWorld s;
    platform::GameObject& holder = s.world.Create("Rewards");
    platform::GameObject& labelObject = s.world.Create("Label", &holder.transform());
    auto& label = labelObject.AddComponent<platform::Text>();
    label.SetText("x 3");
    auto& refresher = holder.AddComponent<ForceUpdateText>();
    refresher.tx().push_back(&label);

    int raised = 0;
    platform::Subscription listening =
        ForceUpdateText::forceUpdateTextSetValue.Subscribe([&](ForceUpdateText& sender) {
            EXPECT_EQ(&sender, &refresher);
            ++raised;
        });
    // Refresh must lay the label out once more even though its text is the same. The count is
    // compared with its value just before the call because setting the text may already have
    // caused layouts.
    const auto layouts = label.layoutCount();
    // Both methods are called by name, so the compiler would not notice if one were renamed; the
    // returned true shows that the name was found.
    EXPECT_TRUE(refresher.CallMethod("Refresh"));
    EXPECT_EQ(label.layoutCount(), layouts + 1);
    EXPECT_EQ(label.text(), "x 3");
    EXPECT_TRUE(refresher.CallMethod("SetValue"));
    // The listener was in place before Refresh as well, so a count of 1 means that only one of the
    // two calls raised the event.
    EXPECT_EQ(raised, 1);

    auto& fitter = s.world.Add<ScreenSizeFitter>();
    s.world.Step(2);
    EXPECT_EQ(platform::RectTransform::Ensure(fitter.gameObject()).size(),
              Vector2(platform::Screen::width(), platform::Screen::height()));
}

}  // namespace
}  // namespace pimo
