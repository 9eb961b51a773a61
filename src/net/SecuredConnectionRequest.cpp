/*
 * Collects what one server request will send, turns it into a signed and optionally sealed form
 * field, and reads the reply back into a result object. The builder calls gather query parameters,
 * form fields and payloads, and Build closes the gathering by adding the signature path to the
 * signed values. Finalize then adds what depends on the attempt's session, Url gives the address,
 * and VerifyResponse opens the reply with the session values its caller passes in.
 * RemoveFinalizeAdditions takes back what Finalize added, so that the same request can be
 * finalized again under another session. The outcome stays in connectionStatus and
 * connectionResponseObject, from which OnConnectionSuccess and OnConnectionError feed the
 * handlers.
 */
#include "net/SecuredConnectionRequest.hpp"

#include <algorithm>
#include <cstdio>

#include "core/EncryptionManager.hpp"
#include "core/Extensions.hpp"
#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "core/PimoDebugger.hpp"
#include "net/AESManager.hpp"
#include "net/ConnectionSettings.hpp"
#include "net/IConnectionAccount.hpp"
#include "net/IConnectionUi.hpp"
#include "platform/app/Application.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/JwtHs256.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

using platform::json::ValueText;

namespace {

// Empty text counts as blank too, because all_of is true for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// Null and blank strings are blank; 0, false and empty containers are not.
bool IsBlankValue(const platform::json::JsonValue& value) {
    return value.is_null() || (value.is_string() && IsBlank(value.get_ref<const std::string&>()));
}

// Keeps empty parts, so "a..b" gives "a", "" and "b", and empty text gives one empty part. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The kind picked here decides which sentence CorruptedKindText puts in the error text, so several
// statuses share one: Malformed and InvalidKey both end as InvalidArgument. Meant for failed
// statuses; Ok falls through to the general failure at the end.
CryptoFailure FromJwtStatus(platform::JwtStatus status) {
    using platform::JwtStatus;
    switch (status) {
        case JwtStatus::Malformed:
            return CryptoFailure::Of(CryptoFailureKind::InvalidArgument, "The token is not made of three parts");
        case JwtStatus::InvalidKey: return CryptoFailure::Of(CryptoFailureKind::InvalidArgument, "No token key is configured");
        case JwtStatus::BadEncoding: return CryptoFailure::Of(CryptoFailureKind::Format, "The token is not Base64url text");
        case JwtStatus::BadJson: return CryptoFailure::Of(CryptoFailureKind::Json, "The token's claims are not a JSON object");
        case JwtStatus::UnsupportedAlgorithm:
            return CryptoFailure::Of(CryptoFailureKind::TokenSignature, "The token is not signed with HS256");
        case JwtStatus::BadSignature:
            return CryptoFailure::Of(CryptoFailureKind::TokenSignature, "The token's signature does not verify");
        case JwtStatus::Ok: break;
    }
    return CryptoFailure::Of(CryptoFailureKind::Other, "The token does not read");
}

}  // namespace

// The connecting text is looked up here, so a later change of language does not alter it unless
// SetDisplayMessage is called.
SecuredConnectionRequest::SecuredConnectionRequest(std::string path)
    : m_path(std::move(path)), m_displayMessage(LanguageText(LangID::LABEL_GENERAL_CONNECTING)) {
    ++TotalRequestCountSinceStartUp;
    char count[16];
    // Pads the class-wide counter to at least six digits behind the Unix seconds, which keeps
    // requests made in the same second apart: second 1700000000 and count 42 give
    // "1700000000000042".
    std::snprintf(count, sizeof count, "%06d", static_cast<int>(TotalRequestCountSinceStartUp));
    m_requestId = std::to_string(Extensions::UnixSeconds(platform::Clocks::UtcNow())) + count;
}

