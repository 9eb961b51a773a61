/*
 * Builds and drives the bar that shows the wallet's three balances. `BuildTemplate` creates the
 * counters and stores references to their labels, `RemapReferences` points a clone at its own
 * labels, and from `Awake` on the wallet's change events trigger redraws. A coin or diamond figure
 * lower than the last one drawn also starts a spend label, which `LateUpdate` moves and fades
 * until its animator is done. `Show` decides by the active screens whether the gacha coin counter
 * appears, and places the others to match.
 */
#include "economy/CurrencyUI.hpp"

#include <memory>

#include "core/Formats.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Vector2;

namespace {

// Centre positions in the order coin, diamond, gacha coin. Counters are 310 wide, so a step of 345
// leaves gaps of 35.
constexpr float kCounterX[3] = {-345.0f, 0.0f, 345.0f};
// Used while the gacha counter is hidden: the two remaining counters sit 350 apart, centred on the
// bar.
constexpr float kTwoCounterX[2] = {-175.0f, 175.0f};

// "Idle" until the trigger "Used", then "Used" for its length and back.
platform::RuntimeAnimatorControllerPtr SpendAnimation() {
    // Built on the first call and then shared by the coin and diamond animators; the triggers are
    // set on each animator, not here.
    static const platform::RuntimeAnimatorControllerPtr controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("CurrencyUsed");
        c->AddTrigger(std::string(CurrencyUI::kUsedTrigger));
        platform::AnimatorLayer& base = c->AddLayer("Base");
        base.AddState("Idle", 1.0f, true);
        base.AddState("Used", CurrencyUI::kUsedSeconds, false)
            .Animate("Animation/UI/CounterPop")  // the counter pops
            .AddTransition("Idle")
            .AtExitTime(1.0f);
        // `FadeSpendLabel` asks for the state by the trigger's name, so the state and
        // `kUsedTrigger` have to keep the same text.
        base.AddAnyStateTransition("Used").OnTrigger(std::string(CurrencyUI::kUsedTrigger));
        return c;
    }();
    return controller;
}

// The counter (badge) a value label sits on.
platform::RectTransform* Counter(platform::Text* value) {
    // Expects the label to sit directly under its counter; a deeper nesting would make callers
    // move or hide the wrong object. A null label gives null, which callers skip.
    return value ? value->transform().parent()->gameObject().GetComponent<platform::RectTransform>() : nullptr;
}

}  // namespace

void CurrencyUI::BuildTemplate(platform::GameObject& root) {
    // A strip across the top of the screen, the counters in a row.
    platform::RectTransform& rect = platform::RectTransform::Ensure(root);
    // Both anchors lie on the parent's top edge and span its width, so the width of 0 below means
    // "as wide as the parent". The pivot at the top centre makes -20 a gap below that edge.
    rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    rect.SetPivot(Vector2(0.5f, 1.0f));
    rect.SetSizeDelta(Vector2(0.0f, 150.0f));
    rect.SetAnchoredPosition(Vector2(0.0f, -20.0f));
    auto& bar = root.AddComponent<CurrencyUI>();
    const Vector2 size(310.0f, 92.0f);
    Theme::Counter coin = Theme::AddCounter(root, "Coin", Vector2(kCounterX[0], 0.0f), size, platform::ImageShape::Coin);
    Theme::Counter diamond =
        Theme::AddCounter(root, "Diamond", Vector2(kCounterX[1], 0.0f), size, platform::ImageShape::Diamond);
    Theme::Counter gacha =
        Theme::AddCounter(root, "GachaCoin", Vector2(kCounterX[2], 0.0f), size, platform::ImageShape::GachaCoin);
    bar.m_coin = coin.value;
    bar.m_diamond = diamond.value;
    bar.m_gachaCoin = gacha.value;
    for (platform::Text* text : {coin.value, diamond.value, gacha.value}) text->SetText("0");

    // The spend labels hang below their counters, hidden until "Used".
    auto spend = [](platform::GameObject& counter, const char* name, platform::Weak<platform::Text>& label,
                    platform::Weak<platform::Animator>& animator) {
        // `FadeSpendLabel` starts its rise from the same offset (40, -86), so the two places have
        // to change together.
        platform::Text& text =
            ScreenTemplates::AddLabel(counter, name, Vector2(40.0f, -86.0f), Vector2(230.0f, 64.0f), 48.0f);
        Theme::StyleText(text, Theme::TextRole::Number, Theme::kDangerBottom);
        text.SetShadow(Theme::kTextShade, Vector2(0.0f, -2.0f));
        text.SetText("");
        text.gameObject().SetActive(false);
        auto& anim = text.gameObject().AddComponent<platform::Animator>();
        anim.SetRuntimeAnimatorController(SpendAnimation());
        label = &text;
        animator = &anim;
    };
    // Gacha coins get no spend label, which is why `UpdateGachaCoinText` writes its number without
    // `UpdateSpent`.
    spend(*coin.root, "animatedCoinText", bar.m_animatedCoin, bar.m_coinAnimator);
    spend(*diamond.root, "animatedDiamondText", bar.m_animatedDiamond, bar.m_diamondAnimator);
}

