/*
 * Offers one random power-up for coins and lets the player spend stored POW items.
 * ShowBuyPowerUpMenu picks an offer and starts AnimatePanel, which slides the panel in, holds it
 * and slides it out; a purchase clears buyPowerUpActive, which ends the hold early. Apart from the
 * speed offer, which acts on the hero directly, a power is given by placing a pickup at the hero,
 * and coins or items are spent only once it is placed. The duration in the level record may be
 * changed for this, and ResetStatus restores it. Bind must run first to set managers and
 * listeners.
 */
#include "run/PowerUpOfferUI.hpp"

#include <string>

#include "core/AnalyticsEventsManager.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "core/PowerUpData.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "hero/GameCamera.hpp"
#include "hero/IMainCharacter.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameplayManager.hpp"
#include "run/GameplayUI.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"
#include "track/ATrackManager.hpp"
#include "track/ITrackObject.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

using platform::Button;
using platform::GameObject;
using platform::Routine;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kHiddenY = 1250.0f;  // above the top edge
constexpr float kShownY = 560.0f;

// Gives a level record its duration back when it goes, whichever way the routine ends.
struct DurationRestore {
    // Not owned: the record must outlive the routine that holds this. A null model makes the
    // destructor do nothing.
    PowerUpLevelModel* model;
    float duration;
    // Runs when the coroutine frame is destroyed, so the duration also comes back if the routine
    // is dropped during its wait.
    ~DurationRestore() {
        if (model) model->duration = duration;
    }
};

// Value of the "name" parameter in the purchase event. Speed is prerun_speedup here but speed in
// OfferType, so neither name can be built from the other. The switch has no default, which lets a
// compiler warn about an unhandled kind.
const char* PrerunName(PowerUpOfferUI::Kind kind) {
    switch (kind) {
        case PowerUpOfferUI::Kind::Bike: return "prerun_bike";
        case PowerUpOfferUI::Kind::Lulo: return "prerun_lulo";
        case PowerUpOfferUI::Kind::Magnet: return "prerun_magnet";
        case PowerUpOfferUI::Kind::Zeph: return "prerun_zeph";
        case PowerUpOfferUI::Kind::Nessa: return "prerun_nessa";
        case PowerUpOfferUI::Kind::Speed: return "prerun_speedup";
    }
    return "";
}

const char* OfferType(PowerUpOfferUI::Kind kind) {
    switch (kind) {
        case PowerUpOfferUI::Kind::Bike: return "bike";
        case PowerUpOfferUI::Kind::Lulo: return "lulo";
        case PowerUpOfferUI::Kind::Magnet: return "magnet";
        case PowerUpOfferUI::Kind::Zeph: return "zeph";
        case PowerUpOfferUI::Kind::Nessa: return "nessa";
        case PowerUpOfferUI::Kind::Speed: return "speed";
    }
    return "";
}

// Covers the four kinds that UsePow lets through; Speed and Nessa have no POW item there.
const char* PowName(PowerUpOfferUI::Kind kind) {
    switch (kind) {
        case PowerUpOfferUI::Kind::Bike: return "pow_pimo";
        case PowerUpOfferUI::Kind::Lulo: return "pow_lulo";
        case PowerUpOfferUI::Kind::Magnet: return "pow_tansy";
        case PowerUpOfferUI::Kind::Zeph: return "pow_zeph";
        default: return "";
    }
}

// All six offer buttons share this one position and start inactive; RandomizePowerUp switches on
// just the one on offer.
Button& MakeOfferButton(GameObject& panel, const char* name, std::string_view key, platform::ImageShape icon) {
    platform::Text* label = nullptr;
    Button& button = ScreenTemplates::AddButton(panel, name, Vector2(0.0f, -20.0f), Vector2(560.0f, 150.0f), label,
                                                Theme::ButtonKind::Primary);
    Theme::AddIcon(button.gameObject(), "Icon", icon, Vector2(-220.0f, 0.0f), 90.0f);
    if (label) {
        label->gameObject().AddComponent<LangText>(key);
        if (platform::RectTransform* rect = label->rectTransform()) rect->SetAnchoredPosition(Vector2(50.0f, 0.0f));
    }
    button.gameObject().SetActive(false);
    return button;
}

}  // namespace

