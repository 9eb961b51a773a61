// Every state the game plays by name, on the animator of the screen or figure
// that plays it, exists and moves something a player sees.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/StartupWorld.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"

using namespace pimo;
using pimo::test::StartupWorld;

namespace {

// What a player sees of an object and everything below it.
void Signature(const platform::GameObject& object, std::vector<float>& out) {
    const platform::Transform& t = object.transform();
    const platform::Vector3 p = t.localPosition();
    const platform::Quaternion q = t.localRotation();
    const platform::Vector3 s = t.localScale();
    // The values go into one flat list in a fixed order, so the same index means the same property
    // in two signatures of an unchanged hierarchy. An object with a Graphic and a RectTransform
    // but no CanvasGroup adds 10 + 1 + 4 + 4 = 19 numbers.
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) out.push_back(v);
    // This is the object's own flag. Children of an inactive object are still visited, so a change
    // below it is recorded too.
    out.push_back(object.activeSelf() ? 1.0f : 0.0f);
    if (auto* g = object.GetComponent<platform::Graphic>())
        for (float v : {g->color().r, g->color().g, g->color().b, g->color().a}) out.push_back(v);
    if (auto* c = object.GetComponent<platform::CanvasGroup>()) out.push_back(c->alpha());
    if (auto* r = object.GetComponent<platform::RectTransform>())
        for (float v : {r->anchoredPosition().x, r->anchoredPosition().y, r->sizeDelta().x, r->sizeDelta().y})
            out.push_back(v);
    for (int i = 0; i < t.childCount(); ++i) Signature(t.GetChild(i)->gameObject(), out);
}

bool Differ(const std::vector<float>& a, const std::vector<float>& b) {
    // Lengths differ when objects or components were added or removed between the two signatures.
    // That counts as a change, and it also keeps the index loop below within both lists.
    if (a.size() != b.size()) return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-3f) return true;
    return false;
}

// Five samples leave four gaps, hence the division by kSamples - 1 in Samples.
constexpr int kSamples = 5;

// The object's signature at kSamples points of `state` played from its start.
std::vector<std::vector<float>> Samples(platform::Animator& animator, const std::string& state, int layer) {
    std::vector<std::vector<float>> samples;
    animator.Play(state, layer, 0.0f);
    // A zero-length update applies the state just requested without moving time, so the length
    // read next belongs to it and the first sample is its starting pose.
    animator.Update(0.0f);
    // The floor keeps the step positive for states of zero or tiny length: 0.05 / 4 - 0.0001 =
    // 0.0124 seconds.
    const float length = std::max(0.05f, animator.GetCurrentAnimatorStateInfo(layer).length);
    for (int i = 0; i < kSamples; ++i) {
        samples.emplace_back();
        Signature(animator.gameObject(), samples.back());
        // Taking 0.0001 off each step keeps the last sample just short of the end, where a loop
        // would wrap to its start. For a length of 1 the samples lie at 0, 0.2499, 0.4998, 0.7497
        // and 0.9996. The update after the last sample runs past the end, which does no harm
        // because the next call plays its state from 0.
        animator.Update(length / (kSamples - 1) - 1e-4f);
    }
    return samples;
}

// One row of the table. The names in states may lie in any layer of the controller, while layers
// holds indices into its layer list and selects where movement is tested.
struct Expected {
    const char* controller;             // the animator's controller
    std::vector<std::string> states;    // what the code plays or triggers by name
    std::vector<int> layers = {0};      // the layers whose every state must move something
};

// Finds the animator on an object of that name anywhere in the scene, active or not.
// The first animator, active or not, playing the controller of that name.
platform::Animator* FindAnimator(platform::Scene& scene, const std::string& controller) {
    // Passing true includes inactive objects, which matters because most screens are not open
    // after start-up. With several matches the first one found is used, and null means there is
    // none.
    for (platform::Animator* a : scene.FindObjectsOfType<platform::Animator>(true))
        if (a->hasController() && a->runtimeAnimatorController()->name() == controller) return a;
    return nullptr;
}

void ExpectEveryStateMoves(platform::Animator& animator, const Expected& e) {
    // An ASSERT here leaves this helper but not the calling test, so the caller goes on to its
    // next row.
    ASSERT_TRUE(animator.hasController()) << e.controller;
    const platform::RuntimeAnimatorController& controller = *animator.runtimeAnimatorController();
    for (const std::string& name : e.states) {
        bool found = false;
        // A name passes if at least one layer has it, even a layer that is not listed in e.layers.
        for (const platform::AnimatorLayer& layer : controller.layers()) found = found || layer.FindState(name);
        EXPECT_TRUE(found) << "no state \"" << name << "\" in " << controller.name();
    }
    // Rest: the values the curves were bound to.
    animator.SetRuntimeAnimatorController(animator.runtimeAnimatorController());
    // The rest pose has to be read before Samples runs, since playing a state overwrites the
    // values on the objects.
    std::vector<float> rest;
    Signature(animator.gameObject(), rest);
    ASSERT_GT(animator.BindCurves(), 0) << controller.name() << " moves nothing";
    for (int layer : e.layers) {
        // The loop takes the states from the controller and not from e.states, so a state that the
        // table does not name must also move something.
        const auto& states = controller.layers()[static_cast<std::size_t>(layer)].states;
        // Indexed as all[state][sample], with states in the same order as in the layer. Sampling
        // everything first lets each state be compared with the others.
        std::vector<std::vector<std::vector<float>>> all;
        for (const platform::AnimatorState& s : states) all.push_back(Samples(animator, s.name, layer));
        for (std::size_t i = 0; i < states.size(); ++i) {
            // A state passes if one of its samples differs from rest, or from another state's
            // sample at the same point. The slot j == i stands for rest, as comparing a state with
            // itself proves nothing. A "Hidden" state that equals rest therefore still passes when
            // "Stamp" looks different at, say, sample 2. In a layer with a single state only rest
            // is compared.
            bool moves = false;
            for (std::size_t j = 0; j < all.size() && !moves; ++j)
                for (int k = 0; k < kSamples && !moves; ++k)
                    moves = Differ(all[i][static_cast<std::size_t>(k)], j == i ? rest : all[j][static_cast<std::size_t>(k)]);
            EXPECT_TRUE(moves) << "state \"" << states[i].name << "\" of " << controller.name()
                               << " changes nothing a player sees";
        }
    }
}

}  // namespace

