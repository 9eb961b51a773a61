#pragma once
// A development screen that drives every operation of the partner bridge and
// the partner statistics with one button each and shows the answers in one
// info text. Tokens, the user information and the partner id are shown
// masked. Nothing in the game opens it.
#include <string>
#include <string_view>

#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

class VeltaExample final : public platform::Component {
public:
    PIMO_COMPONENT(VeltaExample)

    platform::Button* initSSOandStatisticButton = nullptr;
    platform::Button* loginButton = nullptr;
    platform::Button* logoutButton = nullptr;
    platform::Button* accessTokenButton = nullptr;
    platform::Button* idTokenButton = nullptr;
    platform::Button* refreshTokenButton = nullptr;
    platform::Button* userIDButton = nullptr;
    platform::Button* userInfoButton = nullptr;
    platform::Button* updateIDTokenButton = nullptr;
    platform::InputField* notificationInput = nullptr;
    platform::Button* sendNotificationButton = nullptr;
    platform::InputField* gameProgressInput = nullptr;
    platform::Button* sendGameProgressButton = nullptr;
    platform::Text* infoText = nullptr;

    // A secret as shown: its length and its last four characters.
    static std::string Masked(std::string_view secret);

    void InitSSOAndStatistic();
    void ShowAccessToken();
    void ShowIDToken();
    void ShowRefreshToken();
    void ShowUserID();
    void ShowUserInfo();
    void UpdateIDToken();
    void SendNotification();
    void SendGameProgress();

    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Info(std::string text);
};

}  // namespace pimo