// True for failures that do not show whether the server carried out the request: no answer came,
// or the answer could not be read or verified. A negative code is a readable answer, so it counts
// only for the two codes tested below.
bool SecuredConnectionRequest::OutcomeUnknown() const {
    switch (connectionStatus) {
        case SecuredConnectionStatus::TimeOutError:
        case SecuredConnectionStatus::NetworkError:
        case SecuredConnectionStatus::NullMetadataError:
        case SecuredConnectionStatus::CorruptedDataError:
        case SecuredConnectionStatus::InvalidSignatureError:
        case SecuredConnectionStatus::InvalidDataError: return true;
        case SecuredConnectionStatus::NegativeCodeError:
            return connectionResponseCode == -5 || connectionResponseCode == -404;
        default: return false;
    }
}

bool SecuredConnectionRequest::IsPayingPath(std::string_view path) {
    static constexpr std::string_view kPaying[] = {
        "currency/add",  "currency/dec",    "currency/add_premium", "premium/add", "premium/dec",
        "gacha/get",     "gacha/x2",        "inventory/set",        "inventory/trade",
        "powerup/save",  "redeem/claim",    "redeem/get"};
    // The whole path must match, with exact case: "gacha/get" is found, "gacha/get/" is not.
    return std::find(std::begin(kPaying), std::end(kPaying), path) != std::end(kPaying);
}

std::shared_ptr<SecuredConnectionRequest> SecuredConnectionRequest::Create(std::string path) {
    return std::make_shared<SecuredConnectionRequest>(std::move(path));
}

// Falls back to the label key itself while no UI manager or language is available, so requests can
// be created before the UI exists.
std::string SecuredConnectionRequest::LanguageText(std::string_view labelKey) {
    if (uiManager)
        if (const GameLanguage* language = uiManager->GetLanguage()) return language->GetText(labelKey);
    return std::string(labelKey);
}

// --- builder -------------------------------------------------------------------

void SecuredConnectionRequest::Refuse(std::string_view operation, std::string_view why, std::string_view key) const {
    // A refused builder call only logs this warning and leaves the request as it was; the call
    // chain goes on, so the caller gets no other sign of it.
    PimoDebugger::PrintWarning(std::string(operation) + " refused on " + TextHead() + "): " + std::string(why) + " \"" +
                               std::string(key) + "\"");
}

// Set the path before Build, which stores the signature path derived from it. Url and
// VerifyResponse read the current path later, so a change in between would make the signed path
// and the requested one differ.
SecuredConnectionRequest& SecuredConnectionRequest::SetConnectionPath(std::string path) {
    m_path = std::move(path);
    return *this;
}

// Used exactly as given, without the slash replacement applied to the connection path. A blank
// value brings back the derived one.
SecuredConnectionRequest& SecuredConnectionRequest::SetCustomSignaturePath(std::string customSignaturePath) {
    m_customSignaturePath = std::move(customSignaturePath);
    return *this;
}

SecuredConnectionRequest& SecuredConnectionRequest::SetDisplayMessage(std::string displayMessage) {
    m_displayMessage = std::move(displayMessage);
    return *this;
}

SecuredConnectionRequest& SecuredConnectionRequest::SetConnectionProtocolType(ProtocolType protocolType) {
    m_protocolType = protocolType;
    return *this;
}

SecuredConnectionRequest& SecuredConnectionRequest::SetConnectionTimeOut(int timeOut) {
    m_timeOut = timeOut;
    return *this;
}

// The two directions are independent. Each flag chooses between the sealed field "txt" and the
// plain token field "jwt", for the request in Finalize and for the reply in VerifyResponse.
SecuredConnectionRequest& SecuredConnectionRequest::SetEncryption(bool requestIsEncrypted, bool responseIsEncrypted) {
    m_requestIsEncrypted = requestIsEncrypted;
    m_responseIsEncrypted = responseIsEncrypted;
    return *this;
}

