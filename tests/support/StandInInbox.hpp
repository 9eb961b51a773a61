#pragma once
// The inbox side of the stand-in game server: the local game server's (src/server/Inbox.hpp).
#include "server/Inbox.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {

using StandInInbox = server::Inbox;
using StandInCode = server::RedeemReward;

}  // namespace pimo::test
