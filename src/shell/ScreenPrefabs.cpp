/*
 * Fills the prefab registry with the shell's screens, overlays and popups. Each entry pairs a
 * resource path with a function that builds the object tree on the root it is given, so a template
 * here is code and not a stored asset. InstantiateScreen later loads a screen by the same path and
 * looks for the screen type on its root, which is why each builder must add that component. The
 * small templates at the top cover the common shapes; screens with special needs register their
 * own function.
 */
#include "shell/ScreenPrefabs.hpp"

#include <string>
#include <string_view>

#include "core/EffectLooks.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/Color.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "shell/BlockerScreenUI.hpp"
#include "shell/LocalVideoCard.hpp"
#include "shell/FadeScreenUI.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/minimal/ConnectionTimeOutUI.hpp"
#include "shell/minimal/LoadingScreen.hpp"
#include "shell/PopupNeedMoreCoin.hpp"
#include "shell/PopupNeedMoreDiamond.hpp"
#include "shell/PopUpShop.hpp"
#include "shell/SettingsUI.hpp"
#include "shell/PlaceholderScreen.hpp"
#include "shell/PopUpUpdateAssetBundle.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupQuit.hpp"
#include "shell/minimal/ScreenStandIn.hpp"
#include "shell/PopupSuccess.hpp"
#include "shell/PrologueAnimation.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/TutorialDialogueScreen.hpp"
#include "shell/TutorialUITitle.hpp"
#include "shell/UI3DManager.hpp"
#include "shell/UIManager.hpp"
#include "shell/UIParticleCamera.hpp"
#include "shell/UIParticleSystem.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Prefabs;
using platform::Vector2;

namespace {

// Adds the same prefix as InstantiateScreen, so a screen requested by its short path finds the
// entry made here.
std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

// For screens that BuildScreen can make from their type alone. The path is used up during
// registration and is not kept by the builder.
template <class Screen>
void Screen2D(std::string_view path) {
    Prefabs::Register(UIPath(path), [](GameObject& root) { ScreenTemplates::BuildScreen<Screen>(root); });
}

// A screen still to come: its title, a line saying so, and a back button.
template <class Screen>
void Placeholder(std::string_view path, std::string_view titleKey) {
    // The builder keeps titleKey as a view, not a copy, so the text behind it must outlive the
    // registration. The calls below pass LangID constants.
    Prefabs::Register(UIPath(path), [titleKey](GameObject& root) { PlaceholderScreen::Build<Screen>(root, titleKey); });
}

// P is the popup class that ends up on the root. The collectAll choice is fixed at registration
// and handed on each time the template is built.
template <class P>
void PopupScreen(std::string_view path, bool collectAll = false) {
    Prefabs::Register(UIPath(path), [collectAll](GameObject& root) { ScreenTemplates::BuildPopup<P>(root, collectAll); });
}

// The two roots use their full paths from Paths, without the screen prefix.
void RegisterRoots() {
    Prefabs::Register(std::string(Paths::MainUIPrefab), [](GameObject& root) {
        ScreenTemplates::Stretch(root);
        root.AddComponent<platform::Canvas>();
        auto& scaler = root.AddComponent<platform::CanvasScaler>();
        scaler.SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // The layout is written for 1080 by 1920 units: on a 2160 by 3840 screen each unit covers
        // two pixels. The match of 0.5 weighs width and height equally when the proportions
        // differ.
        scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));
        scaler.SetMatchWidthOrHeight(0.5f);
        root.AddComponent<platform::CanvasGroup>();
        // Added last, when the canvas, scaler and group are already on the object.
        root.AddComponent<UIManager>();
    });
    // This root gets neither a canvas nor a stretched rectangle, as it serves the 3D screens.
    Prefabs::Register(std::string(Paths::MainUI3DPrefab), [](GameObject& root) { root.AddComponent<UI3DManager>(); });
}