void PowerUpOfferUI::BuildTemplate(GameObject& hudRoot) {
    Layout l;
    // Maps progress to the panel's y: 0 gives 1250, 1 gives 560 and 0.5 the middle, 905.
    l.animationPowerUpPanel = platform::AnimationCurve::EaseInOut(0.0f, kHiddenY, 1.0f, kShownY);

    GameObject& panel = hudRoot.AddChild("rectBuyPowerUpPanel");
    l.rectBuyPowerUpPanel = &ScreenTemplates::Place(panel, Vector2(0.0f, kHiddenY), Vector2(720.0f, 330.0f));
    platform::Image& back = panel.AddComponent<platform::Image>();
    Theme::StylePanel(back);
    platform::Text& title = ScreenTemplates::AddLabel(panel, "Title", Vector2(0.0f, 115.0f), Vector2(620.0f, 70.0f),
                                                      Theme::FontSize(Theme::TextRole::Heading));
    Theme::StyleText(title, Theme::TextRole::Heading);
    title.gameObject().AddComponent<LangText>("LABEL_PRERUN_OFFER");
    Theme::Counter price = Theme::AddCounter(panel, "Price", Vector2(0.0f, -128.0f), Vector2(240.0f, 64.0f),
                                             platform::ImageShape::Coin);
    price.value->SetText("500");
    using platform::ImageShape;
    l.btnBuyBike = &MakeOfferButton(panel, "btnBuyBike", "LABEL_PRERUN_BIKE", ImageShape::Car);
    l.btnBuyLulo = &MakeOfferButton(panel, "btnBuyLulo", "LABEL_PRERUN_LULO", ImageShape::Coin);
    l.btnBuySpeed = &MakeOfferButton(panel, "btnBuySpeed", "LABEL_PRERUN_SPEED", ImageShape::PlayTriangle);
    l.btnBuyMagnet = &MakeOfferButton(panel, "btnBuyMagnet", "LABEL_PRERUN_MAGNET", ImageShape::Heart);
    l.btnBuyZeph = &MakeOfferButton(panel, "btnBuyZeph", "LABEL_PRERUN_ZEPH", ImageShape::Star);
    l.btnBuyNessa = &MakeOfferButton(panel, "btnBuyNessa", "LABEL_PRERUN_NESSA", ImageShape::Trophy);
    panel.SetActive(false);

    platform::Text* label = nullptr;
    l.btnPowerUps = &ScreenTemplates::AddButton(hudRoot, "btnPowerUps", Vector2(380.0f, -840.0f), Vector2(200.0f, 130.0f),
                                                label, Theme::ButtonKind::Accent);
    if (label) label->gameObject().AddComponent<LangText>("LABEL_POW_ITEMS");

    GameObject& particle = hudRoot.AddChild("buyParticle");
    auto& ps = particle.AddComponent<platform::ParticleSystem>();
    ps.main().playOnAwake = false;
    ps.main().loop = false;
    ps.main().duration = 1.0f;
    particle.SetActive(false);
    l.buyParticle = &particle;

    // The HUD's POW buttons, named after their fields, each with its power's icon.
    if (auto* hud = hudRoot.GetComponent<GameplayUI>()) {
        // The HUD component must already be on hudRoot with its layout set, or the POW buttons
        // keep their names and get no icon.
        const GameplayUI::Layout& h = hud->layout();
        const struct {
            Button* button;
            const char* name;
            ImageShape icon;
        } pows[] = {{h.powPimoButton, "btnPowerBike", ImageShape::Car},
                    {h.powLuButton, "btnPowerLulo", ImageShape::Coin},
                    {h.powMagnetButton, "btnPowerMagnet", ImageShape::Heart}};
        for (const auto& p : pows)
            if (p.button) {
                p.button->gameObject().SetName(p.name);
                Theme::AddIcon(p.button->gameObject(), "Icon", p.icon, Vector2(0.0f, 48.0f), 50.0f);
            }
    }
    hudRoot.AddComponent<PowerUpOfferUI>().SetLayout(l);
}

// Remaps the pointers alone; the curve in the layout is held by value and needs nothing. A pointer
// added to Layout must be added here, or a clone would keep using the template's object.
void PowerUpOfferUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    for (Button** b : {&l.btnPowerUps, &l.btnBuyBike, &l.btnBuyLulo, &l.btnBuySpeed, &l.btnBuyMagnet, &l.btnBuyZeph,
                       &l.btnBuyNessa})
        map.RemapInPlace(*b);
    map.RemapInPlace(l.rectBuyPowerUpPanel);
    map.RemapInPlace(l.buyParticle);
}

