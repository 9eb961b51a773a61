/*
 * Runs the rewarded video and the interstitial slots over one class-wide Shared object. A video
 * request resets the flags, stores the caller's actions and starts the load; the video's events
 * then set atomics, possibly on another thread, and Update reads them on the main thread to run an
 * action and report through AdLogger. State() compares the ad network's generation on each call
 * and starts over when it differs, so Shared must be reached through it. Interstitials use neither
 * flags nor reports: a slot holds its ad and a shown mark, and is checked when a show is asked
 * for.
 */
#include "core/AdsManager.hpp"

#include <array>

#include "core/AdLogger.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "core/ServiceSettings.hpp"
#include "platform/app/Application.hpp"
#include "platform/crypto/Hash.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/Services.hpp"

namespace pimo {

// Written by the network's thread: the atomics and, under its lock, the failure text.
struct AdsManager::Shared {
    std::uint64_t network = 0;  // the generation of the ad network this state belongs to

    std::atomic<bool> isLoadingAds{false};
    // Starts true and is set true again by a request, so until a loaded event comes hasLoadedAds()
    // stays false and a finished wait counts as a failure.
    std::atomic<bool> failedLoadingAds{true};
    std::atomic<bool> hasRewardedAds{false};
    std::atomic<bool> hasClosedAds{false};
    std::atomic<bool> hasShownAds{false};
    std::mutex failureLock;
    std::string failureMessage;  // of the current request
    std::vector<platform::Subscription> videoEvents;

    // Main thread only.
    bool lastIsLoadingAds = false;
    std::string currentAdUnitId;
    AdReference reference = AdReference::FreeRevive;
    std::function<void()> onRewarded;
    std::function<void()> onSkipped;
    std::array<std::unique_ptr<platform::IInterstitialAd>, kInterstitialSlots> interstitials;
    std::array<bool, kInterstitialSlots> shown{};
    bool consent = false;

    // The video's events: flags only (they may come on the network's thread).
    void Attach(platform::IRewardedVideo& video) {
        // The handlers capture this, which stays valid because State() keeps the object in a
        // static. The failure flag drops before the loading flag: Update takes the end of loading
        // as its cue, and in the other order could report LoadFailed for a video that loaded.
        videoEvents.push_back(video.onLoaded.Subscribe([this] {
            failedLoadingAds = false;
            isLoadingAds = false;
        }));
        videoEvents.push_back(video.onFailedToLoad.Subscribe([this](const std::string& message) {
            {
                // Stored before isLoadingAds drops, so the frame that notices the end finds the
                // text in place. failedLoadingAds needs no change, as the request already set it.
                std::lock_guard lock(failureLock);
                failureMessage = message;
            }
            isLoadingAds = false;
        }));
        videoEvents.push_back(video.onRewarded.Subscribe([this] { hasRewardedAds = true; }));
        videoEvents.push_back(video.onClosed.Subscribe([this] { hasClosedAds = true; }));
    }