SecuredConnectionRequest& SecuredConnectionRequest::SetVerificationType(VerificationType requestVerificationType,
                                                                        VerificationType responseVerificationType) {
    m_requestVerificationType = requestVerificationType;
    m_responseVerificationType = responseVerificationType;
    return *this;
}

SecuredConnectionRequest& SecuredConnectionRequest::SetConnectionSuccessHandler(ResultHandler action) {
    m_connectionSuccessHandler = std::move(action);
    return *this;
}

SecuredConnectionRequest& SecuredConnectionRequest::SetConnectionErrorHandler(ResultHandler action) {
    m_connectionErrorHandler = std::move(action);
    return *this;
}

// Consulted only for replies verified as Full or Partial, after their signature has matched.
SecuredConnectionRequest& SecuredConnectionRequest::SetAdditionalResponseValidator(ResponseValidator validator) {
    m_additionalResponseValidator = std::move(validator);
    return *this;
}

// The order matters: VerifyResponse joins the values in this order before hashing, so it must be
// the order the server used.
SecuredConnectionRequest& SecuredConnectionRequest::SetResponsePayloadKeysToVerify(std::vector<std::string> payloads) {
    m_payloadKeysToVerify = std::move(payloads);
    return *this;
}

// Has an effect on GET requests only, where Url then leaves out the changing "t" value.
SecuredConnectionRequest& SecuredConnectionRequest::EnableCacheGET() {
    m_cacheGET = true;
    return *this;
}

// `get` chooses the query string, otherwise the value becomes a form field. Names are unique
// within each of the two lists, so one name may appear in both. On a duplicate the first value
// stays; a blank value is logged but still added.
SecuredConnectionRequest& SecuredConnectionRequest::AddParameter(std::string_view key, const Value& value, bool get) {
    if (IsBlank(key)) {
        Refuse("AddParameter", "blank key", key);
        return *this;
    }
    if (get) {
        for (const auto& [name, text] : m_getParameters)
            if (name == key) {
                Refuse("AddParameter", "query parameter already present", key);
                return *this;
            }
    } else {
        for (const auto& [name, field] : m_parameters)
            if (name == key) {
                Refuse("AddParameter", "form field already present", key);
                return *this;
            }
    }
    if (IsBlankValue(value)) PimoDebugger::PrintWarning("AddParameter on " + TextHead() + "): blank value for \"" + std::string(key) + "\"");
    if (get) {
        m_getParameters.emplace_back(std::string(key), ValueText(value));
    } else {
        // The field is kept twice: m_parameters holds the original value, m_postData the text to
        // send. Both must change together, since RebuildForm recreates the second from the first.
        m_parameters.emplace_back(std::string(key), value);
        m_postData.Add(std::string(key), ValueText(value));
    }
    return *this;
}

// Works on form fields only; a query parameter of that name is not found and the call is refused.
SecuredConnectionRequest& SecuredConnectionRequest::RemoveParameter(std::string_view key) {
    if (IsBlank(key)) {
        Refuse("RemoveParameter", "blank key", key);
        return *this;
    }
    auto it = std::find_if(m_parameters.begin(), m_parameters.end(), [&](const auto& field) { return field.first == key; });
    if (it == m_parameters.end()) {
        Refuse("RemoveParameter", "no such form field", key);
        return *this;
    }
    m_parameters.erase(it);
    RebuildForm();
    return *this;
}

// Starts from an empty form and adds the remaining fields in their original order.
void SecuredConnectionRequest::RebuildForm() {
    m_postData = platform::WebForm();
    for (const auto& [name, value] : m_parameters) m_postData.Add(name, ValueText(value));
}

