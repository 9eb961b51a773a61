/*
 * Builds and runs the dialog that sends a gift code and presents its reward. OnEnable resets the
 * texts and field and brings up the confetti scene, OkButton sends the code, and OnReply either
 * reports a refusal or shows the reward, credits the wallet and raises onCodeRedeemStart. Two
 * routines then run beside the popup: one locks its OK button for a while, the other fetches the
 * picture. RewardOk ends the celebration with onCodeRedeemDone and moves the player to the gacha
 * screen. The managers are looked up when needed, and a step whose manager or screen is absent is
 * skipped.
 */
#include "inbox/RedeemCodeUI.hpp"

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/AnalyticName.hpp"
#include "core/Paths.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "inbox/MailboxUI.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Color.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUI3DManager.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::json::JsonValue;

RedeemCodeUI& RedeemCodeUI::AttachTo(GameObject& settingsRoot) {
    // The settings screen keeps a stand-in window under this name; the dialog takes its place.
    if (platform::Transform* existing = settingsRoot.transform().Find("RedeemCodeUI")) {
        // A dialog built earlier is returned unchanged, so a repeated call adds no second one.
        if (RedeemCodeUI* built = existing->gameObject().GetComponent<RedeemCodeUI>()) return *built;
        if (platform::Scene* scene = settingsRoot.scene()) scene->DestroyImmediate(existing->gameObject());
    }
    GameObject& root = settingsRoot.AddChild("RedeemCodeUI");
    // Inactive before the component is added, so its pointers are all filled in by the time the
    // dialog is first activated.
    root.SetActive(false);
    ScreenTemplates::Stretch(root);
    Theme::StyleDimmer(root.AddComponent<platform::Image>());
    GameObject& window = root.AddChild("Window");
    ScreenTemplates::Place(window, Vector2(0.0f, 80.0f), Vector2(920.0f, 900.0f));
    Theme::StylePanel(window.AddComponent<platform::Image>());
    // Adds a label to the window and returns its address, ready to store in a field of the dialog.
    auto label = [&](std::string name, Vector2 position, Vector2 size, Theme::TextRole role, Color color = Theme::kInk) {
        return &ScreenTemplates::AddLabel(window, std::move(name), position, size, role, color);
    };
    RedeemCodeUI& dialog = root.AddComponent<RedeemCodeUI>();
    dialog.titleText = label("titleText", Vector2(0.0f, 360.0f), Vector2(820.0f, 100.0f), Theme::TextRole::Title);
    dialog.nameDescText = label("nameDescText", Vector2(0.0f, 220.0f), Vector2(820.0f, 140.0f), Theme::TextRole::Label,
                                Theme::kInkSoft);
    GameObject& field = window.AddChild("inputField");
    ScreenTemplates::Place(field, Vector2(0.0f, 60.0f), Vector2(760.0f, 120.0f));
    auto& fieldImage = field.AddComponent<platform::Image>();
    fieldImage.SetColor(Color::White);
    fieldImage.SetCornerRadius(Theme::kSmallCorner);
    fieldImage.SetOutline(Theme::kOutline, Theme::kCardEdge);
    dialog.inputField = &field.AddComponent<platform::InputField>();
    platform::Text& typed = ScreenTemplates::AddLabel(field, "Text", Vector2(0.0f), Vector2(720.0f, 100.0f),
                                                      Theme::FontSize(Theme::TextRole::Heading));
    Theme::StyleText(typed, Theme::TextRole::Heading);
    typed.SetRichText(false);  // a code is shown as typed
    dialog.inputField->SetTextComponent(&typed);
    dialog.placeHolderText = &ScreenTemplates::AddLabel(field, "placeHolderText", Vector2(0.0f), Vector2(720.0f, 100.0f),
                                                        Theme::FontSize(Theme::TextRole::Label));
    Theme::StyleText(*dialog.placeHolderText, Theme::TextRole::Label, Theme::kInkSoft);
    dialog.inputField->SetPlaceholder(dialog.placeHolderText);
    dialog.nameHintText = label("nameHintText", Vector2(0.0f, -60.0f), Vector2(820.0f, 70.0f), Theme::TextRole::Caption,
                                Theme::kInkSoft);
    // AddButton hands back the button's label through its reference argument, which is how okText
    // gets set; OnEnable fills in the words later.
    dialog.okButton = &ScreenTemplates::AddButton(window, "okButton", Vector2(190.0f, -300.0f), Vector2(340.0f, 130.0f),
                                                  dialog.okText, Theme::ButtonKind::Accent);
    platform::Text* closeLabel = nullptr;
    // The two buttons stand 380 units apart and are 340 wide, which leaves 40 between them.
    dialog.closeButton = &ScreenTemplates::AddButton(window, "CloseButton", Vector2(-190.0f, -300.0f),
                                                     Vector2(340.0f, 130.0f), closeLabel, Theme::ButtonKind::Danger);
    closeLabel->SetText("X");
    // The settings screen's redeem button activates it.
    return dialog;
}