// These layers lie over other screens, so each one's handling of touches matters: the fade and the
// effect picture let them through, while the blocker takes them.
void RegisterOverlays() {
    LocalVideoCard::RegisterTemplate();
    Prefabs::Register(UIPath(Paths::UI_FADE_SCREEN), [](GameObject& root) {
        ScreenTemplates::Stretch(root);
        auto& image = root.AddComponent<platform::Image>();
        // Starts fully clear, so the layer is invisible until a fade drives its alpha.
        image.SetColor(Color::White.WithAlpha(0.0f));
        image.SetRaycastTarget(false);  // a fade never swallows touches
        auto& fade = root.AddComponent<FadeScreenUI>();
        fade.SetFadeImage(&image);
        fade.SetFadeColor(Color::White);
        // Opaque at the start of a fade, clear at its end.
        fade.SetFadeCurve(platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    });
    // The image's raycast target is left on here, unlike in the fade above; turning it off would
    // stop the screen from blocking.
    Prefabs::Register(UIPath(Paths::UI_BLOCKER_SCREEN), [](GameObject& root) {
        ScreenTemplates::Stretch(root);
        // Transparent, but a touch target above everything it covers.
        root.AddComponent<platform::Image>().SetColor(Color::Clear);
        root.AddComponent<BlockerScreenUI>();
    });
    Prefabs::Register(UIPath(Paths::UI_PARTICLE), [](GameObject& root) {
        auto& screen = ScreenTemplates::BuildScreen<UIParticleSystem>(root);
        GameObject& picture = root.AddChild("EffectImage");
        auto& rect = ScreenTemplates::Place(picture, Vector2(0.0f),
                                            Vector2(UIParticleSystem::kParticleSize, UIParticleSystem::kParticleSize));
        // The particle camera's picture, shown once an effect plays.
        auto& image = picture.AddComponent<platform::RawImage>();
        // Effects play over buttons, which must stay usable underneath.
        image.SetRaycastTarget(false);
        image.SetEnabled(false);
        // The screen receives the picture's rectangle, not the image itself.
        screen.SetEffectImage(&rect);
    });
    Prefabs::Register("Prefab/UI/UIParticleCamera", [](GameObject& root) {
        // Far below the world, so no other camera sees its effects; a square,
        // clear picture, so only the particles show over the screen.
        root.transform().SetLocalPosition(platform::Vector3(0.0f, -1000.0f, 0.0f));
        auto& camera = root.AddComponent<platform::Camera>();
        camera.SetClearFlags(platform::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(Color::Clear);
        // The format needs an alpha channel: without one the clear background would turn opaque
        // and the square would cover the screen. No depth buffer is asked for.
        auto picture = platform::RenderTexture::Create(UIParticleCamera::kPictureSize, UIParticleCamera::kPictureSize, 0,
                                                       platform::RenderTextureFormat::ARGB32);
        picture->Create();
        // The pointer is moved into the camera, so picture must not be used after this line.
        camera.SetTargetTexture(std::move(picture));
        auto& holder = root.AddComponent<UIParticleCamera>();
        // The child's name comes from the same row as its id. A new effect needs a row here, and
        // falls to the gold sparkle unless the choices below are extended.
        const std::pair<UIPID, const char*> effects[] = {
            {UIPID::Bubble, "Bubble"}, {UIPID::Star, "Star"}, {UIPID::MagicBuff, "MagicBuff"}, {UIPID::LargeStar, "LargeStar"}};
        for (const auto& [id, name] : effects) {
            GameObject& object = root.AddChild(name);
            // Ten units along z from the camera, which sits at the root's origin.
            object.transform().SetLocalPosition(platform::Vector3(0.0f, 0.0f, 10.0f));
            auto& ps = object.AddComponent<platform::ParticleSystem>();
            // With looping, play on awake and the steady rate all off, nothing appears until the
            // effect is played, and the particles then come from the burst set below.
            ps.main().loop = false;
            ps.main().playOnAwake = false;
            ps.main().duration = 1.0f;
            ps.main().startLifetime = 1.0f;
            ps.emission().rateOverTime = 0.0f;
            // Stars for rewards, a glow of bubbles, a purple magic burst.
            const EffectLook look = id == UIPID::Bubble ? EffectLook::Glow : EffectLook::Sparkle;
            // Star and LargeStar both fall through to gold; they differ in the size of their
            // burst.
            const Color tint = id == UIPID::Bubble      ? Color::FromBytes(160, 220, 255)
                               : id == UIPID::MagicBuff ? Color::FromBytes(200, 130, 255)
                                                        : EffectLooks::kGold;
            EffectLooks::Give(ps, look, tint);
            // Set after Give, so these values stand over whatever the look brings. The lifetime
            // range below likewise replaces the 1 s set earlier.
            ps.look().startSize = platform::MinMaxCurve(0.8f, 1.6f);
            ps.look().startSpeed = platform::MinMaxCurve(4.0f, 8.0f);
            ps.look().gravity = 3.0f;
            ps.main().startLifetime = platform::MinMaxCurve(0.6f, 1.0f);
            // 40 particles for LargeStar and 20 for the others.
            EffectLooks::SetBurst(ps, id == UIPID::LargeStar ? 40 : 20);
            // Keeps the address of a component on the child just made, paired with its id; it is
            // valid as long as that child lives.
            holder.particles().push_back({id, &ps});
        }
    });
}

void RegisterStartUpScreens() {
    Prefabs::Register(UIPath(Paths::UI_PROLOGUE_ANIMATION), PrologueAnimation::BuildTemplate);
    Prefabs::Register(UIPath(Paths::UI_LOADING_SCREEN), LoadingScreen::BuildTemplate);
    // kTemplatePath is used as it stands, without the UIPath prefix.
    Prefabs::Register(std::string(PopUpUpdateAssetBundle::kTemplatePath), PopUpUpdateAssetBundle::BuildTemplate);
    // The version popups ask while the start-up's overlays still cover the screens.
    for (std::string_view path : {Paths::UI_POPUP_VERSION_UPDATE, Paths::UI_POPUP_VERSION_UPDATE_SECOND})
        Prefabs::Register(UIPath(path), [](GameObject& root) {
            ScreenTemplates::BuildPopup<Popup>(root);
            // A canvas of its own with overridden sorting lifts the popup out of its parent's
            // drawing order. It shares the sorting order of PopUpUpdateAssetBundle, so changing
            // that constant moves these popups as well.
            auto& layer = root.AddComponent<platform::Canvas>();
            layer.SetOverrideSorting(true);
            layer.SetSortingOrder(PopUpUpdateAssetBundle::kSortingOrder);
        });
    Screen2D<ConnectionTimeOutUI>(Paths::UI_CONNECTION_TIMEOUT);
    // The only popup registered with collectAll on.
    PopupScreen<Popup>(Paths::UI_POPUP_GENERIC, true);
    PopupScreen<Popup>(Paths::UI_POPUP_SOCIAL_WARNING);
}

void RegisterMenuScreens() {
    Prefabs::Register(UIPath(Paths::UI_MAIN_MENU), MainMenuUI::BuildTemplate);
    // "TutorialUI" is the run's (TutorialPrefabs).
    Prefabs::Register(UIPath(Paths::UI_TUTORIAL_TITLE), TutorialUITitle::BuildTemplate);
    // Registered as a bare screen, without the title and back button that Placeholder gives.
    // Several paths share ScreenStandIn, so the path and not the type tells these screens apart.
    Screen2D<ScreenStandIn>(Paths::UI_FRIENDSHIP_3D);
    Placeholder<ScreenStandIn>(Paths::UI_FRIENDSHIP, LangID::LABEL_FRIENDSHIP);
    // "SuperCarUI" and "SuperCarUI3D" are the economy's (EconomyScreens).
    Prefabs::Register(UIPath(Paths::UI_SETTINGS), SettingsUI::BuildTemplate);
    Placeholder<ScreenStandIn>(Paths::UI_LEADERBOARD, LangID::LABEL_LEADERBOARD);
    Placeholder<ScreenStandIn>(Paths::UI_LEADERBOARD_REWARD, LangID::LABEL_LEADERBOARD_REWARD_TITLE);
    Placeholder<ScreenStandIn>(Paths::UI_MISSIONS, LangID::LABEL_MISSIONS);
    Placeholder<ScreenStandIn>(Paths::UI_EVENT_MISSION, LangID::LABEL_EVENT_MISSION_TITLE);
    Prefabs::Register(UIPath(Paths::UI_TUTORIAL_DIALOGUE_SCREEN), TutorialDialogueScreen::BuildTemplate);
    Screen2D<ScreenStandIn>(Paths::UI_QUEUED_NOTIFICATIONS);
}

// Popups that need no behaviour of their own share the Popup class and differ by path; those with
// their own handling name a subclass.
void RegisterPopups() {
    PopupScreen<Popup>(Paths::UI_POPUP_NO_INTERNET_SERVER);
    PopupScreen<Popup>(Paths::UI_POPUP_CHECK_VERSION);
    PopupScreen<Popup>(Paths::UI_POPUP_CONFIRM_BUYING);
    PopupScreen<Popup>(Paths::UI_POPUP_MAINTENANCE);
    PopupScreen<PopupNeedMoreDiamond>(Paths::UI_POPUP_NEED_MORE_DIAMOND);
    PopupScreen<PopupNeedMoreCoin>(Paths::UI_POPUP_NEED_MORE_COIN);
    PopupScreen<PopupQuit>(Paths::UI_POPUP_QUIT);
    PopupScreen<Popup>(Paths::UI_POPUP_REPORT_BUG);
    PopupScreen<Popup>(Paths::UI_POPUP_STORAGE_FULL);
    Prefabs::Register(UIPath(Paths::UI_POPUP_SUCCESS), [](GameObject& root) {
        auto& popup = ScreenTemplates::BuildPopup<PopupSuccess>(root);
        // Its message goes into its own label, not through the base one.
        Popup::Layout layout = popup.layout();
        // layout is a copy, and the label must be taken from it before the next line clears the
        // field.
        popup.SetMessageLabel(layout.messageText);
        layout.messageText = nullptr;
        // Hands the changed copy back; without this the base popup would still hold the label that
        // PopupSuccess now fills itself.
        popup.SetLayout(layout);
    });
    PopupScreen<PopUpShop>(Paths::UI_POPUP_SHOP);
    PopupScreen<Popup>(Paths::UI_POPUP_ADS_NOT_AVAILABLE);
    PopupScreen<Popup>(Paths::UI_POPUP_GENERIC_SECOND);
    // A plain popup until the account registers its choice popup over it.
    PopupScreen<Popup>(Paths::UI_POPUP_SIGN_IN_LOAD_DATA);
    PopupScreen<Popup>(Paths::UI_POPUP_SIGN_IN_CONFIRMATION);
    PopupScreen<Popup>(Paths::UI_POPUP_DEVICE_FORCE_LOGOUT);
}

}  // namespace

// Call this before any code that registers its own template over one of these paths, as happens
// for the sign-in data popup; run afterwards, it would put the plain popup back.
void RegisterScreenPrefabs() {
    RegisterRoots();
    RegisterOverlays();
    RegisterStartUpScreens();
    RegisterMenuScreens();
    RegisterPopups();
}

}  // namespace pimo