SecuredConnectionRequest& SecuredConnectionRequest::AddPayload(std::string_view key, const Value& value, bool sign) {
    if (IsBlank(key)) {
        Refuse("AddPayload", "blank key", key);
        return *this;
    }
    const std::string name(key);
    if (m_payloads.contains(name)) {
        Refuse("AddPayload", "payload already present", key);
        return *this;
    }
    if (IsBlankValue(value)) PimoDebugger::PrintWarning("AddPayload on " + TextHead() + "): blank value for \"" + name + "\"");
    m_payloads[name] = value;
    // A signed payload is also copied to m_signedPayloads, and its name is appended to
    // m_signedPayloadKeys. That list fixes the order in which SignatureText joins the values, so
    // the order of the AddPayload calls is part of the signature.
    if (sign) {
        m_signedPayloadKeys.push_back(name);
        m_signedPayloads[name] = value;
    }
    return *this;
}

SecuredConnectionRequest& SecuredConnectionRequest::RemovePayload(std::string_view key) {
    if (IsBlank(key)) {
        Refuse("RemovePayload", "blank key", key);
        return *this;
    }
    const std::string name(key);
    if (!m_payloads.contains(name)) {
        Refuse("RemovePayload", "no such payload", key);
        return *this;
    }
    m_payloads.erase(name);
    // The signed copy and its place in the order go too; otherwise the signature would still cover
    // a value that is no longer sent.
    if (auto signedEntry = m_signedPayloads.find(name); signedEntry != m_signedPayloads.end()) {
        m_signedPayloads.erase(signedEntry);
        std::erase(m_signedPayloadKeys, name);
    }
    return *this;
}

SecuredConnectionRequest& SecuredConnectionRequest::Build() {
    // A second run would append "signature_path" to the key list again, and SignatureText would
    // then include the path twice.
    if (m_isBuilt) {
        Refuse("Build", "already built", m_path);
        return *this;
    }
    // The path enters the signed values but not m_payloads, so it is hashed without being sent as
    // a claim. It comes after the payloads signed so far and before the identity values that
    // Finalize adds, the same layout VerifyResponse uses for replies.
    if (m_requestVerificationType == VerificationType::Full || m_requestVerificationType == VerificationType::Partial) {
        m_signedPayloadKeys.emplace_back("signature_path");
        m_signedPayloads["signature_path"] = GetSignaturePath();
    }
    m_isBuilt = true;
    return *this;
}

// --- protocol --------------------------------------------------------------------

std::string SecuredConnectionRequest::GetSignaturePath() const {
    // Without a custom path, "gacha/get" becomes "gacha_get".
    if (!IsBlank(m_customSignaturePath)) return m_customSignaturePath;
    std::string signaturePath = m_path;
    std::replace(signaturePath.begin(), signaturePath.end(), '/', '_');
    return signaturePath;
}

// Joins the values alone, without names or separators, in signing order. Signed payloads "abc" and
// "xyz" on path "gacha/get" give "abcxyzgacha_get", followed under Full by the guest id, game id
// and device id.
std::string SecuredConnectionRequest::SignatureText() const {
    std::string text;
    for (const std::string& key : m_signedPayloadKeys)
        if (auto entry = m_signedPayloads.find(key); entry != m_signedPayloads.end()) text += ValueText(entry->second);
    return text;
}

