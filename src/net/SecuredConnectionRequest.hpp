#pragma once
// One request to the game server: its path, method, time-out and connecting
// text, plain parameters (query or form), the payload entries that travel in a
// signed JSON Web Token (some of them entering an MD5 signature), the reply keys
// to verify, the verification and encryption settings, and the handlers.
//
// A feature creates it, fills it through the builder operations, calls Build and
// hands it to SecuredConnectionManager::Request; it never waits on it itself.
// The manager calls Finalize before each transfer (signature, token, sealing),
// checks the reply (VerifyResponse for the token kinds) and calls one handler,
// once, on the main thread.
//
//     auto request = SecuredConnectionRequest::Create("currency/add");
//     request->SetVerificationType(VerificationType::Partial, VerificationType::Partial)
//         .AddSignedPayload("category", "run")
//         .AddSignedPayload("amount", 5)
//         .SetConnectionSuccessHandler(onAdded)
//         .Build();
//     SecuredConnectionManager::Request(request, false, true);
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/CryptoFailure.hpp"
#include "net/ProtocolType.hpp"
#include "net/SecuredConnectionStatus.hpp"
#include "net/VerificationType.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/web/WebForm.hpp"

namespace pimo {

class IConnectionUi;

class SecuredConnectionRequest {
public:
    using Value = platform::json::JsonValue;
    using Dictionary = platform::json::Dictionary;
    // Receives the result: the verified payload (an object), the reply text (verification
    // None), or an error text.
    using ResultHandler = std::function<void(const Value&)>;
    using ResponseValidator = std::function<bool(const Dictionary&)>;

    // The 2D screen manager, for the language of the default connecting text; set by the
    // main game manager when it is created. Borrowed.
    static inline IConnectionUi* uiManager = nullptr;
    // Requests created since the game started (main thread only).
    static inline std::int32_t TotalRequestCountSinceStartUp = 0;

    // A request with the defaults: POST, 5 s, verification Full both ways, encrypted both
    // ways, the language's connecting text. Its id is the UTC time in Unix seconds followed
    // by the new request count in at least six digits.
    explicit SecuredConnectionRequest(std::string path);
    static std::shared_ptr<SecuredConnectionRequest> Create(std::string path);

    // The current language's text for a label key; the key itself without a screen manager.
    static std::string LanguageText(std::string_view labelKey);

    // --- builder (each returns the request; a refusal is logged and changes nothing) ---
    SecuredConnectionRequest& SetConnectionPath(std::string path);
    SecuredConnectionRequest& SetCustomSignaturePath(std::string customSignaturePath);
    SecuredConnectionRequest& SetDisplayMessage(std::string displayMessage);
    SecuredConnectionRequest& SetConnectionProtocolType(ProtocolType protocolType);
    SecuredConnectionRequest& SetConnectionTimeOut(int timeOut);
    SecuredConnectionRequest& SetEncryption(bool requestIsEncrypted, bool responseIsEncrypted);
    SecuredConnectionRequest& SetVerificationType(VerificationType requestVerificationType,
                                                  VerificationType responseVerificationType);
    SecuredConnectionRequest& SetConnectionSuccessHandler(ResultHandler action);
    SecuredConnectionRequest& SetConnectionErrorHandler(ResultHandler action);
    SecuredConnectionRequest& SetAdditionalResponseValidator(ResponseValidator validator);
    SecuredConnectionRequest& SetResponsePayloadKeysToVerify(std::vector<std::string> payloads);
    SecuredConnectionRequest& EnableCacheGET();
    // `get`: a query parameter (the value's text); otherwise a form field. Refuses a blank
    // key and a key already present in the same group.
    SecuredConnectionRequest& AddParameter(std::string_view key, const Value& value, bool get = false);
    // Removes a form field (query parameters stay).
    SecuredConnectionRequest& RemoveParameter(std::string_view key);
    // Adds a token entry; `sign` also appends it to the signature order. Refuses a blank
    // key and a key already in the payload.
    SecuredConnectionRequest& AddPayload(std::string_view key, const Value& value, bool sign);
    SecuredConnectionRequest& AddSignedPayload(std::string_view key, const Value& value) { return AddPayload(key, value, true); }
    SecuredConnectionRequest& AddUnsignedPayload(std::string_view key, const Value& value) { return AddPayload(key, value, false); }
    SecuredConnectionRequest& RemovePayload(std::string_view key);
    // Full or Partial: "signature_path" joins the signature order (signed, never sent).
    // Marks the request built; a second call is refused.
    SecuredConnectionRequest& Build();

