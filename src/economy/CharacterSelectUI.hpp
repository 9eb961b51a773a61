#pragma once
// The costume screen ("CharacterSelect/CharacterSelectUI"): a strip of costume
// icons three to a page with dots, arrows and a horizontal swipe, the viewed
// costume's name and price, and the select, buy, buy-now and limited-sale
// buttons. Row i of the catalogue "CharacterPrice" is the costume 5001 + i;
// owning a costume is a quantity of 1 on its parts entry, wearing it is the
// stored preference "CostumeSelected" (5001 by default).
//
// A purchase asks the server's time first (reachability), then pays through
// the wallet; the costume is granted and worn only when the payment succeeds.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CharacterPrice.hpp"
#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/DateTime.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace platform

class CharacterSelectIcon;
class PlayerSession;

class CharacterSelectUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CharacterSelectUI)

    static constexpr int kDefaultCostume = 5001;
    static constexpr int kCostumeCount = 9;  // pictures, materials and catalogue rows 5001 to 5009
    static constexpr std::string_view kCostumeKey = "CostumeSelected";

    // How a costume shows once viewed.
    enum class CostumeState { InUse, Owned, LockedByLevel, ForSale, LimitedOpen, LimitedClosed };
    static CostumeState StateOf(const CharacterPrice& row, int ownedQty, bool inUse, int playerLevel,
                                const platform::DateTime& now);
    // Both window texts set and readable, and start <= now <= end.
    static bool SaleWindowOpen(const CharacterPrice& row, const platform::DateTime& now);
    static bool HasSaleWindow(const CharacterPrice& row) { return !row.sale_start.empty() && !row.sale_end.empty(); }
    // The inline icon of a currency code: the shop's sheet (0 diamond, 1 coin, 2 gacha coin); empty for none.
    static std::string_view CurrencyTag(std::string_view currency);
    // 1 plus (level - 1) over the first six friendship levels.
    static int PlayerLevel(PlayerSession& session);
    // The stored costume in use.
    static int StoredCostume();

    static CharacterSelectUI* instance() { return s_instance; }

    // Builds the screen template (the layout itself is laid when the copy is made).
    static void BuildTemplate(platform::GameObject& root);

    // --- IChangeUI ---
    void Show() override;
    void Hide() override;
    void BackButton() { Hide(); }

    int Multiplier() const;
    void LoadCharacterSelectPrice();
    void BtnSelectCharacter_ReadJsonDataSkin(int skinNumber);
    void SelectedUI();
    void SetLangText();
    void SetDynamicLangText(bool isSelected, bool onRequirement, bool onLimited);
    void CountTotalCostumePimo();
    // Views the costume of row `n` (the icons' click).
    void ViewCostume(int n, int costumeId);
    void SelectButton();
    void BuyCostume();
    void BuyNowCostume();
    void SuccesBuyAvatar(int id);
    void ShowPopupNotEnoughLevel();
    void ClosePopupNotEnoughLevel();

    // --- the strip ---
    void BtnClickLeft();
    void BtnClickRight();
    void EnableSwipe() { _startMoveSwipe = true; }
    void DisableEnableButtonSwipeCharacter();
    void ReadDotPage();
    float stripX() const;

    // --- read access (tests, the tutorial, the back key) ---
    const std::vector<CharacterPrice>& characterPriceList() const { return _characterPriceList; }
    const std::vector<CharacterSelectIcon*>& icons() const { return m_icons; }
    int viewedRow() const { return _characterSkin; }
    int viewedId() const { return _charId; }
    bool setUpDone() const { return m_setUp; }
    platform::GameObject* _showpopupnotenoughlevel = nullptr;
    platform::Vector3 _v3CharListParentTarget{0.0f};
    bool _startMove = false;

    struct Widgets {
        platform::Text* titleText = nullptr;
        platform::Text* avatarName = nullptr;
        platform::RawImage* avatarRt = nullptr;
        platform::Image* avatarFigure = nullptr;  // the viewed costume, drawn flat over the preview
        platform::Text* playerLevelText = nullptr;
        platform::Text* totalPimoCostumeText = nullptr;
        platform::Button* backButton = nullptr;
        platform::Button* selectButton = nullptr;
        platform::Button* buyButton = nullptr;
        platform::Button* buynowButton = nullptr;
        platform::Button* buyLtdButton = nullptr;
        platform::Text* buyButtonText = nullptr;
        platform::Text* buyButtondummyText = nullptr;
        platform::Text* buynowButtonText = nullptr;
        platform::Text* buyLtdButtonText = nullptr;
        platform::Text* ltdText = nullptr;
        platform::Text* buynowORbuycostumeText = nullptr;
        platform::Text* selectText = nullptr;
        platform::GameObject* buyandselectContainer = nullptr;
        platform::GameObject* requirementContainer = nullptr;
        platform::Text* requirementText = nullptr;
        platform::Text* popupTitleText = nullptr;
        platform::Text* popupMessageText = nullptr;
        platform::Button* positiveButton = nullptr;
        platform::Button* negativeButton = nullptr;
        platform::Text* positiveButtonText = nullptr;
        platform::Text* negativeButtonText = nullptr;
        platform::Transform* strip = nullptr;     // _CharacterIconParent
        platform::Transform* stripRow = nullptr;  // its child "pimo"
        platform::Transform* dotPanel = nullptr;
        platform::GameObject* arrows[2] = {nullptr, nullptr};  // 0 hidden on the last page, 1 on the first
    };
    const Widgets& widgets() const { return m_w; }

    float _positionCore = 775.0f;
    float _calibtration = 380.0f;
    float _speedMove = 90.0f;
    float dragDistance = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildLayout();
    void SetUp();
    void LoadCharacterIcon();
    void ListCharMovement();
    void SwipeController();
    void ConnectionGate();
    const CharacterPrice* Row(int n) const;
    // The six purchases: which price, how to pay, what to say.
    enum class Payment { Coin, Diamond, Token };
    void Buy(int id, Payment payment, bool buyNow);
    void Pay(int id, Payment payment, bool buyNow);
    void SetBuyActions(bool attached);
    void PlayUISound(std::string_view name);
    void ReportSpend(std::string_view item, Payment payment, int price);
    CharacterSelectIcon* IconOf(int id) const;
    void SetCheckAndFrame(int checkedId, int framedId);

    static inline CharacterSelectUI* s_instance = nullptr;

    Widgets m_w;
    bool m_built = false;
    bool m_setUp = false;
    std::vector<CharacterPrice> _characterPriceList;
    bool m_catalogueLoaded = false;
    std::vector<std::string> m_iconNames;  // "5001" ... "5009"
    std::vector<CharacterSelectIcon*> m_icons;
    std::vector<platform::GameObject*> m_dots;
    std::vector<float> _sighnDotPage;
    float _maxRightCharList = 0.0f;
    bool _startMoveSwipe = false;
    bool _disableLeftSwipe = false;
    bool _disableRightSwipe = false;
    platform::Vector2 fp{0.0f}, lp{0.0f};
    int _characterSkin = 0;
    int _charId = kDefaultCostume;
    int _characterSkinSelect = 0;
    int totalOwnCostume = 0;
    int totalAllCostume = 0;
    bool m_buyActionsAttached = true;
    platform::Transform* currencyUIParent = nullptr;
    int currencyUISiblingIndex = 0;
};

}  // namespace pimo
