/*
 * Builds and runs the consent screen for the terms of service. BuildTemplate creates the widgets
 * and hands their pointers to the component as a Layout; RemapReferences moves those pointers to a
 * clone's own widgets, and Awake connects them to the listeners. Show sets the captions and resets
 * the toggles, while the clause texts are filled separately by UpdateTexts. SetUIManager has to
 * come before Show and UpdateTexts for translated text, and before OK for the consent to be
 * recorded.
 */
#include "account/TncUI.hpp"

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "account/VeltaAccount.hpp"
#include "platform/app/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Color.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/services/Services.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// Builds one row: a white box with a checkmark inside it and a caption next to it. The checkmark
// image is handed to the toggle as its graphic, the part that shows the on state. The caption
// comes back through label so that the caller can set its text later.
platform::Toggle& AddToggle(GameObject& parent, std::string name, const Vector2& position, platform::Text*& label) {
    GameObject& object = parent.AddChild(std::move(name));
    ScreenTemplates::Place(object, position, Vector2(800.0f, 90.0f));
    GameObject& box = object.AddChild("Box");
    ScreenTemplates::Place(box, Vector2(-360.0f, 0.0f), Vector2(70.0f, 70.0f));
    box.AddComponent<platform::Image>().SetColor(Color::White);
    GameObject& check = box.AddChild("Checkmark");
    ScreenTemplates::Place(check, Vector2(0.0f), Vector2(46.0f, 46.0f));
    platform::Image& mark = check.AddComponent<platform::Image>();
    mark.SetColor(Color::FromBytes(27, 76, 122));
    platform::Toggle& toggle = object.AddComponent<platform::Toggle>();
    toggle.SetGraphic(&mark);
    label = &ScreenTemplates::AddLabel(object, "Label", Vector2(60.0f, 0.0f), Vector2(680.0f, 90.0f), 36.0f);
    return toggle;
}

}  // namespace

void TncUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<platform::Image>().SetColor(Color::FromBytes(255, 248, 231));
    Layout layout;
    GameObject& terms = root.AddChild("Terms");
    ScreenTemplates::Place(terms, Vector2(0.0f, 250.0f), Vector2(960.0f, 1200.0f));
    // The blocks are stacked 60 units apart to fill the 1200 units of the parent: block 0 sits at
    // 560, block 1 at 500 and block 19 at 560 - 1140 = -580. A change to kBlocks, the step or the
    // parent's height affects the other two.
    for (int n = 0; n < kBlocks; ++n)
        layout.texts.push_back(&ScreenTemplates::AddLabel(terms, "Block" + std::to_string(n),
                                                          Vector2(0.0f, 560.0f - 60.0f * static_cast<float>(n)),
                                                          Vector2(940.0f, 60.0f), 26.0f));
    // Receives the captions that are not kept in the Layout. Their texts are fixed here and Show
    // leaves them alone, so they do not follow the language.
    platform::Text* label = nullptr;
    layout.tocToggle = &AddToggle(root, "_tocToggle", Vector2(0.0f, -440.0f), layout.agreeText);
    layout.personalizedAdsToggle = &AddToggle(root, "_personalizedAdsToggle", Vector2(0.0f, -540.0f), layout.adsText);
    layout.okButton = &ScreenTemplates::AddButton(root, "OkButtonListener", Vector2(250.0f, -700.0f),
                                                  Vector2(360.0f, 130.0f), layout.okText);
    layout.veltaButton = &ScreenTemplates::AddButton(root, "VeltaButtonListener", Vector2(-250.0f, -700.0f),
                                                     Vector2(360.0f, 130.0f), label);
    label->SetText("Velta+");
    layout.tosButton = &ScreenTemplates::AddButton(root, "ToSButtonListener", Vector2(0.0f, -850.0f),
                                                   Vector2(420.0f, 100.0f), label);
    label->SetText("Terms of Service");
    layout.closeButton = &ScreenTemplates::AddButton(root, "Hide", Vector2(440.0f, 880.0f), Vector2(100.0f, 100.0f), label);
    label->SetText("X");
    // SetLayout stores a copy, so it comes last, when the pointers have been filled in.
    root.AddComponent<TncUI>().SetLayout(layout);
}

