#pragma once
// The shop side of the stand-in game server: the local game server's (src/server/Shop.hpp).
#include "server/Shop.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {

using StandInShop = server::Shop;

}  // namespace pimo::test