// A cloned bar starts with references to the template's labels and animators. Without this step it
// would redraw the template instead of itself.
void CurrencyUI::RemapReferences(const platform::CloneMap& map) {
    m_coin = map.Remap(m_coin.get());
    m_diamond = map.Remap(m_diamond.get());
    m_gachaCoin = map.Remap(m_gachaCoin.get());
    m_animatedCoin = map.Remap(m_animatedCoin.get());
    m_animatedDiamond = map.Remap(m_animatedDiamond.get());
    m_coinAnimator = map.Remap(m_coinAnimator.get());
    m_diamondAnimator = map.Remap(m_diamondAnimator.get());
}

// --- lifetime ---

void CurrencyUI::Awake() {
    m_onCoin = CurrencyServerManager::CoinChanged.Subscribe([this](CurrencyServerManager*) { UpdateCoinText(); });
    m_onDiamond =
        CurrencyServerManager::DiamondChanged.Subscribe([this](CurrencyServerManager*) { UpdateDiamondText(); });
    m_onGachaCoin =
        CurrencyServerManager::GachaCoinChanged.Subscribe([this](CurrencyServerManager*) { UpdateGachaCoinText(); });
}

void CurrencyUI::Start() {
    UpdateCoinText();
    UpdateDiamondText();
    UpdateGachaCoinText();
}

void CurrencyUI::OnDestroy() {
    // The events are class-wide and outlive the bar, and their handlers capture `this`; left
    // subscribed, they would call into a destroyed object.
    m_onCoin.Release();
    m_onDiamond.Release();
    m_onGachaCoin.Release();
}

// --- showing ---

void CurrencyUI::Show() {
    gameObject().SetActive(true);
    bool gachaScreen = false;
    // Without a UI manager no screen can be found, and the bar falls back to two counters.
    if (m_uiManager)
        for (std::string_view path : kGachaCoinScreens) {
            platform::GameObject* object = IChangeUI::ObjectOf(m_uiManager->FindUI(path));
            // A screen that is active itself but sits under a hidden parent does not count.
            if (object && object->activeInHierarchy()) {
                gachaScreen = true;
                break;
            }
        }
    if (gachaScreen)
        ShowGachaCoinUI();
    else
        HideGachaCoinUI();
    // Delta changes raise no event, so coins earned or spent locally while the bar was away reach
    // the labels here.
    UpdateCoinText();
    UpdateDiamondText();
    UpdateGachaCoinText();
}

void CurrencyUI::ShowGachaCoinUI() {
    // The order has to match `kCounterX`, since the index picks both the label and its place.
    platform::Text* texts[3] = {m_coin.get(), m_diamond.get(), m_gachaCoin.get()};
    for (int i = 0; i < 3; ++i)
        if (platform::RectTransform* counter = Counter(texts[i])) {
            counter->gameObject().SetActive(true);
            counter->SetAnchoredPosition(Vector2(kCounterX[i], 0.0f));
        }
}