// A cloned component starts with pointers to the widgets of its source. A pointer added to Layout
// needs a line here too, or the clone would act on the other object's widget.
void TncUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_layout.tocToggle);
    map.RemapInPlace(m_layout.personalizedAdsToggle);
    map.RemapInPlace(m_layout.okButton);
    map.RemapInPlace(m_layout.veltaButton);
    map.RemapInPlace(m_layout.tosButton);
    map.RemapInPlace(m_layout.closeButton);
    for (platform::Text*& text : m_layout.texts) map.RemapInPlace(text);
    map.RemapInPlace(m_layout.agreeText);
    map.RemapInPlace(m_layout.adsText);
    map.RemapInPlace(m_layout.okText);
}

// The ads toggle gets no listener, because OkButtonListener reads its state at the moment of the
// press.
void TncUI::Awake() {
    if (m_layout.tocToggle) m_layout.tocToggle->onValueChanged().AddListener([this](bool on) { TocToggleListener(on); });
    if (m_layout.okButton) m_layout.okButton->onClick().AddListener([this] { OkButtonListener(); });
    if (m_layout.tosButton) m_layout.tosButton->onClick().AddListener([this] { ToSButtonListener(); });
    if (m_layout.veltaButton) m_layout.veltaButton->onClick().AddListener([this] { VeltaButtonListener(); });
    if (m_layout.closeButton) m_layout.closeButton->onClick().AddListener([this] { Hide(); });
}

void TncUI::OnDestroy() {
    if (m_layout.tocToggle) m_layout.tocToggle->onValueChanged().RemoveAllListeners();
    if (m_layout.okButton) m_layout.okButton->onClick().RemoveAllListeners();
}

void TncUI::SetUIManager(IUIManager* uiManager) {
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
}

void TncUI::Show() {
    gameObject().SetActive(true);
    if (m_layout.agreeText) m_layout.agreeText->SetText(Text("LABEL_TOS_AGREE"));
    if (m_layout.adsText) m_layout.adsText->SetText(Text("LABEL_SETTING_PERSONALIZED_ADS"));
    if (m_layout.okText) m_layout.okText->SetText(Text("LABEL_GENERAL_OK"));
    // Both toggles go back to on at every Show, so a choice left from an earlier opening is not
    // kept.
    if (m_layout.tocToggle) m_layout.tocToggle->SetIsOn(true);
    if (m_layout.personalizedAdsToggle) m_layout.personalizedAdsToggle->SetIsOn(true);
    // Called directly so that the buttons match the toggle even if SetIsOn raised no change. A
    // layout without the toggle counts as accepted, which keeps OK reachable.
    TocToggleListener(m_layout.tocToggle ? m_layout.tocToggle->isOn() : true);
}

void TncUI::Hide() { gameObject().SetActive(false); }

void TncUI::Update() {
    // Escape acts like the close button: the screen goes away and no consent is recorded.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) Hide();
}

void TncUI::TocToggleListener(bool value) {
    if (m_layout.okButton) m_layout.okButton->gameObject().SetActive(value);
    if (m_layout.veltaButton) m_layout.veltaButton->gameObject().SetActive(value);
}

void TncUI::OkButtonListener() {
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    // A missing toggle counts as a refusal of personalised ads.
    const bool personalised = m_layout.personalizedAdsToggle && m_layout.personalizedAdsToggle->isOn();
    session.SetTncAgreed(true);
    // "Filled" says that the question was answered, "accept" holds the answer. With the ads toggle
    // off the session gets agreed true, filled true and accept false, and the ad mediation is told
    // false.
    session.SetPersonalConsentFilled(true);
    session.SetPersonalConsentAccept(personalised);
    platform::Services::adMediation().SetConsent(personalised);
    // Comes after the setters so that the new values are part of what is saved.
    m_mainGameManager->SaveSession();
}

