#pragma once
// The content-update popup ("Prefab/UI/PopUp/PopupUpdateAsset"): asks what to
// do when the content size check or a bundle download fails. A fresh copy is
// made under the 2D screen root each time; either button runs the caller's
// action, then destroys the popup. The back key answers as the no button, or
// as the only button when there is no other.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/scene/Component.hpp"
#include "platform/ui/Sprite.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class IMainGameManager;

class PopUpUpdateAssetBundle final : public platform::Component {
public:
    PIMO_COMPONENT(PopUpUpdateAssetBundle)

    static constexpr std::string_view kTemplatePath = "Prefab/UI/PopUp/PopupUpdateAsset";
    // Above the start-up's splash, loading screen and wait screen.
    static constexpr int kSortingOrder = 120;
    using Action = std::function<void()>;
    using SpritePtr = std::shared_ptr<const platform::Sprite>;

    PopUpUpdateAssetBundle() = default;
    PopUpUpdateAssetBundle(const PopUpUpdateAssetBundle& other);

    static void BuildTemplate(platform::GameObject& root);

    // New content of `sizeText` to download; without a no action only OK shows.
    void ShowUpdateMessage(IMainGameManager& mgm, std::string_view sizeText, Action yes, Action no);
    void ShowForceUpdateMessage(IMainGameManager& mgm, Action yes);
    // Asks whether to skip the update.
    void ShowRefuseUpdateMessage(IMainGameManager& mgm, Action yes, Action no);
    // A download failed; without a no action only OK (retry) shows.
    void ShowFailedUpdateMessage(IMainGameManager& mgm, Action yes, Action no);
    // The size check failed: retry on yes, skip on no.
    void ShowFailedVersionCheck(IMainGameManager& mgm, Action retry, Action skip);
    // Destroys the popup and plays the pop sound.
    void CloseThis();

    // --- the template's parts ---
    platform::Text* labelTitle = nullptr;
    platform::Text* labelMessage = nullptr;
    platform::Text* labelYes = nullptr;
    platform::Text* labelNo = nullptr;
    platform::Image* imagePimoExpression = nullptr;
    SpritePtr expressionFacePalm;
    SpritePtr expressionThinking;
    SpritePtr expressionHeil;
    platform::Button* buttonYes = nullptr;
    platform::Button* buttonNo = nullptr;
    IMainGameManager* mainGameManager = nullptr;

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Open(IMainGameManager& mgm, std::string_view title, std::string_view message, std::string_view yesKey,
              std::string_view noKey, Action yes, Action no, bool noShown);
    void SetFace(const SpritePtr& face);
    void Press(bool yes);

    Action m_yes;
    Action m_no;
    bool m_closing = false;
};

}  // namespace pimo