TEST(AnimationStates, EveryStateTheGamePlaysExistsAndMovesWhatAPlayerSees) {
    StartupWorld startup;
    startup.Build();
    ASSERT_TRUE(startup.RunStartup());
    // Only the first row names its layers, 0 and 2; the others use the default, layer 0.
    const std::vector<Expected> table = {
        {"Pimo",
         {"None", "Start Run", "Run", "LookBack", "Pedal", "Jump Start", "BackJump", "FrontFlip", "BikeJump",
          "Sliding", "Rolling", "BikeSliding", "Rising", "BikeSlidingRise", "Left Jump", "Right Jump", "BikeLeft",
          "BikeRight", "Jump Hold", "Landing", "FrontFall", "HitPlank", "StickyDie", "CameraDying", "DyingHalf",
          "Curtain", "Dying", "JumpToBoss", "JumpFromBoss", "Idle", "HomeIdle", "Fly", "Stumble", "Default"},
         {0, 2}},
        {"BossAlert", {"BossAlertStarted", "BossAlertFinished", "BossAlertHidden"}},
        {"ScoreMultiplier", {"ScoreMultiplierGrow"}},
        {"DoubleCoinButton", {"Playing", "Stopped"}},
        {"DoubleCoinStamp", {"Stamp", "Hidden"}},
        {"ResultHero", {"ResultScreenGameOver", "ResultScreenGiveUp", "ResultScreenHighscore", "ResultScreenDoubleCoin"}},
        {"UpgradeButton", {"Normal", "Highlighted"}},
        {"InventoryDetail", {"ShowExchange", "HideExchange"}},
        {"PopupFace", {"Open", "Idle"}},
        {"Friend", {"Idle", "Default", "Friendship1a", "Friendship1d", "Friendship2", "Friendship10"}},
        {"Tavi", {"Idle", "OnBuySuccess", "OnBuyFailed"}},
        {"RewardGlow", {"RewardGlowHidden", "RewardEnlarge"}},
        {"BigReward", {"Hidden", "Idle", "Enlarge"}},
        {"DoubleReward", {"Normal"}},
        {"Stamp", {"Hidden", "Stamp"}},
        {"GachaBox", {"BannerSpin", "Idle", "KnobSpin", "Shake"}},
        {"GachaBall", {"Idle", "Fall"}},
        {"GuideHand", {"Point"}},
        {"ShopItem", {"ShopItemIdle", "ShopItemBuySuccess"}},
        {"CurrencyUsed", {"Idle", "Used"}},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.controller);
        platform::Animator* animator = FindAnimator(startup.world.scene(), e.controller);
        // This assert sits in the test body, so the first controller without an animator ends the
        // test and later rows are not tried.
        ASSERT_NE(animator, nullptr) << "no animator plays " << e.controller;
        ExpectEveryStateMoves(*animator, e);
    }
    // The bosses come from their templates when a fight starts.
    for (const char* boss : {"BossAmbrel", "BossBrackel", "BossSewer", "BossQuillon"}) {
        SCOPED_TRACE(boss);
        // The template's path holds the name twice, for example
        // Prefab/Character/BossSewer/BossSewer.
        platform::GameObject* copy =
            platform::Prefabs::Instantiate(std::string("Prefab/Character/") + boss + "/" + boss);
        ASSERT_NE(copy, nullptr);
        auto* animator = copy->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        // The animator is passed directly, so "Boss" is only a label here and is not used for a
        // lookup. All four bosses must offer the same twelve states.
        ExpectEveryStateMoves(*animator, {"Boss", {"Entry", "Stop", "Mounted", "MountTap", "Throw", "LeftMissile",
                                                   "RightMissile", "DualMissile", "Damaged", "Angered", "Exit", "Escape"}});
    }
}

TEST(AnimationStates, NoAnimatorOfTheScreensOrTheHeroIsLeftWithoutAController) {
    StartupWorld startup;
    startup.Build();
    ASSERT_TRUE(startup.RunStartup());
    for (platform::Animator* animator : startup.world.scene().FindObjectsOfType<platform::Animator>(true)) {
        // The opening's placeholder on the house is destroyed once the opening has played.
        if (animator->gameObject().name() == "PimoOpening") continue;
        EXPECT_TRUE(animator->hasController()) << animator->gameObject().name() << " has no controller";
    }
    // The log reaches back over the whole start-up, so it can also tell of animators that are gone
    // by the time the loop above runs.
    EXPECT_FALSE(startup.log.Contains("without a controller"));
}