// A clone starts with pointers into the template it was copied from; each is moved to the clone's
// own part. A new pointer field needs a line here as well, or clones would act on the template.
void RedeemCodeUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(titleText);
    map.RemapInPlace(placeHolderText);
    map.RemapInPlace(nameDescText);
    map.RemapInPlace(nameHintText);
    map.RemapInPlace(okText);
    map.RemapInPlace(inputField);
    map.RemapInPlace(okButton);
    map.RemapInPlace(closeButton);
}

void RedeemCodeUI::Awake() {
    m_mainGameManager = IMainGameManager::Instance();
    if (inputField) {
        inputField->SetCharacterLimit(kMaxCodeLength);
        // Runs with the new text at each change, so OK can be pressed only while something is
        // typed.
        inputField->onValueChanged().SetListener([this](const std::string& value) {
            if (okButton) okButton->SetInteractable(!value.empty());
        });
    }
    if (okButton) okButton->onClick().SetListener([this] { OkButton(); });
    if (closeButton) closeButton->onClick().SetListener([this] { CloseButton(); });
}

// Falls back to the global game instance when Awake has not stored one, and to the key itself when
// there is no game, so a label shows its key rather than nothing.
std::string RedeemCodeUI::Text(std::string_view key) const {
    IMainGameManager* game = m_mainGameManager ? m_mainGameManager : IMainGameManager::Instance();
    return game ? game->language().GetText(key) : std::string(key);
}

// Runs at each opening, so the texts follow the current language and no earlier code is left in
// the field.
void RedeemCodeUI::OnEnable() {
    if (!m_mainGameManager) m_mainGameManager = IMainGameManager::Instance();
    if (titleText) titleText->SetText(Text(LangID::LABEL_SETTING_REDEEM_TITLE));
    if (placeHolderText) placeHolderText->SetText(Text(LangID::LABEL_SETTINGS_REDEEM_CODE_EMPTY));
    if (nameDescText) nameDescText->SetText(Text(LangID::LABEL_SETTING_REDEEM_DESC));
    // The hint's placeholder takes the same constant that limits the field, so the number shown
    // and the limit cannot drift apart.
    if (nameHintText) nameHintText->SetText(platform::Format(Text(LangID::LABEL_SETTINGS_CHANGE_NAME_HINT), kMaxCodeLength));
    if (okText) okText->SetText(Text(LangID::LABEL_GENERAL_OK));
    if (inputField) inputField->SetText("");
    // Set directly, so OK starts disabled whether or not clearing the field reports a change.
    if (okButton) okButton->SetInteractable(false);
    // Shown already now, ahead of any reply: the scene creates its texture when shown, and
    // PopupRedeem asks for that texture as soon as onCodeRedeemStart is raised.
    if (IUI3DManager* ui3D = m_mainGameManager ? m_mainGameManager->ui3DManager() : nullptr)
        ui3D->ShowUI(Paths::UI_POPUP_REDEEM_3D);
}

