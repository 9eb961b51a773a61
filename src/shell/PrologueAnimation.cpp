/*
 * Builds the prologue screen as a tree of images and labels, then runs it until it hides. The
 * builder puts a timeline on the root whose events carry only names; Awake binds those names to
 * methods, so the strings must agree in both places. Show switches the tree on and restarts the
 * timeline, whose events change the story line. The event at the timeline's end, a tap and the
 * Escape key all lead to SkipAnimation, where m_hiddenCalled lets just the first of them hide the
 * screen. The moving scenery is built here but animated by PrologueScenery on the same root.
 */
#include "shell/PrologueAnimation.hpp"

#include <string>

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
#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "core/WorldPalette.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// Children are drawn in the order they are added, so the scenery comes first and the story line
// and skip hint end up over it. The two components are added last, once the objects they point to
// exist.
void PrologueAnimation::BuildTemplate(GameObject& root) {
    RectTransform& rect = RectTransform::Ensure(root);
    // With anchors at opposite corners and no extra size, the root follows its parent's size.
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    // The night sky covers the screen and takes the taps that end the prologue.
    auto& sky = root.AddComponent<platform::Image>();
    sky.SetColor(Theme::kNightTop);
    sky.SetGradientBottom(Theme::kNightBottom);

    // The story, one line at a time, then the end of the timeline skips on.
    auto timeline = std::make_shared<platform::Timeline>("Prologue", kDuration);
    // Start times in seconds. Each line stays until the next event: the first for 1.3 s, the
    // second for 1.2 s, and the third for the 1.2 s left before kDuration.
    const double panels[] = {0.3, 1.6, 2.8};
    // Counts from 1 because the number is also the event's argument and the end of the text key:
    // panel 2 fires at panels[1] = 1.6 s with "2", which ShowPanel turns into
    // "LABEL_PROLOGUE_STORY_2".
    for (int panel = 1; panel <= 3; ++panel)
        timeline->AddEvent(panels[panel - 1], "ShowPanel", std::to_string(panel));
    timeline->AddEvent(kDuration, "SkipAnimation");
    auto& sequence = root.AddComponent<platform::SequencePlayer>(timeline);

    PrologueScenery::Parts scenery = BuildScenery(root);

    GameObject& story = root.AddChild("Story");
    ScreenTemplates::Place(story, Vector2(0.0f, 120.0f), Vector2(900.0f, 260.0f));
    auto& storyText = story.AddComponent<platform::Text>();
    // Only the style is set here; the words arrive with the first ShowPanel event, 0.3 s into the
    // timeline.
    Theme::StyleText(storyText, Theme::TextRole::Heading, Theme::kOnColour);
    storyText.SetShadow(Theme::kTextShade, Vector2(0.0f, -4.0f));

    // The skip hint in the top-right corner says what skips it.
    GameObject& skip = root.AddChild("SkipIcon");
    RectTransform& skipRect = RectTransform::Ensure(skip);
    // Anchors and pivot all sit at the top-right corner, so the offset below is measured corner to
    // corner: the badge covers 40 to 420 units from the right edge and 60 to 156 from the top.
    skipRect.SetAnchors(Vector2(1.0f), Vector2(1.0f));
    skipRect.SetPivot(Vector2(1.0f));
    skipRect.SetSizeDelta(Vector2(380.0f, 96.0f));
    skipRect.SetAnchoredPosition(Vector2(-40.0f, -60.0f));
    auto& badge = skip.AddComponent<platform::Image>();
    badge.SetColor(Theme::kBadge);
    // Half of the 96 unit height, which makes both ends of the badge full half circles.
    badge.SetCornerRadius(48.0f);
    // The badge is a hint and not a button: Update reads the tap wherever it lands on the screen.
    badge.SetRaycastTarget(false);
    Theme::AddIcon(skip, "Arrow", platform::ImageShape::PlayTriangle, Vector2(140.0f, 0.0f), 44.0f);
    GameObject& skipLabel = skip.AddChild("Text");
    ScreenTemplates::Place(skipLabel, Vector2(-30.0f, 0.0f), Vector2(280.0f, 72.0f));
    auto& skipText = skipLabel.AddComponent<platform::Text>();
    // Fallback wording; Show replaces it with the translated text when a UI manager is set.
    skipText.SetText("Tap to skip");
    Theme::StyleText(skipText, Theme::TextRole::Label, Theme::kOnColour);
    // Stays off until Show. Update ignores taps while this object is inactive, so it also decides
    // when the prologue can be skipped by hand.
    skip.SetActive(false);

    root.AddComponent<PrologueScenery>().SetParts(scenery);
    auto& prologue = root.AddComponent<PrologueAnimation>();
    // These pointers lead into the template's own tree; RemapReferences turns them to the matching
    // objects in a copy.
    prologue.SetParts(&skip, &sequence);
    prologue.m_story = &storyText;
    prologue.m_skipText = &skipText;
}

