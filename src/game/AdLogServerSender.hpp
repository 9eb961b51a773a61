#pragma once
// Sends the ad results of AdLogger to the game server: "ads/log", request
// verification Full, reply verification JWS, the four entries signed in their
// order, in the background with the no-connection window on failure.
#include "core/AdLogger.hpp"

namespace pimo {

class AdLogServerSender {
public:
    static void Send(const AdLogger::Entry& entry);
    // Makes Send the sender of AdLogger.
    static void Install();
};

}  // namespace pimo
