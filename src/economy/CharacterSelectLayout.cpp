// The costume screen's layout, laid when its copy is made.
#include "economy/CharacterSelectUI.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/HeroCostumes.hpp"
#include "core/IInventoryItemManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CharacterSelectIcon.hpp"
#include "economy/CharacterSelectUI3D.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/app/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/log/Log.hpp"
#include "core/IGameplayManager.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Screen.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

void CharacterSelectUI::BuildTemplate(GameObject& root) { ScreenTemplates::BuildScreen<CharacterSelectUI>(root); }

void CharacterSelectUI::Awake() {
    BuildLayout();
}

void CharacterSelectUI::BuildLayout() {
    if (m_built) return;
    m_built = true;
    GameObject& root = gameObject();
    GameObject& panel = root.AddChild("Panel");
    ScreenTemplates::Stretch(panel);
    Theme::StylePanel(panel.AddComponent<platform::Image>());

    auto label = [](GameObject& parent, const char* name, Vector2 at, Vector2 size, Theme::TextRole role,
                    platform::Color colour = Theme::kInk) -> platform::Text* {
        return &ScreenTemplates::AddLabel(parent, name, at, size, role, colour);
    };
    auto button = [](GameObject& parent, const char* name, Vector2 at, Vector2 size, Theme::ButtonKind kind,
                     platform::Text*& text) -> platform::Button* {
        return &ScreenTemplates::AddButton(parent, name, at, size, text, kind);
    };

    m_w.titleText = label(panel, "titleText", Vector2(0.0f, 760.0f), Vector2(700.0f, 130.0f), Theme::TextRole::Title);
    platform::Text* backLabel = nullptr;
    m_w.backButton = button(panel, "_backButton", Vector2(-400.0f, 760.0f), Vector2(200.0f, 120.0f),
                            Theme::ButtonKind::Danger, backLabel);
    backLabel->SetText("<");
    m_w.playerLevelText =
        label(panel, "_playerLevelText", Vector2(-270.0f, 620.0f), Vector2(420.0f, 80.0f), Theme::TextRole::Heading);
    m_w.totalPimoCostumeText = label(panel, "_totalPimoCostumeText", Vector2(270.0f, 620.0f), Vector2(420.0f, 80.0f),
                                     Theme::TextRole::Heading, Theme::kInkSoft);
    m_w.avatarName = label(panel, "_avatarName", Vector2(0.0f, 510.0f), Vector2(800.0f, 100.0f), Theme::TextRole::Title);

    // The preview: the 3D picture of the hero in the viewed costume on its stage, with the
    // costume's shirt small in the stage's corner.
    platform::Image& stage = ScreenTemplates::AddPanel(panel, "Stage", Vector2(0.0f, 170.0f), Vector2(560.0f, 560.0f));
    stage.SetColor(Theme::kCardBottom);
    m_w.avatarFigure = &Theme::AddIcon(stage.gameObject(), "AvatarFigure", platform::ImageShape::Shirt,
                                       Vector2(-210.0f, -210.0f), 90.0f);
    GameObject& preview = panel.AddChild("_avatarRt");
    ScreenTemplates::Place(preview, Vector2(0.0f, 170.0f), Vector2(540.0f, 540.0f));
    m_w.avatarRt = &preview.AddComponent<platform::RawImage>();

    // The strip: a masked window on the icon row, arrows at its sides, dots below.
    GameObject& window = panel.AddChild("StripWindow");
    ScreenTemplates::Place(window, Vector2(0.0f, -280.0f), Vector2(780.0f, 260.0f));
    window.AddComponent<platform::RectMask2D>();
    GameObject& strip = window.AddChild("_CharacterIconParent");
    ScreenTemplates::Place(strip, Vector2(-_calibtration, 0.0f), Vector2(260.0f, 260.0f));
    m_w.strip = &strip.transform();
    GameObject& row = strip.AddChild("pimo");
    ScreenTemplates::Place(row, Vector2(0.0f, 0.0f), Vector2(260.0f, 260.0f));
    m_w.stripRow = &row.transform();
    platform::Text* arrowText = nullptr;
    platform::Button* next =
        button(panel, "ArrowNext", Vector2(470.0f, -280.0f), Vector2(110.0f, 180.0f), Theme::ButtonKind::Secondary, arrowText);
    arrowText->SetText(">");
    platform::Button* previous = button(panel, "ArrowPrevious", Vector2(-470.0f, -280.0f), Vector2(110.0f, 180.0f),
                                        Theme::ButtonKind::Secondary, arrowText);
    arrowText->SetText("<");
    m_w.arrows[0] = &next->gameObject();
    m_w.arrows[1] = &previous->gameObject();
    GameObject& dots = panel.AddChild("_dotPanelParent");
    ScreenTemplates::Place(dots, Vector2(0.0f, -450.0f), Vector2(400.0f, 40.0f));
    m_w.dotPanel = &dots.transform();

    // The caption, the sale dates, the level requirement and the buttons.
    m_w.buynowORbuycostumeText = label(panel, "buynowORbuycostumeText", Vector2(0.0f, -530.0f), Vector2(700.0f, 70.0f),
                                       Theme::TextRole::Heading);
    m_w.ltdText = label(panel, "_LtdText", Vector2(0.0f, -595.0f), Vector2(800.0f, 56.0f), Theme::TextRole::Caption,
                        Theme::kInkSoft);
    GameObject& requirement = panel.AddChild("_requirementContainer");
    ScreenTemplates::Place(requirement, Vector2(0.0f, -600.0f), Vector2(700.0f, 70.0f));
    m_w.requirementContainer = &requirement;
    m_w.requirementText = label(requirement, "requirementText", Vector2(0.0f, 0.0f), Vector2(700.0f, 70.0f),
                                Theme::TextRole::Caption, Theme::kDangerBottom);
    GameObject& buttons = panel.AddChild("_buyandselectContainer");
    ScreenTemplates::Place(buttons, Vector2(0.0f, -730.0f), Vector2(500.0f, 160.0f));
    m_w.buyandselectContainer = &buttons;
    const Vector2 size(480.0f, 150.0f);
    m_w.selectButton = button(buttons, "_selectButton", Vector2(0.0f, 0.0f), size, Theme::ButtonKind::Accent, m_w.selectText);
    m_w.buyButton = button(buttons, "_buyButton", Vector2(0.0f, 0.0f), size, Theme::ButtonKind::Primary, m_w.buyButtonText);
    m_w.buyButtondummyText = m_w.buyButtonText;
    m_w.buynowButton =
        button(buttons, "_buynowButton", Vector2(0.0f, 0.0f), size, Theme::ButtonKind::Primary, m_w.buynowButtonText);
    m_w.buyLtdButton =
        button(buttons, "_buyLtdButton", Vector2(0.0f, 0.0f), size, Theme::ButtonKind::Secondary, m_w.buyLtdButtonText);
    for (platform::Text* text : {m_w.buyButtonText, m_w.buynowButtonText, m_w.buyLtdButtonText}) text->SetRichText(true);
    m_w.totalPimoCostumeText->SetRichText(true);

    // The not-enough-level panel, over everything.
    GameObject& popup = panel.AddChild("_showpopupnotenoughlevel");
    ScreenTemplates::Stretch(popup);
    Theme::StyleDimmer(popup.AddComponent<platform::Image>());
    platform::Image& card = ScreenTemplates::AddPanel(popup, "Window", Vector2(0.0f, 0.0f), Vector2(880.0f, 620.0f));
    m_w.popupTitleText = label(card.gameObject(), "_titleText", Vector2(0.0f, 220.0f), Vector2(760.0f, 100.0f),
                               Theme::TextRole::Title);
    m_w.popupMessageText = label(card.gameObject(), "_messageText", Vector2(0.0f, 30.0f), Vector2(760.0f, 220.0f),
                                 Theme::TextRole::Label);
    m_w.positiveButton = button(card.gameObject(), "_positiveButton", Vector2(-200.0f, -210.0f), Vector2(340.0f, 130.0f),
                                Theme::ButtonKind::Accent, m_w.positiveButtonText);
    m_w.negativeButton = button(card.gameObject(), "_negativeButton", Vector2(200.0f, -210.0f), Vector2(340.0f, 130.0f),
                                Theme::ButtonKind::Danger, m_w.negativeButtonText);
    popup.SetActive(false);
    _showpopupnotenoughlevel = &popup;

    // Each press runs once, however often the panel opened: the actions are bound once, here.
    platform::Weak<CharacterSelectUI> self(this);
    auto on = [self](platform::Button* b, void (CharacterSelectUI::*action)()) {
        if (b) b->onClick().AddListener([self, action] {
            if (CharacterSelectUI* screen = self.get()) (screen->*action)();
        });
    };
    m_w.positiveButton->onClick().AddListener([self] {
        CharacterSelectUI* screen = self.get();
        if (!screen) return;
        screen->PlayUISound("UI/general_pop_button");
        screen->ClosePopupNotEnoughLevel();
        screen->Hide();
        if (screen->m_uiManager) screen->m_uiManager->ShowUI(Paths::UI_FRIENDSHIP);
    });
    m_w.negativeButton->onClick().AddListener([self] {
        CharacterSelectUI* screen = self.get();
        if (!screen) return;
        screen->PlayUISound("UI/general_close_button");
        screen->ClosePopupNotEnoughLevel();
    });
    on(next, &CharacterSelectUI::BtnClickLeft);
    on(previous, &CharacterSelectUI::BtnClickRight);
}

}  // namespace pimo