// Returns just the parts that PrologueScenery moves or fades. The moon, hills and house stay where
// they are placed here.
PrologueScenery::Parts PrologueAnimation::BuildScenery(GameObject& root) {
    PrologueScenery::Parts parts;
    // Makes an ellipse that lets touches through. Callers that need another shape, such as the
    // window and the scarf, change it on the returned image.
    auto image = [](GameObject& parent, const char* name, const Vector2& position, const Vector2& size,
                    const platform::Color& color) -> platform::Image& {
        GameObject& object = parent.AddChild(name);
        ScreenTemplates::Place(object, position, size);
        auto& picture = object.AddComponent<platform::Image>();
        picture.SetColor(color);
        picture.SetShape(platform::ImageShape::Ellipse);
        picture.SetRaycastTarget(false);
        return picture;
    };
    // Stars, scattered over the upper sky.
    const Vector2 stars[PrologueScenery::kStars] = {{-420, 820}, {-250, 700}, {-60, 860}, {140, 760},
                                                    {330, 880}, {460, 700}, {-470, 560}, {-180, 520},
                                                    {420, 480}, {250, 600}, {-350, 300}, {480, 260}};
    for (int i = 0; i < PrologueScenery::kStars; ++i) {
        // Sizes repeat in threes, 26, 36 and 46 units: star 4 has 4 % 3 = 1 and so gets 36.
        platform::Image& star = Theme::AddIcon(root, "Star", platform::ImageShape::Star,
                                               stars[i], 26.0f + 10.0f * static_cast<float>(i % 3));
        star.SetColor(platform::Color::FromBytes(255, 240, 180));
        parts.stars[static_cast<std::size_t>(i)] = &star;
    }
    platform::Image& moon = image(root, "Moon", Vector2(300.0f, 640.0f), Vector2(230.0f),
                                  platform::Color::FromBytes(255, 244, 200));
    // With no offset, the pale, partly clear shadow reads as a glow around the moon.
    moon.SetShadow(platform::Color::FromBytes(255, 240, 180, 90), Vector2(0.0f), 70.0f);
    for (int i = 0; i < PrologueScenery::kClouds; ++i) {
        const float heights[PrologueScenery::kClouds] = {760.0f, 260.0f, -40.0f};
        // Widths shrink from 300 to 260 to 220. The x of 0 is only a start value, since
        // PrologueScenery::Pose sets x from the time; the height given here is the one it keeps.
        platform::Image& cloud = image(root, "Cloud", Vector2(0.0f, heights[i]),
                                       Vector2(300.0f - 40.0f * static_cast<float>(i), 90.0f),
                                       platform::Color::FromBytes(220, 214, 255, 150));
        parts.clouds[static_cast<std::size_t>(i)] = cloud.rectTransform();
    }

    // The hills, the house on them with its lit window, then the hero in front.
    image(root, "FarHill", Vector2(-380.0f, -820.0f), Vector2(1500.0f, 760.0f), platform::Color::FromBytes(70, 66, 150));
    image(root, "NearHill", Vector2(420.0f, -900.0f), Vector2(1700.0f, 820.0f), platform::Color::FromBytes(46, 48, 118));
    GameObject& house = root.AddChild("House");
    ScreenTemplates::Place(house, Vector2(330.0f, -360.0f), Vector2(240.0f, 190.0f));
    house.AddComponent<platform::Image>().SetColor(platform::Color::FromBytes(36, 36, 92));
    platform::Image& roof = Theme::AddIcon(house, "Roof", platform::ImageShape::PlayTriangle,
                                           Vector2(0.0f, 150.0f), 300.0f);
    roof.SetColor(platform::Color::FromBytes(36, 36, 92));
    // The play triangle points right; a quarter turn makes it point up as a roof.
    roof.transform().SetLocalEulerAngles(platform::Vector3(0.0f, 0.0f, 90.0f));
    image(house, "Window", Vector2(-50.0f, 10.0f), Vector2(60.0f, 60.0f), Theme::kStar).SetShape(
        platform::ImageShape::Rectangle);

    GameObject& hero = root.AddChild("Hero");
    // The same point as kRunFrom and kRunHeight in PrologueScenery.cpp. Pose overwrites this
    // position, so moving the hero's start means changing the constants there.
    RectTransform& heroRect = ScreenTemplates::Place(hero, Vector2(-640.0f, -430.0f), Vector2(150.0f, 200.0f));
    image(hero, "Body", Vector2(0.0f, -30.0f), Vector2(120.0f, 130.0f), WorldPalette::kHeroBody);
    image(hero, "Belly", Vector2(0.0f, -40.0f), Vector2(70.0f, 80.0f), WorldPalette::kHeroBelly);
    image(hero, "Head", Vector2(0.0f, 60.0f), Vector2(130.0f, 120.0f), WorldPalette::kHeroBody);
    image(hero, "Scarf", Vector2(-10.0f, 18.0f), Vector2(110.0f, 26.0f), WorldPalette::kHeroScarf)
        .SetShape(platform::ImageShape::Rectangle);
    // Eyes and pupils are shifted to the right, the way he runs: the eyes sit at x = -16 and 40,
    // the pupils 6 units further at -10 and 46. Ears and shoes stay symmetric. The pupil is added
    // after its eye so that it lies on top.
    for (const float side : {-1.0f, 1.0f}) {
        image(hero, "Eye", Vector2(28.0f * side + 12.0f, 66.0f), Vector2(34.0f, 44.0f), WorldPalette::kHeroEyeWhite);
        image(hero, "Pupil", Vector2(28.0f * side + 18.0f, 62.0f), Vector2(18.0f, 24.0f), WorldPalette::kHeroPupil);
        image(hero, "Ear", Vector2(44.0f * side, 120.0f), Vector2(36.0f, 44.0f), WorldPalette::kHeroBody);
        image(hero, "Shoe", Vector2(30.0f * side, -100.0f), Vector2(56.0f, 34.0f), WorldPalette::kHeroShoes);
    }
    parts.hero = &heroRect;

    GameObject& title = root.AddChild("Title");
    // Matches kTitleRest in PrologueScenery.cpp, where Pose brings the title to rest.
    parts.title = &ScreenTemplates::Place(title, Vector2(0.0f, 470.0f), Vector2(900.0f, 260.0f));
    auto& titleText = title.AddComponent<platform::Text>();
    titleText.SetText("PIMO");
    Theme::StyleText(titleText, Theme::TextRole::Title, Theme::kPrimaryTop);
    // Size and shadow follow StyleText so that these values stand, whatever the role sets.
    titleText.SetFontSize(220.0f);
    titleText.SetShadow(platform::Color::FromBytes(120, 40, 20, 200), Vector2(0.0f, -10.0f));
    return parts;
}