// Returns no value on success. A request that was not built, or whose verification type is None,
// gets no token and only has its query string prepared. Before finalizing again, call
// RemoveFinalizeAdditions: the payloads and the token field are otherwise already present,
// AddPayload and AddParameter refuse the new ones, and the old token stays in the form.
std::optional<CryptoFailure> SecuredConnectionRequest::Finalize(std::string_view secretKey, std::string_view sessionID) {
    if (m_isBuilt && m_requestVerificationType != VerificationType::None) {
        auto addPayload = [this](const char* key, const Value& value, bool sign) {
            // Checked before adding, because AddPayload refuses a name the caller has already
            // used. The caller's value then stays, and is not recorded for removal.
            const bool present = m_payloads.contains(key);
            AddPayload(key, value, sign);
            if (!present) m_finalizePayloadKeys.emplace_back(key);
        };
        // These three must be added before the signature is computed, since they are signed as
        // well.
        if (m_requestVerificationType == VerificationType::Full) {
            addPayload("guest_id", IConnectionAccount::Current().guestId(), true);
            addPayload("game_id", 1, true);
            addPayload("uid", platform::Application::deviceUniqueIdentifier(), true);
        }
        // Added unsigned, so the hash does not become part of the signed values it was made from.
        if (m_requestVerificationType == VerificationType::Full || m_requestVerificationType == VerificationType::Partial)
            addPayload("signature", EncryptionManager::GetMd5Hash(SignatureText()), false);

        // The token carries all payloads, signature included, so it has to be made after the last
        // addPayload call.
        const std::optional<std::string> token =
            platform::JwtHs256::Sign(m_payloads, ConnectionSettings::Active().tokenKey);
        // On this and the next early return, the payloads added so far are already recorded, so
        // RemoveFinalizeAdditions can still undo them. The query string keeps its previous
        // content.
        if (!token) return CryptoFailure::Of(CryptoFailureKind::InvalidArgument, "The token could not be signed");

        std::string field;
        std::string fieldValue;
        if (m_requestIsEncrypted) {
            std::string nonce;
            std::string tag;
            CryptoResult<platform::Bytes> sealed = AESManager::Encrypt(*token, secretKey, sessionID, nonce, tag);
            if (!sealed.ok()) return sealed.failure;
            field = "txt";
            // Four parts joined by dots: sealed token, nonce, tag and session id. Base64 text
            // contains no dot, so the first part cannot be split by mistake.
            fieldValue = platform::Base64::Encode(*sealed.value) + "." + nonce + "." + tag + "." + std::string(sessionID);
        } else {
            field = "jwt";
            fieldValue = *token;
        }
        // Same rule as for the payloads: a field of this name set by the caller stays and is not
        // marked for removal.
        const bool present = std::any_of(m_parameters.begin(), m_parameters.end(), [&](const auto& f) { return f.first == field; });
        AddParameter(field, fieldValue, false);
        if (!present) m_finalizeFormKey = field;
    }

    // Rebuilt from nothing, so finalizing again does not double the parameters. Each one starts
    // with '&' because Url has already opened the query: name "a" with value "b" gives "&a=b".
    m_getParamsString.clear();
    for (const auto& [key, value] : m_getParameters) {
        m_getParamsString += '&';
        platform::WebForm::AppendEscaped(m_getParamsString, key);
        m_getParamsString += '=';
        platform::WebForm::AppendEscaped(m_getParamsString, value);
    }
    return std::nullopt;
}

// Removes only what the last Finalize recorded, so the caller's own fields and payloads stay.
// Calling it with nothing recorded does nothing.
void SecuredConnectionRequest::RemoveFinalizeAdditions() {
    if (!m_finalizeFormKey.empty()) {
        std::erase_if(m_parameters, [&](const auto& field) { return field.first == m_finalizeFormKey; });
        RebuildForm();
        m_finalizeFormKey.clear();
    }
    // RemovePayload also clears the signed copies, so the next Finalize appends the identity
    // values in the same order as before. The check avoids a refusal warning for a payload that
    // has been removed in the meantime.
    for (const std::string& key : m_finalizePayloadKeys)
        if (m_payloads.contains(key)) RemovePayload(key);
    m_finalizePayloadKeys.clear();
}

// Call it after Finalize, which prepares the escaped query parameters appended at the end. No
// slash is put between base address and path, so one of them has to supply it.
std::string SecuredConnectionRequest::Url(std::string_view baseAddress) const {
    std::string url(baseAddress);
    url += m_path;
    url += "?p=aos&v=";
    url += platform::Application::version();
    if (m_path == "servertime" || m_path == "update/check_get_news") url += "&g=" + IConnectionAccount::Current().guestId();
    // The current second makes the address differ from earlier ones, so a cached reply is not
    // reused. It comes from the local clock, whereas the request id uses UTC.
    if (!(m_protocolType == ProtocolType::GET && m_cacheGET))
        url += "&t=" + std::to_string(Extensions::UnixSeconds(platform::Clocks::LocalNow()));
    url += m_getParamsString;
    return url;
}