// Login does nothing until VeltaAccount::Init has added the wrapper, so that must have run before
// this button has an effect.
void TncUI::VeltaButtonListener() { VeltaAccount::Instance().Login(); }

void TncUI::ToSButtonListener() { platform::Application::OpenURL(LegalSettings::Read().termsUrl); }

// Without a manager the key itself is the answer, so a caption reads "LABEL_GENERAL_OK" instead of
// staying empty. Inside this class the bare name Text means this method, so the widget type has to
// be written platform::Text.
std::string TncUI::Text(std::string_view key) const {
    return m_mainGameManager ? m_mainGameManager->language().GetText(key) : std::string(key);
}

std::string TncUI::BlockText(int n) const {
    auto body = [&](int clause) { return Text("LABEL_TOS_CLAUSE_BODY_" + std::to_string(clause)); };
    // The key keeps the capital letter while the reader sees the small one: sub(5, 'C') looks up
    // "LABEL_TOS_CLAUSE_5_SUBCLAUSE_C" and puts "c." in front of it.
    auto sub = [&](int clause, char letter) {
        return platform::Format("<indent=2%>{0}.<indent=7%>{1}", std::string(1, static_cast<char>(letter - 'A' + 'a')),
                                Text("LABEL_TOS_CLAUSE_" + std::to_string(clause) + "_SUBCLAUSE_" + std::string(1, letter)));
    };
    // A run of sub-clauses; each but an ending last one is followed by a line break.
    auto run = [&](int clause, char first, char last, bool endsClause) {
        std::string out;
        for (char letter = first; letter <= last; ++letter) out += sub(clause, letter) + (endsClause && letter == last ? "" : "\n");
        return out;
    };
    // The preamble has no number or title, so it returns before the heading is built.
    if (n == 0) return body(0);
    std::string block = platform::Format("<b>{0}.<indent=7%><align=\"left\">{1}</align></b>\n", n,
                                         Text("LABEL_TOS_CLAUSE_TITLE_" + std::to_string(n)));
    switch (n) {
        // Clause 5 puts its body after the sub-clauses, so G keeps its line break. In clauses 6
        // and 19 the last sub-clause ends the block and gets none.
        case 5: return block + run(5, 'A', 'G', false) + body(5);
        case 6: return block + body(6) + "\n" + run(6, 'A', 'K', true);
        case 17: {
            const LegalSettings legal = LegalSettings::Read();
            // The address comes from LegalSettings and not from the language texts, so it does not
            // change with the language. Each nobr pair keeps its piece on one line, leaving the
            // spaces between pairs as places to wrap.
            const std::string address = "<line-height=110%><nobr><align=\"left\"><b>" + legal.legalName + "</nobr> <nobr>" +
                                        legal.studioName + "</b><space=50em></nobr> <nobr>" + legal.building +
                                        "</nobr> <nobr>" + legal.street + " " + legal.city + "</nobr> <nobr>" +
                                        legal.country + "</align></nobr></line-height>\n";
            return block + Text("LABEL_TOS_CLAUSE_17_SUBCLAUSE_A") + "\n" + address + Text("LABEL_TOS_CLAUSE_17_SUBCLAUSE_B");
        }
        case 19: return block + run(19, 'A', 'D', true);
        default: return block + body(n);
    }
}

void TncUI::UpdateTexts() {
    // The index in texts is the clause number, so the order in which BuildTemplate adds the blocks
    // decides which clause each one shows.
    for (std::size_t n = 0; n < m_layout.texts.size(); ++n)
        if (m_layout.texts[n]) m_layout.texts[n]->SetText(BlockText(static_cast<int>(n)));
}

}  // namespace pimo