void PrologueAnimation::SetParts(GameObject* skipIcon, platform::SequencePlayer* sequence) {
    m_skipIcon = skipIcon;
    m_sequence = sequence;
}

// Each pointer into the screen's tree needs its line here; one left out would keep leading to the
// template's object instead of the copy's.
void PrologueAnimation::RemapReferences(const platform::CloneMap& map) {
    m_skipIcon = map.Remap(m_skipIcon.get());
    m_sequence = map.Remap(m_sequence.get());
    m_story = map.Remap(m_story.get());
    m_skipText = map.Remap(m_skipText.get());
}

void PrologueAnimation::Awake() {
    // The names are those of the timeline events added in BuildTemplate; renaming one side alone
    // breaks the link.
    RegisterMethod("SkipAnimation", [this] { SkipAnimation(); });
    // The panels are drawn by the layout; the story text only follows them.
    RegisterMethod("ShowPanel", [this](const std::string& panel) { ShowPanel(panel); });
}

void PrologueAnimation::ShowPanel(const std::string& panel) {
    if (platform::Text* story = m_story.get()) story->SetText(Text("LABEL_PROLOGUE_STORY_" + panel));
}

// Gives an empty string without a UI manager, in which case ShowPanel blanks the story line.
std::string PrologueAnimation::Text(const std::string& key) const {
    return m_uiManager ? m_uiManager->GetLanguage().GetText(key) : std::string();
}

// The object is switched on first, which resets the scenery's clock through OnEnable if it was
// off. The timeline starts after that, so picture and story run from the same moment.
void PrologueAnimation::Show() {
    gameObject().SetActive(true);
    if (platform::Text* skip = m_skipText.get(); skip && m_uiManager)
        skip->SetText(Text(std::string(LangID::LABEL_PROLOGUE_SKIP)));
    if (GameObject* skip = m_skipIcon.get()) skip->SetActive(true);
    if (platform::SequencePlayer* sequence = m_sequence.get()) {
        // Stopped before playing, so a run still in progress is not simply carried on.
        sequence->Stop();
        sequence->Play();
    }
}

void PrologueAnimation::Hide() { gameObject().SetActive(false); }

void PrologueAnimation::SkipAnimation() {
    // The end event can arrive after a tap has already hidden the screen. The flag is set before
    // Hide, so a call made from within Hide would return here too.
    if (m_hiddenCalled) return;
    m_hiddenCalled = true;
    Hide();
}

void PrologueAnimation::Update() {
    // The weak pointer gives null once the hint is gone; input is then ignored and the timeline's
    // own end event still closes the prologue.
    const GameObject* skip = m_skipIcon.get();
    if (!skip || !skip->activeSelf() || m_hiddenCalled) return;
    if (platform::Input::GetMouseButtonUp(0) || platform::Input::GetKeyDown(platform::KeyCode::Escape)) SkipAnimation();
}

}  // namespace pimo
