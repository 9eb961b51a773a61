#pragma once
// Values shared by the ad services.
#include <string>

namespace pimo::platform {

// How shown content ended, as the engine's ad service reports it.
enum class ShowResult { Failed, Skipped, Finished };

// Targeting of an ad request; the default request asks for nothing special.
struct AdRequest {
    bool nonPersonalized = false;
};

// What the local stand-in ads do, for tests and offline play.
enum class LocalAdOutcome {
    Rewarded,    // plays to the end and rewards
    Skipped,     // closed before the reward
    FailToLoad,  // no fill: loads fail, nothing is ready
    FailToShow,  // loads, but showing fails (network: closed without reward)
};

struct LocalAdBehaviour {
    double loadSeconds = 0.05;  // real seconds before a load answers
    double playSeconds = 0.5;   // real seconds an ad plays
    LocalAdOutcome outcome = LocalAdOutcome::Rewarded;
    std::string failureMessage = "No fill";
};

}  // namespace pimo::platform