void CurrencyUI::HideGachaCoinUI() {
    // Hides the whole counter, not just its number. Its position is left alone, as
    // `ShowGachaCoinUI` sets all three again.
    if (platform::RectTransform* gacha = Counter(m_gachaCoin.get())) gacha->gameObject().SetActive(false);
    if (platform::RectTransform* coin = Counter(m_coin.get())) coin->SetAnchoredPosition(Vector2(kTwoCounterX[0], 0.0f));
    if (platform::RectTransform* diamond = Counter(m_diamond.get()))
        diamond->SetAnchoredPosition(Vector2(kTwoCounterX[1], 0.0f));
}

bool CurrencyUI::gachaCoinShown() const {
    platform::RectTransform* gacha = Counter(m_gachaCoin.get());
    // Reads the counter's own flag, so the answer can be true while the bar itself is hidden.
    return gacha && gacha->gameObject().activeSelf();
}

// --- redraws ---

void CurrencyUI::UpdateSpent(platform::Text* counter, platform::Text* spendLabel, platform::Animator* animator,
                             int value, int& last) {
    if (counter) counter->SetText(Formats::GetFormattedNumber(value, 3));
    // Going from 500 to 380 shows the formatted -120 and plays the animation; a rise or an equal
    // value just updates the counter.
    if (value < last && spendLabel) {
        spendLabel->SetText(Formats::GetFormattedNumber(value - last, 3));
        spendLabel->gameObject().SetActive(true);
        if (animator) animator->SetTrigger(kUsedTrigger);
    }
    // Stored even when no label was shown, so the next comparison starts from the figure now on
    // the counter.
    last = value;
}

void CurrencyUI::UpdateCoinText() {
    const CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (!wallet) return;
    // Compares the visible sum, so a confirmed upload starts no spend label: 100 plus a delta of
    // 20 becomes 120 plus 0.
    UpdateSpent(m_coin.get(), m_animatedCoin.get(), m_coinAnimator.get(), wallet->Coin(), m_lastCoin);
}

void CurrencyUI::UpdateDiamondText() {
    const CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (!wallet) return;
    UpdateSpent(m_diamond.get(), m_animatedDiamond.get(), m_diamondAnimator.get(), wallet->Diamond(), m_lastDiamond);
}

void CurrencyUI::UpdateGachaCoinText() {
    const CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (!wallet || !m_gachaCoin) return;
    m_gachaCoin->SetText(Formats::GetFormattedNumber(wallet->GachaCoin(), 3));
}

// --- the spend labels rise and fade while their animator plays "Used" ---

void CurrencyUI::FadeSpendLabel(platform::Text* label, platform::Animator* animator) {
    if (!label || !label->gameObject().activeSelf() || !animator) return;
    // The trigger check covers the time between `SetTrigger` and the animator entering "Used".
    // Without it the label would be hidden again before it had played.
    if (!animator->IsInState(kUsedTrigger) && !animator->IsTriggerSet(kUsedTrigger)) {
        label->gameObject().SetActive(false);
        return;
    }
    const float t = animator->IsInState(kUsedTrigger) ? animator->GetCurrentNormalizedTime() : 0.0f;
    // Opaque for the first 60 percent, then linear down to 0: at 0.8 the alpha is 1 - 0.2 / 0.4 =
    // 0.5.
    label->SetAlpha(t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f);
    if (auto* rect = label->gameObject().GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition(Vector2(40.0f, -86.0f + 30.0f * t));
}

void CurrencyUI::LateUpdate() {
    FadeSpendLabel(m_animatedCoin.get(), m_coinAnimator.get());
    FadeSpendLabel(m_animatedDiamond.get(), m_diamondAnimator.get());
}

}  // namespace pimo
