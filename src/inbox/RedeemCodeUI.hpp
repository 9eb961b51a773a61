#pragma once
// The redeem-code dialog, the child "RedeemCodeUI" of the settings screen:
// the player types a gift code (at most 12 characters) and sends it
// ("redeem/get"). An accepted code shows the reward popup with its amounts
// and a picture over the confetti, adds the amounts to the wallet, and its
// OK opens the gacha screen on the premium machine; a refused one says so.
#include <memory>
#include <string>

#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/Sprite.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace platform

class IMainGameManager;

class RedeemCodeUI final : public platform::Component {
public:
    PIMO_COMPONENT(RedeemCodeUI)

    static constexpr int kMaxCodeLength = 12;
    static constexpr float kOkLockSeconds = 3.0f;

    // A code was accepted and the reward popup is up; the reward was confirmed.
    static inline platform::Event<> onCodeRedeemStart;
    static inline platform::Event<> onCodeRedeemDone;

    // Builds the dialog into the child "RedeemCodeUI" of `settingsRoot` (made
    // when missing), inactive, and returns it.
    static RedeemCodeUI& AttachTo(platform::GameObject& settingsRoot);

    platform::Text* titleText = nullptr;
    platform::Text* placeHolderText = nullptr;
    platform::Text* nameDescText = nullptr;
    platform::Text* nameHintText = nullptr;
    platform::Text* okText = nullptr;
    platform::InputField* inputField = nullptr;
    platform::Button* okButton = nullptr;
    platform::Button* closeButton = nullptr;

    // The OK button: sends the typed code in upper case.
    void OkButton();
    // The close button and the back key: deactivates the dialog.
    void CloseButton();
    void OnReply(const platform::json::JsonValue& reply);
    // The reward popup's OK.
    void RewardOk();

    // "12 <sprite name=diamond>" for 12, "" for 0.
    static std::string AmountPiece(int amount, std::string_view sprite);
    std::shared_ptr<const platform::Sprite> redeemSprite() const { return m_redeemSprite; }

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine PictureRoutine(std::string url);
    platform::Routine LockRoutine();
    std::string Text(std::string_view key) const;

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    std::shared_ptr<const platform::Sprite> m_redeemSprite;
};

}  // namespace pimo
