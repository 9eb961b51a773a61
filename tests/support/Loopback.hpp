#pragma once
// The local game server's HTTP layer under the names the tests use.
#include "server/LoopbackServer.hpp"

namespace pimo::test {

using server::LoopbackHandler;
using server::LoopbackRequest;
using server::LoopbackResponse;
using server::LoopbackServer;
using server::TextPairs;

}  // namespace pimo::test