void PowerUpOfferUI::Bind(GameplayUI& hud, GameplayManager* gameplayManager, IUIManager* uiManager) {
    // m_hud doubles as the bound flag: a second call returns here, so no button gets its listener
    // twice.
    if (m_hud) return;
    m_hud = &hud;
    m_gameplayManager = gameplayManager;
    m_uiManager = uiManager;
    const Layout& l = m_layout;
    auto wire = [](Button* button, auto handler) {
        if (button) button->onClick().AddListener(handler);
    };
    wire(l.btnPowerUps, [this] { OnPowBtnClick(); });
    wire(l.btnBuyBike, [this] { OnBuyBikeClicked(); });
    wire(l.btnBuyLulo, [this] { OnBuyLulo(); });
    wire(l.btnBuySpeed, [this] { OnBuySpeedUp(); });
    wire(l.btnBuyNessa, [this] { OnBuyNessa(); });
    wire(l.btnBuyMagnet, [this] { OnBuyMagnet(); });
    wire(l.btnBuyZeph, [this] { OnBuyZeph(); });
    const GameplayUI::Layout& h = hud.layout();
    wire(h.powPimoButton, [this] { OnPowPimoClick(); });
    wire(h.powLuButton, [this] { OnPowLuloClick(); });
    wire(h.powMagnetButton, [this] { OnPowMagnetClick(); });
    m_listeners.push_back(IGameplayManager::CharacterStopped.Subscribe([this](IGameplayManager*) {
        CharacterStoppedListener();
    }));
}

void PowerUpOfferUI::OnDestroy() { m_listeners.clear(); }

// --- the offer ---

std::string_view PowerUpOfferUI::PickupName(Kind kind) {
    // These are the names the pickup manager is asked for in PlacePickup, so they must match its
    // objects and not the kind: Bike is placed as Potion, Zeph as Gasing.
    switch (kind) {
        case Kind::Bike: return "Potion";
        case Kind::Lulo: return "CoinBlaster";
        case Kind::Magnet: return "Magnet";
        case Kind::Zeph: return "Gasing";
        case Kind::Nessa: return "Shoes";
        case Kind::Speed: return "";
    }
    return "";
}

// Key of the level record in the power-up table. Speed maps to None; OnBuySpeedUp does not look up
// a record.
PowerUpType PowerUpOfferUI::TableId(Kind kind) {
    switch (kind) {
        case Kind::Bike: return PowerUpType::Bike;
        case Kind::Lulo: return PowerUpType::Lulo;
        case Kind::Magnet: return PowerUpType::Magnet;
        case Kind::Zeph: return PowerUpType::Zeph;
        case Kind::Nessa: return PowerUpType::Nessa;
        case Kind::Speed: return PowerUpType::None;
    }
    return PowerUpType::None;
}

Button* PowerUpOfferUI::OfferButton(Kind kind) const {
    switch (kind) {
        case Kind::Bike: return m_layout.btnBuyBike;
        case Kind::Lulo: return m_layout.btnBuyLulo;
        case Kind::Magnet: return m_layout.btnBuyMagnet;
        case Kind::Zeph: return m_layout.btnBuyZeph;
        case Kind::Nessa: return m_layout.btnBuyNessa;
        case Kind::Speed: return m_layout.btnBuySpeed;
    }
    return nullptr;
}

void PowerUpOfferUI::ShowBuyPowerUpMenu() {
    if (!m_gameplayManager) return;
    const CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    // A balance equal to the price is enough: with a price of 500, 500 coins show the offer and
    // 499 do not. Without a wallet there is no offer.
    if (!wallet || wallet->Coin() < m_gameplayManager->gameplaySetting().buyPowerUpPrice) return;
    buyPowerUpActive = true;
    buyPowerUpAnimationProgress = 0.0f;
    powerUpDisplayDuration = kHoldSeconds;
    RandomizePowerUp();
    if (gameObject().activeInHierarchy()) StartRoutine(AnimatePanel());
    platform::Analytics::CustomEvent("pl_prerun_offer_total");
    platform::Analytics::CustomEvent("pl_prerun_offer", {{"type", std::string(OfferType(m_offered))}});
}

