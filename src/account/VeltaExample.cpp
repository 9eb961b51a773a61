/*
 * Lets a developer try the partner account and statistics by hand. Start attaches an action to
 * each button; the actions call VeltaAccount or VeltaStatistics, and answers are masked and
 * written to one text by Info. Unless both were started elsewhere, the init button has to come
 * first, since the other operations have no effect or give placeholder answers before it.
 */
#include "account/VeltaExample.hpp"

#include <charconv>
#include <functional>
#include <optional>

#include "account/VeltaAccount.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

namespace {

// A whole 32-bit decimal number and nothing else.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading space or plus sign and stops at the first character that does
    // not fit, so "12a" leaves end short of the text and is refused. "2147483648" fails with a
    // range error, while "-5" is accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string VeltaExample::Masked(std::string_view secret) {
    if (secret.empty()) return "(none)";
    // With 8 characters or fewer only the length is shown, since four would reveal half of the
    // secret or more. "No User Id Available" has 20, so it appears as "(20 characters) ...able".
    const std::size_t shown = secret.size() > 8 ? 4 : 0;
    return "(" + std::to_string(secret.size()) + " characters) ..." + std::string(secret.substr(secret.size() - shown));
}

void VeltaExample::RemapReferences(const platform::CloneMap& map) {
    // The list holds the addresses of the fields, so the map can replace the pointers themselves.
    // A new button must be added to it.
    for (platform::Button** button : {&initSSOandStatisticButton, &loginButton, &logoutButton, &accessTokenButton,
                                      &idTokenButton, &refreshTokenButton, &userIDButton, &userInfoButton,
                                      &updateIDTokenButton, &sendNotificationButton, &sendGameProgressButton})
        map.RemapInPlace(*button);
    map.RemapInPlace(notificationInput);
    map.RemapInPlace(gameProgressInput);
    map.RemapInPlace(infoText);
}

void VeltaExample::Info(std::string text) {
    // Escaped so that markup in the text is displayed and not interpreted.
    if (infoText) infoText->SetText(platform::Text::Escape(text));
}

void VeltaExample::Start() {
    auto wire = [](platform::Button* button, std::function<void()> action) {
        if (button) button->onClick().AddListener(std::move(action));
    };
    // Creates the account object if the scene has none, but not its wrapper. The login and logout
    // actions keep this reference, so the instance must live as long as those buttons can be
    // pressed.
    VeltaAccount& bridge = VeltaAccount::Instance();
    wire(initSSOandStatisticButton, [this] { InitSSOAndStatistic(); });
    wire(loginButton, [&bridge] { bridge.Login(); });
    wire(logoutButton, [&bridge] { bridge.Logout(); });
    wire(accessTokenButton, [this] { ShowAccessToken(); });
    wire(idTokenButton, [this] { ShowIDToken(); });
    wire(refreshTokenButton, [this] { ShowRefreshToken(); });
    wire(userIDButton, [this] { ShowUserID(); });
    wire(userInfoButton, [this] { ShowUserInfo(); });
    wire(updateIDTokenButton, [this] { UpdateIDToken(); });
    wire(sendNotificationButton, [this] { SendNotification(); });
    wire(sendGameProgressButton, [this] { SendGameProgress(); });
}

void VeltaExample::InitSSOAndStatistic() {
    // A second press leaves the account's first configuration in place but gives the statistics a
    // new object. They start without a token, which UpdateIDToken can supply later.
    VeltaAccount::Instance().Init(PartnerSettings::Read().test);
    VeltaStatistics::Instance().Init();
}

void VeltaExample::ShowAccessToken() { Info("Access Token : " + Masked(VeltaAccount::Instance().GetAccessToken())); }
void VeltaExample::ShowIDToken() { Info("ID Token : " + Masked(VeltaAccount::Instance().GetIDToken())); }
void VeltaExample::ShowRefreshToken() { Info("Refresh Token : " + Masked(VeltaAccount::Instance().GetRefreshToken())); }
void VeltaExample::ShowUserID() { Info("User ID : " + Masked(VeltaAccount::Instance().GetUserID())); }
void VeltaExample::ShowUserInfo() { Info("User Info JSON : " + Masked(VeltaAccount::Instance().GetUserInfoJSON())); }

void VeltaExample::UpdateIDToken() { VeltaStatistics::Instance().SubmitIDToken(VeltaAccount::Instance().GetIDToken()); }

void VeltaExample::SendNotification() {
    // A missing input field is read as an empty text, which ParseInt refuses, so it ends in the
    // same message as a typing error.
    const std::optional<int> count = ParseInt(notificationInput ? notificationInput->text() : std::string());
    if (!count) {
        Info("Error Parsing Notification Number");
        return;
    }
    VeltaStatistics::Instance().SubmitNumberOfNotif(*count);
}

void VeltaExample::SendGameProgress() {
    const std::optional<int> count = ParseInt(gameProgressInput ? gameProgressInput->text() : std::string());
    if (!count) {
        Info("Error Parsing Game Progress Number, Input Number Only!");
        return;
    }
    // Sending writes nothing to the info text, so an earlier message stays there.
    VeltaStatistics::Instance().SubmitGameProgression(*count);
}

}  // namespace pimo