// Checks run from the outside in: seal, token, then for Full and Partial the payload signature and
// the caller's validator. The first failure sets status and error text and returns false. The
// session values must be those the request was sealed with, and `tokenKey` is passed in rather
// than read from the settings as Finalize does. Response code and message must already be stored,
// because they fill gaps in the payload.
bool SecuredConnectionRequest::VerifyResponse(const Dictionary& reply, std::string_view secretKey,
                                              std::string_view sessionID, std::string_view tokenKey) {
    // A missing field reads as empty text, which then fails the part count or the token check
    // below instead of needing its own branch.
    auto textOf = [&](const char* key) {
        const Value* value = platform::json::Find(reply, key);
        return value ? ValueText(*value) : std::string();
    };

    std::string token;
    if (m_responseIsEncrypted) {
        const std::string sealed = textOf("txt");
        // The parts are views into `sealed`, which therefore has to stay a named local until
        // Decrypt has run.
        const std::vector<std::string_view> parts = Split(sealed, '.');
        if (parts.size() < 3) {
            FailCorrupted(CryptoFailure::Of(CryptoFailureKind::Other, "The sealed reply has fewer than three parts"));
            return false;
        }
        // The parts are passed in reverse: third, second, first. Further parts are ignored, and
        // the session id is the caller's, not one read from the reply.
        CryptoResult<platform::Bytes> opened = AESManager::Decrypt(parts[2], parts[1], parts[0], sessionID, secretKey);
        if (!opened.ok()) {
            FailCorrupted(opened.failure);
            return false;
        }
        token = platform::TextBytes::ToString(*opened.value);
    } else {
        token = textOf("jwt");
    }

    platform::JwtResult verified = platform::JwtHs256::Verify(token, tokenKey);
    if (!verified.Ok()) {
        FailCorrupted(FromJwtStatus(verified.status));
        return false;
    }
    Dictionary payload = std::move(verified.claims);

    // JWS replies skip the signature block below, so the missing code is filled in here.
    if (m_responseVerificationType == VerificationType::JWS && !payload.contains("code"))
        payload["code"] = connectionResponseCode;

    if (m_responseVerificationType == VerificationType::Full || m_responseVerificationType == VerificationType::Partial) {
        const Value* signature = platform::json::Find(payload, "signature");
        const std::string signatureText = signature ? ValueText(*signature) : std::string();
        // An MD5 hash written in hexadecimal has 32 characters, so any other length is rejected
        // before hashing.
        if (IsBlank(signatureText) || signatureText.size() != 32) {
            Fail(SecuredConnectionStatus::InvalidSignatureError, ") : Corrupt - Payload signature is invalid");
            return false;
        }
        std::string plain;
        // A listed key that the reply lacks adds nothing to the text; it is the hash comparison
        // that then decides.
        for (const std::string& key : m_payloadKeysToVerify)
            if (const Value* value = platform::json::Find(payload, key)) plain += ValueText(*value);
        plain += GetSignaturePath();
        // The same identity values in the same order as Finalize signs them; "1" is the game id.
        if (m_responseVerificationType == VerificationType::Full)
            plain += IConnectionAccount::Current().guestId() + "1" + platform::Application::deviceUniqueIdentifier();
        // Backslashes are dropped from the whole joined text, so a value a\/b is hashed as a/b.
        // Removing this would reject replies whose signature was made over the text without them.
        std::erase(plain, '\\');
        if (EncryptionManager::GetMd5Hash(plain) != signatureText) {
            Fail(SecuredConnectionStatus::InvalidSignatureError, ") : Corrupt - Payload signature is invalid");
            return false;
        }
        // Runs before the defaults are filled in, so the validator sees "code" and "message" only
        // if the server sent them.
        if (!Validate(payload)) {
            Fail(SecuredConnectionStatus::InvalidDataError, ") : Corrupt - Data is invalid");
            return false;
        }
        if (!payload.contains("code")) payload["code"] = connectionResponseCode;
    }
    if (!payload.contains("message")) payload["message"] = connectionResponseMessage;

    // Status and result are set only once every check has passed, so a successful status goes with
    // a complete payload. For a None reply "code" may still be absent, since no branch above adds
    // it.
    connectionStatus = SecuredConnectionStatus::ResponseReceivedSuccessfully;
    connectionResponseObject = std::move(payload);
    return true;
}

