/*
 * Builds the currency bar and keeps its three numbers in step with the player session. Show and a
 * timer in Update both lead to Refresh, which rewrites only the labels whose balance has changed.
 * The label references are weak, and the code that uses them after the build tests for null.
 * Showing or hiding the gacha counter also moves the others so the row stays centred.
 */
#include "shell/minimal/CurrencyUI.hpp"

#include "core/Formats.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Vector2;

void CurrencyUI::BuildTemplate(platform::GameObject& root) {
    // A strip across the top of the screen, the counters in a row.
    platform::RectTransform& rect = platform::RectTransform::Ensure(root);
    // Anchored to both top corners, so a width delta of 0 means the parent's full width. The top
    // pivot and the -20 offset leave a gap of 20 above the bar.
    rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    rect.SetPivot(Vector2(0.5f, 1.0f));
    rect.SetSizeDelta(Vector2(0.0f, 150.0f));
    rect.SetAnchoredPosition(Vector2(0.0f, -20.0f));
    auto& bar = root.AddComponent<CurrencyUI>();
    const Vector2 size(310.0f, 92.0f);
    // Counters 310 wide at steps of 345 leave gaps of 35 and fill 1000 in all, from -500 to 500.
    bar.m_coin = Theme::AddCounter(root, "Coin", Vector2(-345.0f, 0.0f), size, platform::ImageShape::Coin).value;
    bar.m_diamond =
        Theme::AddCounter(root, "Diamond", Vector2(0.0f, 0.0f), size, platform::ImageShape::Diamond).value;
    bar.m_gachaCoin =
        Theme::AddCounter(root, "GachaCoin", Vector2(345.0f, 0.0f), size, platform::ImageShape::GachaCoin).value;
    for (platform::Text* text : {bar.m_coin.get(), bar.m_diamond.get(), bar.m_gachaCoin.get()}) text->SetText("0");
}

void CurrencyUI::RemapReferences(const platform::CloneMap& map) {
    m_coin = map.Remap(m_coin.get());
    m_diamond = map.Remap(m_diamond.get());
    m_gachaCoin = map.Remap(m_gachaCoin.get());
}

namespace {
// The counter (badge) a value label sits on.
platform::RectTransform* Counter(platform::Text* value) {
    // The label must have a parent, since only the label itself is tested for null.
    return value ? value->transform().parent()->gameObject().GetComponent<platform::RectTransform>() : nullptr;
}
}  // namespace

void CurrencyUI::Show() {
    BasicScreenUI::Show();
    Refresh();
}

void CurrencyUI::ShowGachaCoinUI() {
    // Three counters side by side.
    const float xs[3] = {-345.0f, 0.0f, 345.0f};
    platform::Text* texts[3] = {m_coin.get(), m_diamond.get(), m_gachaCoin.get()};
    for (int i = 0; i < 3; ++i)
        if (platform::RectTransform* counter = Counter(texts[i])) {
            counter->gameObject().SetActive(true);
            counter->SetAnchoredPosition(Vector2(xs[i], 0.0f));
        }
}

void CurrencyUI::HideGachaCoinUI() {
    // Only the badge is switched off; Refresh still updates its label, so the number is current
    // when it returns.
    if (platform::RectTransform* gacha = Counter(m_gachaCoin.get())) gacha->gameObject().SetActive(false);
    // The other two close ranks about the middle.
    if (platform::RectTransform* coin = Counter(m_coin.get())) coin->SetAnchoredPosition(Vector2(-175.0f, 0.0f));
    if (platform::RectTransform* diamond = Counter(m_diamond.get()))
        diamond->SetAnchoredPosition(Vector2(175.0f, 0.0f));
}

void CurrencyUI::Update() {
    // Unscaled time keeps the reads going while game time is stopped.
    m_sinceRefresh += platform::Time::unscaledDeltaTime();
    if (m_sinceRefresh >= kRefreshSeconds) Refresh();
}

void CurrencyUI::Refresh() {
    // Reset before the early return, so a bar without a game tries again after a second and not on
    // every frame.
    m_sinceRefresh = 0.0f;
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game) return;
    const PlayerSession& session = game->playerSession();
    const int values[3] = {session.Coin(), session.Diamond(), session.GachaCoin()};
    platform::Text* texts[3] = {m_coin.get(), m_diamond.get(), m_gachaCoin.get()};
    for (int i = 0; i < 3; ++i) {
        // m_shown starts at -1, so a first balance of 0 still counts as changed and is written.
        if (!texts[i] || values[i] == m_shown[i]) continue;
        m_shown[i] = values[i];
        texts[i]->SetText(Formats::GetFormattedNumber(values[i], 3));
    }
}

}  // namespace pimo