void RedeemCodeUI::CloseButton() {
    // Ends a running picture download or OK lock along with the dialog.
    StopAllRoutines();
    gameObject().SetActive(false);
}

void RedeemCodeUI::OkButton() {
    const std::string typed = inputField ? inputField->text() : std::string();
    // Checked again here because the method is public and can be called without the button.
    if (typed.empty()) return;
    // Codes are ASCII: upper-cased the same on every device, whatever its language.
    const std::string code = platform::InvariantText::ToUpper(typed);
    // The reply can arrive after the dialog is destroyed. The handlers hold this weak reference
    // instead of a plain this and do nothing once it is empty.
    const platform::Weak<RedeemCodeUI> self(this);
    // The keys to verify include all the reward fields that OnReply reads. A connection error only
    // stops the routines; a refused code comes through the success handler and is told apart in
    // OnReply by its "code" value.
    auto request = SecuredConnectionRequest::Create("redeem/get");
    request->AddSignedPayload("code", code)
        .SetResponsePayloadKeysToVerify({"redeem_code", "image", "text", "premium", "premium2", "coin"})
        .SetConnectionSuccessHandler([self](const JsonValue& reply) {
            if (RedeemCodeUI* dialog = self.get()) dialog->OnReply(reply);
        })
        .SetConnectionErrorHandler([self](const JsonValue&) {
            if (RedeemCodeUI* dialog = self.get()) dialog->StopAllRoutines();
        })
        .Build();
    SecuredConnectionManager::Request(request, false, true);
}

// Returns an empty piece for 0, so a currency the code does not grant leaves no number or icon in
// the message.
std::string RedeemCodeUI::AmountPiece(int amount, std::string_view sprite) {
    return amount != 0 ? std::to_string(amount) + " <sprite name=" + std::string(sprite) + ">" : std::string();
}

void RedeemCodeUI::OnReply(const JsonValue& reply) {
    IUIManager* ui = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
    auto* popup = ui ? ui->GetUI<Popup>(Paths::UI_POPUP_REDEEM) : nullptr;
    if (!popup || !reply.is_object()) return;
    const int code = platform::json::GetInt(reply, "code");
    // A refusal reuses the reward popup's window but returns before the wallet, the confetti event
    // and the OK lock, so its OK works at once and only stops the routines.
    if (code != 200) {
        popup->Initialize(Text(LangID::LABEL_TITLE_OOPS), Text(LangID::LABEL_SETTING_REDEEM_FAILED),
                          PopupExpression::Shocked, PopupDimmerBehavior::None, false, true, LangID::LABEL_GENERAL_OK,
                          LangID::LABEL_GENERAL_NO, [this] { StopAllRoutines(); });
        popup->Show();
        return;
    }
    const int premium = platform::json::GetInt(reply, "premium");
    const int premium2 = platform::json::GetInt(reply, "premium2");
    const int coin = platform::json::GetInt(reply, "coin");
    // Runs beside the code below: the popup does not wait for the download, and PictureRoutine
    // puts the picture in when it arrives.
    StartRoutine(PictureRoutine(platform::json::GetString(reply, "image")));
    // With premium 5, premium2 0, coin 100 and text "Hi" this gives the diamond piece, an empty
    // piece and the coin piece, with "Hi" on the second line. The server's text is escaped so that
    // it is not read as markup like the sprite tags.
    const std::string message = platform::Format("{0}  {1}  {2}\n{3}", AmountPiece(premium, "diamond"),
                                                 AmountPiece(premium2, "gacha_coin"), AmountPiece(coin, "coin"),
                                                 platform::Text::Escape(platform::json::GetString(reply, "text")));
    popup->Initialize(Text(LangID::LABEL_SETTING_REDEEM_YOU_GOT), message, PopupExpression::None,
                      PopupDimmerBehavior::None, false, true, LangID::LABEL_GENERAL_OK, LangID::LABEL_GENERAL_NO,
                      [this] { RewardOk(); }, {}, {}, false, true, m_redeemSprite);
    popup->Show();
    // The server granted them already: the confirmed balances rise by exactly these.
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) {
        // Each setter takes a new total, not a difference: 100 diamonds and a premium of 5 set
        // 105, and an amount of 0 leaves the balance as it was.
        wallet->SetDiamond(wallet->diamond() + premium);
        wallet->SetGachaCoin(wallet->gachaCoin() + premium2);
        wallet->SetCoin(wallet->coin() + coin);
    } else {
        platform::Log::Warning("RedeemCodeUI: no wallet; the next sync brings the code's balances");
    }
    // Raised once the popup is up; PopupRedeem then shows the picture layer and PopupRedeem3D
    // plays its particles and sounds.
    onCodeRedeemStart.Raise();
    // OK stays disabled for kOkLockSeconds, so a quick tap cannot skip the celebration.
    // LockRoutine enables it again, so the two belong together.
    if (platform::Button* ok = popup->layout().positiveButton) ok->SetInteractable(false);
    StartRoutine(LockRoutine());
    platform::Analytics::CustomEvent(AnalyticName::BTN_REDEEM_SUCCESS_OK);
}

