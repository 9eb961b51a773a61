/*
 * Builds the full-screen video card as a prefab and keeps it in step with the local ad that plays.
 * Update polls PlayingSecondsLeft, which asks the ad network's rewarded video first and the ad
 * service second: a value shows the card and feeds the count-down, no value hides it. Close asks
 * the two sources in the same order, ends the one that plays and hides the card at once. The
 * component sits on the root while the child card is switched on and off, so the polling goes on
 * while nothing is shown.
 */
#include "shell/LocalVideoCard.hpp"

#include <cmath>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "platform/input/Input.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"
#include "platform/services/ads/LocalAdService.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Vector2;

void LocalVideoCard::RegisterTemplate() {
    platform::Prefabs::Register(std::string(kPrefab), [](platform::GameObject& root) {
        ScreenTemplates::Stretch(root);
        auto& layer = root.AddComponent<platform::Canvas>();
        layer.SetOverrideSorting(true);
        layer.SetSortingOrder(kSortingOrder);
        // Laid out on the 1080 x 1920 design, like every screen.
        auto& scaler = root.AddComponent<platform::CanvasScaler>();
        scaler.SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));
        // 0.5 gives width and height equal weight in the scale when the screen's shape differs
        // from the design's 9:16.
        scaler.SetMatchWidthOrHeight(0.5f);
        auto& screen = root.AddComponent<LocalVideoCard>();

        // The card covers the game: a dark field with the "video" in the middle.
        platform::GameObject& card = root.AddChild("Card");
        ScreenTemplates::Stretch(card);
        auto& field = card.AddComponent<platform::Image>();
        field.SetColor(Theme::kInk);
        field.SetGradientBottom(platform::Color::FromBytes(20, 28, 52));

        platform::Image& panel = ScreenTemplates::AddPanel(card, "Window", Vector2(0.0f, 40.0f), Vector2(900.0f, 900.0f));
        platform::GameObject& window = panel.gameObject();
        platform::Image& screenPicture =
            ScreenTemplates::AddPanel(window, "Picture", Vector2(0.0f, 90.0f), Vector2(780.0f, 420.0f));
        screenPicture.SetColor(Theme::kPrimaryTop);
        screenPicture.SetGradientBottom(Theme::kPrimaryBottom);
        Theme::AddIcon(screenPicture.gameObject(), "PlayIcon", platform::ImageShape::PlayTriangle, Vector2(0.0f), 200.0f);

        platform::Text& title = ScreenTemplates::AddLabel(window, "titleText", Vector2(0.0f, 375.0f),
                                                          Vector2(800.0f, 100.0f), Theme::TextRole::Title);
        title.gameObject().AddComponent<LangText>(LangID::LABEL_LOCAL_VIDEO_TITLE);
        screen.m_layout.countdownText = &ScreenTemplates::AddLabel(window, "countdownText", Vector2(0.0f, -200.0f),
                                                                   Vector2(800.0f, 90.0f), Theme::TextRole::Label);
        platform::Text& note = ScreenTemplates::AddLabel(window, "noteText", Vector2(0.0f, -320.0f),
                                                         Vector2(800.0f, 70.0f), Theme::TextRole::Caption);
        note.gameObject().AddComponent<LangText>(LangID::LABEL_LOCAL_VIDEO_NOTE);

        platform::Text* closeLabel = nullptr;
        screen.m_layout.closeButton = &ScreenTemplates::AddButton(card, "CloseButton", Vector2(420.0f, 820.0f),
                                                                  Vector2(140.0f, 140.0f), closeLabel);
        if (closeLabel) closeLabel->SetText("X");  // the same in every language
        screen.m_layout.card = &card;
        // Inactive is the state Update compares with, so the first frame of a video activates the
        // card and refreshes its texts.
        card.SetActive(false);
    });
}

void LocalVideoCard::Awake() {
    // Wired here and not in the template, so the captured `this` is the instance that owns the
    // button.
    if (m_layout.closeButton) m_layout.closeButton->onClick().AddListener([this] { Close(); });
}

// The copy constructor takes the layout pointers over as they are, so a clone points into the
// object it was copied from until they are swapped here for their counterparts.
void LocalVideoCard::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_layout.card);
    map.RemapInPlace(m_layout.countdownText);
    map.RemapInPlace(m_layout.closeButton);
}

namespace {

platform::LocalRewardedVideo* NetworkVideo() {
    // The cast gives null when another ad client is in use, and such an ad shows no card.
    auto* local = dynamic_cast<platform::LocalAdNetworkClient*>(&platform::Services::adNetwork());
    return local && local->localRewardedVideo().playing() ? &local->localRewardedVideo() : nullptr;
}

platform::LocalAdService* ServiceShowing() {
    auto* local = dynamic_cast<platform::LocalAdService*>(&platform::Services::ads());
    return local && local->isShowing() ? local : nullptr;
}

}  // namespace

std::optional<double> LocalVideoCard::PlayingSecondsLeft() {
    if (platform::LocalRewardedVideo* video = NetworkVideo()) return video->secondsLeft();
    if (platform::LocalAdService* service = ServiceShowing()) return service->secondsLeft();
    return std::nullopt;
}

bool LocalVideoCard::shown() const { return m_layout.card && m_layout.card->activeSelf(); }

void LocalVideoCard::Update() {
    const std::optional<double> left = PlayingSecondsLeft();
    const bool playing = left.has_value();
    if (!m_layout.card) return;
    // The back key closes the card (the touch blocker under it keeps the screens' back key away).
    if (playing && m_layout.card->activeSelf() && platform::Input::GetKeyDown(platform::KeyCode::Escape)) {
        // An Escape on the very frame a video starts is passed over, because the card is still
        // inactive then.
        Close();
        // `left` was read before the close, so going on would take the video as still playing and
        // switch the card on again.
        return;
    }
    if (playing != m_layout.card->activeSelf()) {
        m_layout.card->SetActive(playing);
        // The language may have changed while the card was hidden.
        if (playing) LangText::RefreshAll(*m_layout.card);
        // -1 differs from any count of zero or more, so the next video writes its first number
        // even if it equals the last one shown.
        m_shownSeconds = -1;
    }
    // Rounding up makes 4.2 seconds left read 5, and 0 appears when no time is left.
    if (playing) ShowCountdown(static_cast<int>(std::ceil(*left)));
}

void LocalVideoCard::ShowCountdown(int seconds) {
    // Update calls this each frame; the lookup and formatting below run when the whole second
    // changes.
    if (seconds == m_shownSeconds || !m_layout.countdownText) return;
    m_shownSeconds = seconds;
    const IMainGameManager* game = IMainGameManager::Instance();
    // Without a game manager the card shows the bare number.
    const std::string format = game ? game->language().GetText(LangID::LABEL_LOCAL_VIDEO_COUNTDOWN) : std::string("{0}");
    m_layout.countdownText->SetText(platform::Format(format, seconds));
}

void LocalVideoCard::Close() {
    if (platform::LocalRewardedVideo* video = NetworkVideo())
        video->Close();
    else if (platform::LocalAdService* service = ServiceShowing())
        service->Close();
    // Hides the card now and doesn't wait for the next Update; this also holds when no video was
    // playing.
    if (m_layout.card) m_layout.card->SetActive(false);
    m_shownSeconds = -1;
}

}  // namespace pimo
