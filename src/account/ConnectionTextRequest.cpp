/*
 * Gathers form fields together with the values to be signed, then completes the form with the
 * identity fields and an MD5 digest, and hands the outcome to one of two handlers. Form and digest
 * are filled side by side, so signed parameters have to be added before CompleteAndSignParameters
 * runs; a later one would be missing from the digest. Both outcome methods read
 * connectionResultObject, which the sender fills beforehand.
 */
#include "account/ConnectionTextRequest.hpp"

#include <algorithm>

#include "core/EncryptionManager.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/text/NumberText.hpp"

namespace pimo {

ConnectionTextRequest::ConnectionTextRequest(std::string path, Handler resultHandler, Handler errorHandler,
                                             ProtocolType protocolType, int timeOut, bool signParameters,
                                             Validator responseValidator, std::string connectingMessage)
    : m_onError(std::move(errorHandler)),
      m_onSuccess(std::move(resultHandler)),
      m_validator(std::move(responseValidator)),
      m_path(std::move(path)),
      m_connectingMessage(std::move(connectingMessage)),
      m_timeOut(timeOut),
      m_protocolType(protocolType),
      m_signParameters(signParameters) {}

ConnectionTextRequest& ConnectionTextRequest::AddParameter(std::string_view key, std::string_view value, bool sign) {
    if (value.empty()) {
        PimoDebugger::Print("ConnectionTextRequest: " + std::string(key) + " is empty and left out");
        return *this;
    }
    m_postData.Add(std::string(key), std::string(value));
    // Only the value is kept for the digest, not its key, so the order of the AddParameter calls
    // is part of the signature.
    if (sign) m_signedParameterValues.emplace_back(value);
    return *this;
}

ConnectionTextRequest& ConnectionTextRequest::AddParameter(std::string_view key, int value, bool sign) {
    // Zero has no special case here: it is sent and signed as "0".
    const std::string text = std::to_string(value);
    m_postData.Add(std::string(key), text);
    if (sign) m_signedParameterValues.push_back(text);
    return *this;
}

ConnectionTextRequest& ConnectionTextRequest::AddParameter(std::string_view key, float value, bool sign) {
    // Form and digest share this one text, so the number's formatting cannot differ between them.
    const std::string text = platform::NumberText::ToString(static_cast<double>(value));
    m_postData.Add(std::string(key), text);
    if (sign) m_signedParameterValues.push_back(text);
    return *this;
}

std::string ConnectionTextRequest::SignatureText(std::string_view guestId, std::string_view uid) const {
    std::string plain;
    // Values "5" and "abc", path "user/login", guest id "g7" and an empty uid give
    // "5abcuser_loging71".
    for (const std::string& value : m_signedParameterValues) plain += value;
    std::string signaturePath = m_path;
    std::replace(signaturePath.begin(), signaturePath.end(), '/', '_');
    return plain + signaturePath + std::string(guestId) + "1" + std::string(uid);
}

void ConnectionTextRequest::CompleteAndSignParameters(std::string_view guestId, std::string_view uid) {
    const std::string digest = EncryptionManager::GetMd5Hash(SignatureText(guestId, uid));
    if (!guestId.empty()) m_postData.Add("guest_id", std::string(guestId));
    // Has to match the "1" that SignatureText puts between guest id and uid.
    m_postData.Add("game_id", "1");
    if (!uid.empty()) m_postData.Add("uid", std::string(uid));
    m_postData.Add("signature", digest);
}

bool ConnectionTextRequest::ValidateResponse(const std::string& reply) const { return m_validator && m_validator(reply); }

void ConnectionTextRequest::OnConnectionSuccess() {
    // A missing reply counts as a failure even here; an empty string is still a result and reaches
    // the success handler.
    if (!connectionResultObject) {
        OnConnectionError();
        return;
    }
    if (m_onSuccess)
        m_onSuccess(*connectionResultObject);
    else
        PimoDebugger::Print("ConnectionTextRequest: " + m_path + " succeeded (no handler)");
}

void ConnectionTextRequest::OnConnectionError() {
    if (m_onError)
        m_onError(connectionResultObject ? *connectionResultObject : std::string("Result object is null"));
    else
        PimoDebugger::Print("ConnectionTextRequest: " + m_path + " failed (no handler)");
}

}  // namespace pimo
