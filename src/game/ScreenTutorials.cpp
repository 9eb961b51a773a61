#include "game/ScreenTutorials.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "economy/CharacterTutorial.hpp"
#include "economy/ShopTutorial.hpp"
#include "gacha/GachaponTutorial.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "run/PowerUpTutorial.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"
#include "social/FriendshipTutorial.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr float kLayoutHeight = 1920.0f;  // the screens' reference layout is 1080 x 1920

// The message at the bottom of the screen, over a dimmer on the whole screen.
TutorialSetting Message(std::string_view key, TutorialExpression face) {
    TutorialSetting step;
    step.dialogueText = std::string(key);
    step.dialogueExpression = face;
    step.dialoguePanelBottomLeftAnchor = Vector2(0.5f, 0.0f);
    step.dialoguePanelTopRightAnchor = Vector2(0.5f, 0.0f);
    step.dialoguePanelPivot = Vector2(0.5f, 0.0f);
    step.dialoguePanelSize = Vector2(960.0f, 300.0f);
    step.dialoguePanelPosition = Vector2(0.0f, 140.0f);
    return step;
}

// The message at the top, with no dimmer: the screen below stays in reach.
TutorialSetting TopMessage(std::string_view key, TutorialExpression face) {
    TutorialSetting step = Message(key, face);
    step.dialoguePanelBottomLeftAnchor = step.dialoguePanelTopRightAnchor = step.dialoguePanelPivot = Vector2(0.5f, 1.0f);
    step.dialoguePanelPosition = Vector2(0.0f, -220.0f);
    step.dimmerBottomLeftOffset = Vector2(0.0f, kLayoutHeight);
    return step;
}

// The message at a height of the screen's middle (layout units from its centre).
TutorialSetting MessageAt(std::string_view key, TutorialExpression face, float y) {
    TutorialSetting step = Message(key, face);
    step.dialoguePanelBottomLeftAnchor = step.dialoguePanelTopRightAnchor = step.dialoguePanelPivot = Vector2(0.5f);
    step.dialoguePanelPosition = Vector2(0.0f, y);
    return step;
}

// The first object at or below `root` with this name.
GameObject* FindNamed(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.transform().childCount(); ++i)
        if (GameObject* found = FindNamed(root.transform().GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

template <class T>
T* FindWidget(GameObject& root, std::string_view name) {
    GameObject* object = FindNamed(root, name);
    return object ? object->GetComponent<T>() : nullptr;
}

GameObject* ScreenObject(IUIManager& ui, std::string_view path) {
    GameObject* object = IChangeUI::ObjectOf(ui.FindUI(path));
    if (!object) PimoDebugger::PrintWarning("No screen " + std::string(path) + " for its tutorial");
    return object;
}

template <class T>
T* AttachTo(IUIManager& ui, std::string_view path, std::vector<TutorialSetting> steps) {
    GameObject* screen = ScreenObject(ui, path);
    if (!screen || screen->GetComponent<T>()) return nullptr;
    T& tutorial = screen->AddComponent<T>();
    tutorial.tutorialSettings = std::move(steps);
    return &tutorial;
}

void AttachFriendship(IUIManager& ui) {
    GameObject* screen = ScreenObject(ui, Paths::UI_FRIENDSHIP);
    if (!screen || screen->GetComponent<FriendshipTutorial>()) return;
    auto* list = FindWidget<platform::ScrollRect>(*screen, "friendshipScrollRect");
    auto* craft = FindWidget<platform::Button>(*screen, "friendshipCraftButton");
    auto* confirm = FindWidget<platform::Button>(*screen, "friendshipConfirmCraftButton");
    auto* lulo = FindWidget<platform::Button>(*screen, "friendshipLuloButton");
    // Its steps wait on these widgets; without them it would never end.
    if (!list || !craft || !confirm || !lulo) {
        PimoDebugger::Print("The friendship screen has no tutorial widgets: no friendship tutorial");
        return;
    }
    // The messages lie over the friend's picture, clear of the title, the back button, the list and
    // the level-up button; over the confirmation window they go below it.
    constexpr float kOverPicture = 290.0f;
    constexpr float kBelowConfirmation = -775.0f;
    TutorialSetting scroll = MessageAt(LangID::LABEL_TUTORIAL_FRIENDSHIP_SCROLL, TutorialExpression::Smile, kOverPicture);
    scroll.dimmerBottomLeftOffset = Vector2(0.0f, kLayoutHeight);  // the list stays in reach
    scroll.showGuideHand = true;
    scroll.guideHandInstruction = std::string(LangID::LABEL_GENERAL_SWIPE);
    scroll.guideHandSize = Vector2(160.0f);
    // On the list, above the friends' names, with room for the hand's tap to grow.
    scroll.guideHandPosition = Vector2(0.0f, -645.0f);
    scroll.guideHandDirection = Vector2(-1.0f, 0.0f);
    TutorialSetting pick = scroll;
    pick.dialogueText = std::string(LangID::LABEL_TUTORIAL_FRIENDSHIP_PICK);
    pick.dialogueExpression = TutorialExpression::Laugh;
    pick.showGuideHand = false;
    TutorialSetting level = MessageAt(LangID::LABEL_TUTORIAL_FRIENDSHIP_CRAFT, TutorialExpression::Grin, kOverPicture);
    TutorialSetting confirmStep =
        MessageAt(LangID::LABEL_TUTORIAL_FRIENDSHIP_CONFIRM, TutorialExpression::Smug, kBelowConfirmation);
    auto& tutorial = screen->AddComponent<FriendshipTutorial>();
    tutorial.tutorialSettings = {scroll, pick, level, confirmStep,
                                 Message(LangID::LABEL_TUTORIAL_DIALOG_7, TutorialExpression::Laugh)};
    tutorial.friendshipScrollRect = list;
    tutorial.friendshipCraftButton = craft;
    tutorial.friendshipConfirmCraftButton = confirm;
    tutorial.friendshipLuloButton = lulo;
}

void AttachPowerUp(IUIManager& ui) {
    TutorialSetting grab = TopMessage(LangID::LABEL_TUTORIAL_DIALOG_6, TutorialExpression::Smug);
    grab.dialoguePanelPosition = Vector2(0.0f, -420.0f);  // below the score and coins
    PowerUpTutorial* tutorial = AttachTo<PowerUpTutorial>(ui, Paths::UI_GAMEPLAY, {grab});
    if (!tutorial) return;
    platform::Scene* scene = tutorial->gameObject().scene();
    if (!scene) return;
    GameObject& label = scene->CreateObject("magnetPickUI");  // a label in the run's world
    auto& text = label.AddComponent<platform::TextMesh>();
    text.SetCharacterSize(1.5f);
    label.SetActive(false);
    tutorial->magnetPickUI = &label;
    tutorial->magnetPickText = &text;
}

}  // namespace

void ScreenTutorials::Attach(IUIManager& ui) {
    AttachTo<CharacterTutorial>(ui, Paths::UI_CHARACTER_SELECT,
                                {Message(LangID::LABEL_TUTORIAL_CHARACTER, TutorialExpression::Smile)});
    AttachTo<GachaponTutorial>(ui, Paths::UI_GACHAPON, {Message(LangID::LABEL_TUTORIAL_GACHAPON, TutorialExpression::Laugh)});
    AttachTo<ShopTutorial>(ui, Paths::UI_SHOP, {Message(LangID::LABEL_TUTORIAL_SHOP, TutorialExpression::Grin)});
    AttachFriendship(ui);
    AttachPowerUp(ui);
}

}  // namespace pimo