platform::Routine RedeemCodeUI::LockRoutine() {
    co_await platform::WaitForSeconds(kOkLockSeconds);
    IUIManager* ui = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
    // The popup is looked up anew after the wait instead of being held across it, since it may
    // have gone in the meantime.
    if (auto* popup = ui ? ui->GetUI<Popup>(Paths::UI_POPUP_REDEEM) : nullptr)
        if (platform::Button* ok = popup->layout().positiveButton) ok->SetInteractable(true);
}

// Takes the address by value: the coroutine outlives the call in OnReply, where a reference to the
// temporary string would dangle.
platform::Routine RedeemCodeUI::PictureRoutine(std::string url) {
    std::shared_ptr<const platform::Sprite> picture;
    co_await MailboxUI::FetchPicture(std::move(url), picture);
    // Without a picture the popup simply keeps the look it was given.
    if (!picture) co_return;
    m_redeemSprite = picture;
    IUIManager* ui = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
    if (auto* popup = ui ? ui->GetUI<Popup>(Paths::UI_POPUP_REDEEM) : nullptr) {
        // The animator is switched off before the picture goes in, so it cannot go on driving the
        // popup's expression over it.
        if (platform::Animator* animation = popup->layout().animator) animation->SetEnabled(false);
        popup->ChangeExpressionWithImage(true, m_redeemSprite);
    }
}

// Closes the celebration first and changes screens afterwards, so the confetti and the dialog are
// gone even when there is no UI manager to navigate with.
void RedeemCodeUI::RewardOk() {
    IUIManager* ui = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
    if (IUI3DManager* ui3D = m_mainGameManager ? m_mainGameManager->ui3DManager() : nullptr)
        ui3D->HideUI(Paths::UI_POPUP_REDEEM_3D);
    onCodeRedeemDone.Raise();
    StopAllRoutines();
    gameObject().SetActive(false);
    if (!ui) return;
    ui->HideUI(Paths::UI_MAIN_MENU);
    ui->ShowUI(Paths::UI_GACHAPON);
    // The gacha screen opens on its premium machine when it offers that.
    if (platform::GameObject* gacha = IChangeUI::ObjectOf(ui->FindUI(Paths::UI_GACHAPON))) {
        bool started = false;
        // Finds the method by name, so this file needs no knowledge of the gacha screen's type. If
        // several components had it, each would be called and the last result would count.
        for (const std::unique_ptr<platform::Component>& component : gacha->components())
            if (component->HasMethod("StartPremium")) started = component->CallMethod("StartPremium");
        if (!started) platform::Log::Info("RedeemCodeUI: the gacha screen has no premium start; it opens as it is");
    }
    // The settings screen, parent of this dialog, is hidden last, when the gacha screen is already
    // up.
    ui->HideUI(Paths::UI_SETTINGS);
}

}  // namespace pimo
