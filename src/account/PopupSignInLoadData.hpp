#pragma once
// The choice between this device's progress and the progress the games-service
// account holds ("Popup/PopupSignInLoadData"): two columns of figures
// (multiplier, high score, coins, diamonds, gacha coins), a local button (the
// popup's positive one) and a cloud button (its negative one). Neither button
// hides it: the confirmation that follows restarts the game, and the close
// button or the back key give up.
#include <array>
#include <string>
#include <string_view>

#include "shell/Popup.hpp"

namespace pimo {

class PopupSignInLoadData final : public Popup {
public:
    PIMO_COMPONENT(PopupSignInLoadData)

    // The figure labels of each column, in order: multiplier, high score, coins, diamonds, gacha coins.
    using Column = std::array<platform::Text*, 5>;
    void SetColumns(const Column& local, const Column& cloud) {
        m_local = local;
        m_cloud = cloud;
    }
    const Column& localColumn() const { return m_local; }
    const Column& cloudColumn() const { return m_cloud; }
    void SetCloseButton(platform::Button* button) { m_closeButton = button; }

    // Fills it: refused (false) while it is in use. The captions are label keys; the
    // local column shows this device's figures, the cloud column the given ones.
    bool InitializeChoice(std::string_view title, int multiplier, int highscore, int coin, int diamond, int gachaCoin,
                          PopupDimmerBehavior dimmerBehavior, std::string_view localButtonText,
                          std::string_view cloudButtonText, Action onLocalClick, Action onCloudClick);
    // The local and cloud buttons: sound and action, and the popup stays.
    void ClickBtnPositive() override;
    void ClickBtnNegative() override;
    // Gives up the choice (the games-service client signs out) and hides.
    void CloseButton();

    static void BuildTemplate(platform::GameObject& root);
    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    Column m_local{};
    Column m_cloud{};
    platform::Button* m_closeButton = nullptr;
};

}  // namespace pimo
