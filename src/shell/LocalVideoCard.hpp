#pragma once
// A video of the local stand-in ads (the ad network's rewarded video or the
// engine's own ad service; offline and desktop play), drawn while it plays as
// a full-screen card in the game's look: its
// title, the count-down to the reward and a close button ("CloseButton";
// closing before the end forgoes the reward, as skipping a video does). The
// object stays active and shows its card only while a local video plays; the
// back key closes it too.
#include <optional>
#include <string_view>

#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class LocalVideoCard final : public platform::Component {
public:
    PIMO_COMPONENT(LocalVideoCard)

    static constexpr std::string_view kPrefab = "Prefab/UI/LocalVideoCard";
    // Above every screen, popup and the touch blocker shown over a video.
    static constexpr int kSortingOrder = 150;

    struct Layout {
        platform::GameObject* card = nullptr;
        platform::Text* countdownText = nullptr;
        platform::Button* closeButton = nullptr;
    };

    LocalVideoCard() = default;
    LocalVideoCard(const LocalVideoCard& other) : Component(other), m_layout(other.m_layout) {}

    static void RegisterTemplate();

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // The card is up (a local video plays).
    bool shown() const;
    // Closes the video early (no reward) and hides the card.
    void Close();
    const Layout& layout() const { return m_layout; }

    // Seconds left of the local video being shown; nullopt when none is.
    static std::optional<double> PlayingSecondsLeft();

private:
    void ShowCountdown(int seconds);

    Layout m_layout;
    int m_shownSeconds = -1;  // the count-down on the card; -1 when hidden
};

}  // namespace pimo