void PowerUpOfferUI::RandomizePowerUp() {
    for (Kind k : {Kind::Bike, Kind::Lulo, Kind::Speed, Kind::Magnet, Kind::Zeph, Kind::Nessa})
        if (Button* b = OfferButton(k)) b->gameObject().SetActive(false);
    const GameplayManager* gm = m_gameplayManager;
    // Draws 0 to 5, with 5 handled by default. A kind the player already holds as a POW item gives
    // way to Nessa or Speed: with none held each kind has 1 chance in 6, while with Pimo, Lu and
    // Magnet items all held Nessa has 3 in 6, Speed 2 and Zeph 1.
    switch (platform::Random::Range(0, 6)) {
        case 0: m_offered = gm && gm->PowPimoCount() < 1 ? Kind::Bike : Kind::Nessa; break;
        case 1: m_offered = Kind::Speed; break;
        case 2: m_offered = gm && gm->PowLuCount() < 1 ? Kind::Lulo : Kind::Speed; break;
        case 3: m_offered = gm && gm->PowMagnetCount() < 1 ? Kind::Magnet : Kind::Nessa; break;
        case 4: m_offered = Kind::Zeph; break;
        default: m_offered = Kind::Nessa; break;
    }
    if (Button* b = OfferButton(m_offered)) b->gameObject().SetActive(true);
}

void PowerUpOfferUI::SetPanelPosition(float progress) {
    if (!m_layout.rectBuyPowerUpPanel) return;
    Vector2 at = m_layout.rectBuyPowerUpPanel->anchoredPosition();
    at.y = m_layout.animationPowerUpPanel.Evaluate(progress);
    m_layout.rectBuyPowerUpPanel->SetAnchoredPosition(at);
}

void PowerUpOfferUI::SetPanelShown(bool shown) {
    if (m_layout.rectBuyPowerUpPanel) m_layout.rectBuyPowerUpPanel->gameObject().SetActive(shown);
}

Routine PowerUpOfferUI::AnimatePanel() {
    SetPanelShown(true);
    const float length = static_cast<float>(m_layout.animationPowerUpPanel.KeyCount());
    // The exact comparison holds because powerUpDisplayDuration was assigned this same constant.
    // Once the hold has begun to count down it differs, so a routine restarted by OnEnable skips
    // the rise and goes on with the hold.
    while (buyPowerUpActive && buyPowerUpAnimationProgress < length && powerUpDisplayDuration == kHoldSeconds) {
        buyPowerUpAnimationProgress += platform::Time::deltaTime();
        SetPanelPosition(buyPowerUpAnimationProgress);
        co_await platform::WaitForEndOfFrame();
    }
    while (powerUpDisplayDuration > 0.0f && buyPowerUpActive) {
        powerUpDisplayDuration -= platform::Time::deltaTime();
        co_await platform::WaitForEndOfFrame();
    }
    // Does not test buyPowerUpActive: after a purchase the flag is already false and the panel
    // still has to slide out. It runs back from the progress reached, so an offer bought while the
    // panel is still rising returns from there.
    while (buyPowerUpAnimationProgress > 0.0f) {
        buyPowerUpAnimationProgress -= platform::Time::deltaTime();
        SetPanelPosition(buyPowerUpAnimationProgress);
        co_await platform::WaitForEndOfFrame();
    }
    buyPowerUpActive = false;
    buyPowerUpAnimationProgress = 0.0f;
    SetPanelShown(false);
}

void PowerUpOfferUI::OnEnable() {
    // Progress above 0 means the object was disabled with the panel out; AnimatePanel picks up
    // from the stored progress and hold time.
    if (buyPowerUpAnimationProgress > 0.0f) StartRoutine(AnimatePanel());
}

void PowerUpOfferUI::OnDisable() {
    // During a run the offer's state is kept for OnEnable to resume; outside one the offer is
    // dropped.
    if (m_gameplayManager && m_gameplayManager->isRunning) return;
    buyPowerUpActive = false;
    SetPanelShown(false);
}

void PowerUpOfferUI::CharacterStoppedListener() {
    // With progress at 0, OnEnable does not bring the panel back for the next run.
    buyPowerUpAnimationProgress = 0.0f;
    SetPanelPosition(0.0f);
}