    // --- protocol (the manager's side) ---
    // The custom signature path when set, else the path with "/" turned into "_".
    std::string GetSignaturePath() const;
    // Before each transfer: for a built request with verification other than None, the
    // account entries (Full), the signature (Full, Partial), the token and the "txt" or
    // "jwt" form field; then the query text. A failure to seal (a session key that is
    // not 16 bytes, a token key that is missing) is returned and nothing is sealed.
    std::optional<CryptoFailure> Finalize(std::string_view secretKey, std::string_view sessionID);
    // Takes back what the last Finalize added, so the next one starts afresh.
    void RemoveFinalizeAdditions();
    // base + path + "?p=aos&v=" + version, "&g=" + guest id for "servertime" and
    // "update/check_get_news", "&t=" + the local clock in Unix seconds (not for a cached
    // GET), then the query parameters.
    std::string Url(std::string_view baseAddress) const;
    // Checks a token reply (Full, Partial, JWS): opens "txt" or reads "jwt", verifies the
    // token with `tokenKey`, then the signature and the validator, and adds "code" and
    // "message" when missing. On success the status is ResponseReceivedSuccessfully and
    // the result the payload; on failure the status and text tell why.
    bool VerifyResponse(const Dictionary& reply, std::string_view secretKey, std::string_view sessionID,
                        std::string_view tokenKey);
    // Whether the server may have applied the last attempt though no verified reply says
    // so: a time-out, a network or HTTP error, an empty, unreadable or unverified reply,
    // or the codes -5 and -404.
    bool OutcomeUnknown() const;
    // The paths whose requests spend or grant what the player holds (currencies, parts,
    // power-up levels, gifts): after an unknown outcome of one, the account is synced
    // again before any other request goes out.
    static bool IsPayingPath(std::string_view path);

    // The additional validator's verdict, true without one.
    bool Validate(const Dictionary& obj) const;

    // The handlers: success with the result (as an error when there is none); error with
    // the result or "<path> (#<id>) : Result txt is null".
    void OnConnectionSuccess();
    void OnConnectionError();

    // Ends the attempt with `status` and the text "<path> (#<id>" + tail.
    void Fail(SecuredConnectionStatus status, std::string_view tail);
    // NegativeCodeError with "<path> (#<id>) - Error <code> : \n<message>".
    void FailNegativeCode();
    // CorruptedDataError with the kind's text and the failure's message. The text goes to
    // the error handler, so it carries no trace and no reply data.
    void FailCorrupted(const CryptoFailure& failure);
    // The tail of a CorruptedDataError text for a failure kind.
    static std::string_view CorruptedKindText(CryptoFailureKind kind);

    // --- state the manager writes ---
    platform::RoutineHandle connectionLoadRoutine;  // the running transfer of the current attempt
    SecuredConnectionStatus connectionStatus = SecuredConnectionStatus::Idle;
    bool connectionIsInterrupted = false;
    std::int32_t connectionResponseCode = 0;  // the reply's "code" (POST)
    std::string connectionResponseMessage;    // the reply's "message" (POST)
    std::optional<Value> connectionResponseObject;  // payload, reply text or error text; none until set
    platform::DateTime connectionAttemptUtcTime;    // start of the current attempt's transfer
    double connectionTimeMs = 0.0;  // milliseconds of the latest transfer; -1 while it runs

    // --- read access ---
    const std::string& path() const { return m_path; }
    const std::string& requestId() const { return m_requestId; }
    const std::string& displayMessage() const { return m_displayMessage; }
    ProtocolType protocolType() const { return m_protocolType; }
    int timeOut() const { return m_timeOut; }
    bool requestIsEncrypted() const { return m_requestIsEncrypted; }
    bool responseIsEncrypted() const { return m_responseIsEncrypted; }
    VerificationType requestVerificationType() const { return m_requestVerificationType; }
    VerificationType responseVerificationType() const { return m_responseVerificationType; }
    const std::vector<std::string>& payloadKeysToVerify() const { return m_payloadKeysToVerify; }
    bool cacheGET() const { return m_cacheGET; }
    bool isBuilt() const { return m_isBuilt; }
    // The form sent as the POST body, in field order.
    const platform::WebForm& postData() const { return m_postData; }
    // The token's claims, in the order they were added.
    const Value& payloads() const { return m_payloads; }
    const std::vector<std::string>& signedPayloadKeys() const { return m_signedPayloadKeys; }
    const std::vector<std::pair<std::string, std::string>>& getParameters() const { return m_getParameters; }
    // "&key=value" per query parameter, both percent-encoded; made by Finalize.
    const std::string& getParamsString() const { return m_getParamsString; }
    // The signed values in signature order, each as its text (what the MD5 is taken of).
    std::string SignatureText() const;

private:
    void RebuildForm();
    void Refuse(std::string_view operation, std::string_view why, std::string_view key) const;
    std::string TextHead() const { return m_path + " (#" + m_requestId; }

    ResultHandler m_connectionErrorHandler;
    ResultHandler m_connectionSuccessHandler;
    ResponseValidator m_additionalResponseValidator;
    std::string m_customSignaturePath;
    bool m_isBuilt = false;
    std::vector<std::pair<std::string, std::string>> m_getParameters;  // query, in order
    std::vector<std::pair<std::string, Value>> m_parameters;           // form fields, in order
    Value m_payloads = Value::object();                                // token claims, in order
    std::map<std::string, Value, std::less<>> m_signedPayloads;
    std::vector<std::string> m_signedPayloadKeys;  // signature order

    std::string m_path;
    std::string m_displayMessage;
    ProtocolType m_protocolType = ProtocolType::POST;
    platform::WebForm m_postData;
    int m_timeOut = 5;  // seconds
    bool m_requestIsEncrypted = true;
    bool m_responseIsEncrypted = true;
    VerificationType m_requestVerificationType = VerificationType::Full;
    VerificationType m_responseVerificationType = VerificationType::Full;
    std::vector<std::string> m_payloadKeysToVerify;
    std::string m_requestId;
    bool m_cacheGET = false;
    std::string m_getParamsString;

    // What the last Finalize added, so the next attempt can take it back.
    std::vector<std::string> m_finalizePayloadKeys;
    std::string m_finalizeFormKey;
};

}  // namespace pimo
