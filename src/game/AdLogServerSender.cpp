/*
 * Wraps one AdLogger entry in a signed request and hands it to the connection manager; AdLogger
 * reaches it only after Install has run.
 */
#include "game/AdLogServerSender.hpp"

#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "net/VerificationType.hpp"

namespace pimo {

void AdLogServerSender::Send(const AdLogger::Entry& entry) {
    auto request = SecuredConnectionRequest::Create(std::string(AdLogger::kPath));
    request->SetVerificationType(VerificationType::Full, VerificationType::JWS)
        .AddSignedPayload("provider", entry.provider)
        .AddSignedPayload("status", entry.status)
        .AddSignedPayload("message", entry.message)
        .AddSignedPayload("reference", entry.reference)
        .Build();
    // The reply is not read.
    SecuredConnectionManager::Request(request, true, true);
}

// Send is static, so AdLogger gets a plain function and no sender object has to be kept alive.
void AdLogServerSender::Install() { AdLogger::SetSender(&AdLogServerSender::Send); }

}  // namespace pimo