// --- buying and spending ---

PowerUpLevelModel* PowerUpOfferUI::LevelOf(Kind kind) const {
    // The callers write through the returned pointer, which changes the duration for whoever reads
    // the same record until it is restored. Null when the game, its table or the record is
    // missing.
    IMainGameManager* game = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    PowerUpData* table = game ? game->powerUpData() : nullptr;
    return table ? table->GetPowerUp(TableId(kind), game->playerSession()) : nullptr;
}

bool PowerUpOfferUI::PlacePickup(Kind kind) {
    // Each lookup depends on the one before; a non-null pickups implies a non-null track, which is
    // why track is used below without its own check.
    ITreadmillManager* track = m_gameplayManager ? m_gameplayManager->treadmillManager() : nullptr;
    ATrackManager* pickups = track ? track->GetPowerUpManager() : nullptr;
    ICharacterControl* hero = m_gameplayManager ? m_gameplayManager->characterControl() : nullptr;
    IMainCharacter* body = hero ? hero->mainCharacter() : nullptr;
    const std::string_view name = PickupName(kind);
    // The pickup goes where the hero's body is (his lane), and only a free copy can go.
    if (!pickups || !body || !pickups->CheckObject(name)) {
        platform::Log::Warning("No free " + std::string(name) + " to place at the hero: nothing is paid or spent");
        return false;
    }
    pickups->SpawnObjectInstantly(name, body->transform().position(), track->GetCurrentIndex());
    // The spawn call alone is not taken as proof: the manager's current object must exist and
    // report itself spawned, because callers spend coins or items on a true result.
    return pickups->tempObj() && pickups->tempObj()->Spawned();
}

Routine PowerUpOfferUI::ResetStatus(PowerUpLevelModel* model, float duration) {
    // The arguments are copied into the coroutine frame, so they outlive the Buy or UsePow call
    // that started it.
    const DurationRestore restore{model, duration};
    co_await platform::WaitForSeconds(kResetDelay);
}

void PowerUpOfferUI::Buy(Kind kind) {
    if (!buyPowerUpActive || !m_gameplayManager || !m_gameplayManager->isRunning) return;
    PowerUpLevelModel* level = LevelOf(kind);
    if (!level) return;
    // The bought duration has to be in the record before the pickup is placed, so that a pickup
    // taken at once already finds it.
    const float remembered = level->duration;
    level->duration = m_gameplayManager->gameplaySetting().buyPowerUpDuration;
    // Nothing is paid and buyPowerUpActive stays true, so the offer can be tried again while the
    // panel is out.
    if (!PlacePickup(kind)) {
        level->duration = remembered;
        return;
    }
    // Cleared before paying, so another click stops at the first check; AnimatePanel sees it and
    // starts sliding the panel out.
    buyPowerUpActive = false;
    Pay();
    // The routine keeps the bought duration in the record for kResetDelay seconds after placing;
    // with the object inactive no routine is started and the record is restored at once.
    if (gameObject().activeInHierarchy())
        StartRoutine(ResetStatus(level, remembered));
    else
        level->duration = remembered;
    platform::Analytics::CustomEvent("pl_prerun_use");
    platform::Analytics::CustomEvent("pl_prerun", {{"name", std::string(PrerunName(kind))}});
}

void PowerUpOfferUI::OnBuySpeedUp() {
    if (!buyPowerUpActive || !m_gameplayManager || !m_gameplayManager->isRunning) return;
    // Adds to the current value instead of replacing it, so repeated purchases add up.
    if (ICharacterControl* hero = m_gameplayManager->characterControl())
        hero->SetPowerUpSpeed(hero->PowerUpSpeed() + kSpeedBonus);
    buyPowerUpActive = false;
    Pay();
    platform::Analytics::CustomEvent("pl_prerun_use");
    platform::Analytics::CustomEvent("pl_prerun", {{"name", std::string(PrerunName(Kind::Speed))}});
}

