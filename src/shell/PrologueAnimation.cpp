#include "shell/PrologueAnimation.hpp"

#include <memory>

#include "platform/animation/SequencePlayer.hpp"
#include "platform/animation/Timeline.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

void PrologueAnimation::BuildTemplate(GameObject& root) {
    RectTransform& rect = RectTransform::Ensure(root);
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    // The picture covers the screen and takes the taps that end the prologue.
    root.AddComponent<platform::Image>().SetColor(platform::Color::FromBytes(12, 18, 40));

    // The story, one panel a second, then the end of the timeline skips on.
    auto timeline = std::make_shared<platform::Timeline>("Prologue", kDuration);
    for (int panel = 1; panel <= 3; ++panel) timeline->AddEvent(panel * 1.0, "ShowPanel", std::to_string(panel));
    timeline->AddEvent(kDuration, "SkipAnimation");
    auto& sequence = root.AddComponent<platform::SequencePlayer>(timeline);

    GameObject& story = root.AddChild("Story");
    RectTransform& storyRect = RectTransform::Ensure(story);
    storyRect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    storyRect.SetSizeDelta(Vector2(900.0f, 400.0f));
    auto& storyText = story.AddComponent<platform::Text>();
    storyText.SetFontSize(56.0f);
    storyText.SetColor(platform::Color::White);
    storyText.SetRaycastTarget(false);

    GameObject& skip = root.AddChild("SkipIcon");
    RectTransform& skipRect = RectTransform::Ensure(skip);
    skipRect.SetAnchors(Vector2(1.0f), Vector2(1.0f));
    skipRect.SetPivot(Vector2(1.0f));
    skipRect.SetSizeDelta(Vector2(220.0f, 90.0f));
    skipRect.SetAnchoredPosition(Vector2(-40.0f, -40.0f));
    auto& skipText = skip.AddComponent<platform::Text>();
    skipText.SetText(">>");
    skipText.SetFontSize(48.0f);
    skipText.SetColor(platform::Color::White);
    skipText.SetRaycastTarget(false);
    skip.SetActive(false);

    root.AddComponent<PrologueAnimation>().SetParts(&skip, &sequence);
}

void PrologueAnimation::SetParts(GameObject* skipIcon, platform::SequencePlayer* sequence) {
    m_skipIcon = skipIcon;
    m_sequence = sequence;
}

void PrologueAnimation::RemapReferences(const platform::CloneMap& map) {
    m_skipIcon = map.Remap(m_skipIcon.get());
    m_sequence = map.Remap(m_sequence.get());
}

void PrologueAnimation::Awake() {
    RegisterMethod("SkipAnimation", [this] { SkipAnimation(); });
    // The panels are drawn by the layout; the story text only follows them.
    RegisterMethod("ShowPanel", [this](const std::string& panel) {
        if (platform::Transform* story = transform().Find("Story"))
            if (auto* text = story->gameObject().GetComponent<platform::Text>()) text->SetText(panel);
    });
}

void PrologueAnimation::Show() {
    gameObject().SetActive(true);
    if (GameObject* skip = m_skipIcon.get()) skip->SetActive(true);
    if (platform::SequencePlayer* sequence = m_sequence.get()) {
        sequence->Stop();
        sequence->Play();
    }
}

void PrologueAnimation::Hide() { gameObject().SetActive(false); }

void PrologueAnimation::SkipAnimation() {
    if (m_hiddenCalled) return;
    m_hiddenCalled = true;
    Hide();
}

void PrologueAnimation::Update() {
    const GameObject* skip = m_skipIcon.get();
    if (!skip || !skip->activeSelf() || m_hiddenCalled) return;
    if (platform::Input::GetMouseButtonUp(0) || platform::Input::GetKeyDown(platform::KeyCode::Escape)) SkipAnimation();
}

}  // namespace pimo