// Without a validator, any payload is accepted.
bool SecuredConnectionRequest::Validate(const Dictionary& obj) const {
    return m_additionalResponseValidator ? m_additionalResponseValidator(obj) : true;
}

// --- outcome --------------------------------------------------------------------

void SecuredConnectionRequest::Fail(SecuredConnectionStatus status, std::string_view tail) {
    // `tail` has to begin with ")", as do all texts put after TextHead() here.
    connectionStatus = status;
    connectionResponseObject = TextHead() + std::string(tail);
}

// Call it once the response code and message are stored; both go into the text.
void SecuredConnectionRequest::FailNegativeCode() {
    connectionStatus = SecuredConnectionStatus::NegativeCodeError;
    connectionResponseObject = TextHead() + ") - Error " + std::to_string(connectionResponseCode) + " : \n" +
                               connectionResponseMessage;
}

// Each text starts with the ")" that follows TextHead() and ends with a line break, after which
// FailCorrupted puts the failure's own message.
std::string_view SecuredConnectionRequest::CorruptedKindText(CryptoFailureKind kind) {
    switch (kind) {
        case CryptoFailureKind::Json: return ") - Corrupt : JSON de/serialization failed \n";
        case CryptoFailureKind::Cipher: return ") - Corrupt : Decryption process failed - CryptoException \n";
        case CryptoFailureKind::InvalidOperation:
            return ") - Corrupt : Decryption process failed - InvalidOperationException \n";
        case CryptoFailureKind::InvalidArgument: return ") - Corrupt : Decryption process failed - ArgumentException \n";
        case CryptoFailureKind::TokenSignature: return ") - Corrupt : JWT signature verification failed \n";
        case CryptoFailureKind::Format: return ") - Corrupt : Decoding failed - FormatException \n";
        case CryptoFailureKind::None:
        case CryptoFailureKind::Other: break;
    }
    return ") - Corrupt : Response data is malformed \n";
}

void SecuredConnectionRequest::FailCorrupted(const CryptoFailure& failure) {
    connectionStatus = SecuredConnectionStatus::CorruptedDataError;
    // The message, then "\nat\n" and the trace, which this build does not record.
    connectionResponseObject = TextHead() + std::string(CorruptedKindText(failure.kind)) + failure.message + "\nat\n";
    PimoDebugger::PrintError("Corrupted reply on " + TextHead() + "): " + failure.message);
}

void SecuredConnectionRequest::OnConnectionSuccess() {
    // A success without a result object is handed to the error handler, so the success handler can
    // rely on receiving a value.
    if (!connectionResponseObject) {
        OnConnectionError();
        return;
    }
    if (m_connectionSuccessHandler) m_connectionSuccessHandler(*connectionResponseObject);
}

void SecuredConnectionRequest::OnConnectionError() {
    // Without an error handler the failure ends here silently; status and text remain on the
    // request.
    if (!m_connectionErrorHandler) return;
    // After one of the Fail methods the value is a plain string, not the dictionary a verified
    // reply gives, so handlers must not look up keys in it unchecked.
    if (connectionResponseObject)
        m_connectionErrorHandler(*connectionResponseObject);
    else
        m_connectionErrorHandler(Value(TextHead() + ") : Result txt is null"));
}

}  // namespace pimo