void PowerUpOfferUI::Pay() {
    ICharacterControl* hero = m_gameplayManager ? m_gameplayManager->characterControl() : nullptr;
    GameCamera* gameCamera = hero ? hero->gameCamera() : nullptr;
    platform::Camera* camera = gameCamera ? gameCamera->gameCamera : nullptr;
    Vector3 at(0.0f);
    if (camera && m_layout.rectBuyPowerUpPanel) {
        // Aims through the centre of the panel on screen: a rectangle with x 180 and width 720
        // gives 540. Only the UI layer within 5 units counts.
        const platform::UiRect r = m_layout.rectBuyPowerUpPanel->screenRect();
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(camera->ScreenPointToRay(Vector2(r.x + r.width / 2.0f, r.y + r.height / 2.0f)), 5.0f,
                                       platform::LayerMask::GetMask({"UI"}), hit))
            at = hit.point;
    }
    if (GameObject* particle = m_layout.buyParticle) {
        if (camera) particle->transform().SetParent(&camera->transform(), true);
        particle->transform().SetPosition(at);
        particle->transform().SetRotation(platform::kIdentity);
        particle->SetActive(true);
        if (auto* ps = particle->GetComponent<platform::ParticleSystem>()) ps->Play();
        // Shown for 5 s; the one template copy is used again by the next purchase.
        StopRoutine(m_particleRoutine);
        // The earlier timer had to be stopped first: started by a purchase 3 s ago, it would hide
        // this effect after 2 s instead of 5.
        if (gameObject().activeInHierarchy()) m_particleRoutine = StartRoutine(HideBuyParticle());
    }
    IMainGameManager* game = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    if (game) game->PlayUISound("UI/screen_shop_buy_coin");
    const int price = m_gameplayManager ? m_gameplayManager->gameplaySetting().buyPowerUpPrice : 0;
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) wallet->AddDeltaCoin(-price);
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventSpendVirtualCurrency("pre-run_powerup", "coin", price);
}

Routine PowerUpOfferUI::HideBuyParticle() {
    co_await platform::WaitForSeconds(kParticleSeconds);
    if (m_layout.buyParticle) m_layout.buyParticle->SetActive(false);
}

void PowerUpOfferUI::OnPowBtnClick() {
    IMainGameManager* game = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    if (game) game->PlayUISound("UI/general_close_button");
    GameObject* panel = m_hud ? m_hud->layout().powPanel : nullptr;
    powBtnActive = !powBtnActive;
    if (panel) panel->SetActive(powBtnActive);
}

void PowerUpOfferUI::UsePow(Kind kind) {
    GameplayManager* gm = m_gameplayManager;
    // POW items are refused outside a run, once the boss has spawned and during the boss's entry.
    if (!gm || !gm->isRunning || gm->isBossSpawned() || (m_hud && m_hud->isBossEntry)) return;
    bool running = false;
    int count = 0;
    switch (kind) {
        case Kind::Bike: running = gm->isBike; count = gm->PowPimoCount(); break;
        case Kind::Lulo: running = gm->isLu; count = gm->PowLuCount(); break;
        case Kind::Magnet: running = gm->isMagnet; count = gm->PowMagnetCount(); break;
        case Kind::Zeph: running = gm->isZeph; count = gm->PowZephCount(); break;
        default: return;
    }
    // A power that is already running can't be stacked, and at least one item must be held.
    if (running || count < 1) return;
    if (!SecuredConnectionManager::InternetReachable() || !SecuredConnectionManager::ServerReachable()) return;
    PowerUpLevelModel* level = LevelOf(kind);
    if (!level) return;
    const float remembered = level->duration;
    // Zeph runs for the bought duration; the other kinds keep the duration of their own level, so
    // restoring it writes back the same value.
    if (kind == Kind::Zeph) level->duration = gm->gameplaySetting().buyPowerUpDuration;
    if (!PlacePickup(kind)) {
        level->duration = remembered;
        return;
    }
    // The item is used only now that the pickup is out. The default branch can only be Zeph here,
    // as the switch above returned for the remaining kinds.
    switch (kind) {
        case Kind::Bike: gm->UsePowPimo(); break;
        case Kind::Lulo: gm->UsePowLu(); break;
        case Kind::Magnet: gm->UsePowMagnet(); break;
        default: gm->UsePowZeph(); break;
    }
    if (gameObject().activeInHierarchy())
        StartRoutine(ResetStatus(level, remembered));
    else
        level->duration = remembered;
    platform::Analytics::CustomEvent("pl_pow_use");
    platform::Analytics::CustomEvent("pl_pow", {{"name", std::string(PowName(kind))}});
}

}  // namespace pimo
