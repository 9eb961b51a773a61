#pragma once
// The tests' stand-in game server is the local game server itself (src/server/),
// in memory and on a fixed clock unless told otherwise, under the names the
// tests use:
//
//     StandInGameServer server;
//     ConnectionSettings::SetActive(server.settings());
//     server.AnswerSecured("currency/add", {.payload = {{"coin", 15}}, .signedKeys = {"coin"}});
//     server.SetKnobs("currency/add", {.expireToken = true, .times = 1});
//
// See server/GameServer.hpp for what it answers and how it fails on purpose.
#include "server/GameServer.hpp"
#include "support/Loopback.hpp"

namespace pimo::test {

using StandInGameServer = server::GameServer;
using StandInKnobs = server::Knobs;
using StandInReply = server::Reply;
using StandInRecord = server::Record;
using StandInAccount = server::GuestAccount;
using StandInOptions = server::ServerOptions;

}  // namespace pimo::test