    // Goes back to the state before any request, except for consent, which is the player's choice
    // and outlives the network. The subscriptions go first: a handler still running after the
    // resets could set a flag again.
    void Forget() {
        videoEvents.clear();  // waits for a handler in flight on the network's thread
        for (auto& slot : interstitials) slot.reset();
        shown = {};
        isLoadingAds = false;
        failedLoadingAds = true;
        hasRewardedAds = false;
        hasClosedAds = false;
        hasShownAds = false;
        {
            std::lock_guard lock(failureLock);
            failureMessage.clear();
        }
        lastIsLoadingAds = false;
        currentAdUnitId.clear();
        reference = AdReference::FreeRevive;
        onRewarded = nullptr;
        onSkipped = nullptr;
    }
};

namespace {

platform::IAdNetworkClient& Network() { return platform::Services::adNetwork(); }

const std::string& SlotUnit(int slot) {
    const ServiceSettings& ids = ServiceSettings::Active();
    switch (slot) {
        case 2: return ids.interstitialUnitId2;
        case 3: return ids.interstitialUnitId3;
        case 4: return ids.interstitialUnitId4;
        default: return ids.interstitialUnitId1;
    }
}

// Guards the slot - 1 indexing: slots 1 to 4 map to 0 to 3, while 0 would become a huge size_t and
// 5 would give index 4, past the end.
bool ValidSlot(int slot) {
    if (slot >= 1 && slot <= AdsManager::kInterstitialSlots) return true;
    platform::Log::Error("AdsManager: there is no interstitial slot " + std::to_string(slot));
    return false;
}

}  // namespace

AdsManager::Shared& AdsManager::State() {
    static Shared shared;
    // A new ad network (tests replace the services) has none of the old one's ads.
    if (shared.network != platform::Services::adNetworkGeneration()) {
        // Forget must come before Attach, since it drops the subscriptions and would take the new
        // ones with it.
        shared.Forget();
        shared.network = platform::Services::adNetworkGeneration();
        shared.Attach(Network().rewardedVideo());
    }
    return shared;
}

AdsManager::AdsManager() = default;
// Copies the base part alone: the copy starts uninitialised, without a dimmer, and looks up its
// own manager in Awake.
AdsManager::AdsManager(const AdsManager& other) : Component(other) {}
AdsManager::~AdsManager() = default;

AdsManager* AdsManager::instance() {
    if (!s_instance) platform::Log::Error("No AdsManager exists in the scene");
    return s_instance;
}

void AdsManager::Awake() {
    s_instance = this;
    m_mainGameManager = gameObject().GetComponent<IMainGameManager>();
}

void AdsManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void AdsManager::Initialize() {
    State();  // attaches the video's event handlers for this network
    platform::IAdNetworkClient& network = Network();
    network.SetPauseAppWhileShowing(true);
    network.Initialize(ServiceSettings::Active().adNetworkAppId);
    // A second try for a manager that Awake did not find. With none at all, the consent keeps its
    // earlier value, false at first.
    if (!m_mainGameManager) m_mainGameManager = gameObject().GetComponent<IMainGameManager>();
    if (m_mainGameManager) SetPersonalizedAdsConsent(m_mainGameManager->playerSession().PersonalConsentAccept());

    m_initialized = true;
    PimoDebugger::Print("Ad network initialised");
}

// --- rewarded video ---

bool AdsManager::hasLoadedAds() { return !State().failedLoadingAds && Network().rewardedVideo().IsLoaded(); }

bool AdsManager::isLoadingAds() { return State().isLoadingAds; }

void AdsManager::StopRequest() { State().isLoadingAds = false; }

AdReference AdsManager::reference() { return State().reference; }

std::string AdsManager::currentAdUnitId() { return State().currentAdUnitId; }

std::string AdsManager::failureMessage() {
    Shared& state = State();
    std::lock_guard lock(state.failureLock);
    return state.failureMessage;
}

void AdsManager::RequestRewardBasedVideo(std::string_view aosAdUnitId, std::string_view /*iosAdUnitId*/,
                                         std::function<void()> onRewarded, std::function<void()> onSkipped,
                                         AdReference reference) {
    Shared& state = State();
    platform::IAdNetworkClient& network = Network();
    const std::string unit =
        platform::Application::isDevelopmentBuild ? network.testRewardedUnitId() : std::string(aosAdUnitId);
    // A shown video is spent, so asking for the same unit again after a show passes this check and
    // loads anew.
    if (!state.hasShownAds && unit == state.currentAdUnitId && (state.isLoadingAds || hasLoadedAds())) return;

    // The flags are set before Load is called below: an event may come at once on another thread,
    // and a later reset would wipe it out.
    state.isLoadingAds = true;
    state.hasRewardedAds = false;
    state.hasClosedAds = false;
    state.hasShownAds = false;
    state.currentAdUnitId = unit;
    state.reference = reference;
    state.failedLoadingAds = true;
    {
        // A failure of an earlier request is not this one's.
        std::lock_guard lock(state.failureLock);
        state.failureMessage.clear();
    }
    state.onRewarded = std::move(onRewarded);
    state.onSkipped = std::move(onSkipped);
    network.rewardedVideo().Load(platform::AdRequest{.nonPersonalized = !state.consent}, unit);
    PimoDebugger::Print("Rewarded video requested: " + unit);
}

void AdsManager::ShowRewardBasedVideo() {
    Network().rewardedVideo().Show();
    State().hasShownAds = true;
    PimoDebugger::Print("Rewarded video shown");
}

void AdsManager::Update() {
    Shared& state = State();
    if (state.hasClosedAds) {
        const bool rewarded = state.hasRewardedAds;
        state.hasClosedAds = false;
        // Cleared before the action runs, so a close that arrives meanwhile is kept for the next
        // frame.
        state.hasRewardedAds = false;
        // A copy runs: the action may ask for the next video, which replaces the stored ones.
        const std::function<void()> action = rewarded ? state.onRewarded : state.onSkipped;
        if (action) action();
        Report(rewarded ? AdStatus::ShowSuccess : AdStatus::ShowSkipped, {});
    }
    // Read once, and after the action, so a load the action started and that is still running is
    // seen now; a later frame then notices its end as true turning to false.
    const bool loading = state.isLoadingAds;
    if (state.lastIsLoadingAds && !loading) {
        // The load's own outcome: a video shown since it loaded is no longer loaded, yet it did load.
        if (!state.failedLoadingAds)
            Report(AdStatus::LoadSuccess, {});
        else
            Report(AdStatus::LoadFailed, failureMessage());
    }
    state.lastIsLoadingAds = loading;
}

void AdsManager::Report(AdStatus status, std::string_view message) {
    AdLogger::Log(status, AdProvider::AdNetwork, State().reference, message);
}

void AdsManager::LogAdStatus(AdStatus status, std::string_view message) { Report(status, message); }

// --- interstitials ---

void AdsManager::RequestInterstitial(int slot) {
    if (!ValidSlot(slot)) return;
    Shared& state = State();
    const std::string& unit = SlotUnit(slot);
    auto& ad = state.interstitials[static_cast<std::size_t>(slot - 1)];
    // The assignment frees the slot's earlier ad, loaded or not, and the cleared mark below lets
    // the new one be shown.
    ad = Network().CreateInterstitial(unit);
    state.shown[static_cast<std::size_t>(slot - 1)] = false;
    state.currentAdUnitId = unit;
    if (ad) ad->Load(platform::AdRequest{.nonPersonalized = !state.consent});
    PimoDebugger::Print("Interstitial " + std::to_string(slot) + " requested");
}

void AdsManager::ShowInterstitial(int slot) {
    if (!ValidSlot(slot)) return;
    Shared& state = State();
    const std::size_t index = static_cast<std::size_t>(slot - 1);
    // Looks at the slot afresh on each call, because the request in between replaces the ad. For
    // an empty slot the first call requests an ad and, if it is not loaded at once, shows nothing;
    // a later call shows it when it has loaded. From then on the shown mark makes further calls do
    // nothing until RequestInterstitial clears it.
    const auto loaded = [&state, index] { return state.interstitials[index] && state.interstitials[index]->IsLoaded(); };
    if (!loaded() && !state.shown[index]) RequestInterstitial(slot);
    if (loaded() && !state.shown[index]) {
        state.interstitials[index]->Show();
        state.shown[index] = true;
        PimoDebugger::Print("Interstitial " + std::to_string(slot) + " shown");
    }
}

bool AdsManager::hasInterstitial(int slot) {
    return ValidSlot(slot) && State().interstitials[static_cast<std::size_t>(slot - 1)] != nullptr;
}

bool AdsManager::interstitialShown(int slot) {
    return ValidSlot(slot) && State().shown[static_cast<std::size_t>(slot - 1)];
}

// --- the rest ---

void AdsManager::ShowConnectingDimmer() {
    if (connectingDimmer) connectingDimmer(true);
}

void AdsManager::HideConnectingDimmer() {
    if (connectingDimmer) connectingDimmer(false);
}

void AdsManager::SetPersonalizedAdsConsent(bool consent) {
    State().consent = consent;
    platform::Services::adMediation().SetConsent(consent);
}

bool AdsManager::personalizedAdsConsent() { return State().consent; }

std::string AdsManager::Md5Sum(std::string_view strToEncrypt) { return platform::Hash::Md5Hex(strToEncrypt); }

}  // namespace pimo
