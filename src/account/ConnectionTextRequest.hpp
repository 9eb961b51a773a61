#pragma once
// One request of the older form-request stack: a plain HTML form sent by POST
// (or a plain GET), signed with an MD5 digest over its signed values, the path
// with "_" for "/", the guest id, the game id and the uid; the reply is plain
// JSON that a caller-given validator checks. NewConnectionManager sends it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ProtocolType.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/web/WebForm.hpp"

namespace pimo {

enum class ConnectionStatus : std::int32_t {
    Idle = 0,
    NoInternet = 1,
    WaitingForResponse = 2,
    ConnectionInterrupted = 3,
    ConnectionNotSynced = 4,
    ConnectionErrorServer = 5,
    ConnectionErrorNetwork = 6,
    ConnectionSuccess = 7,
    ConnectionCorrupted = 8,
    Completed = 9,
};

// The header of every reply of this stack.
struct ConnectionMetadata {
    std::int32_t code = 0;
    std::string txt;
    std::string message;
    std::string signature;
    std::string time;
    PIMO_JSON_FIELDS(ConnectionMetadata, code, txt, message, signature, time)
};

class ConnectionTextRequest {
public:
    using Handler = std::function<void(const std::string&)>;
    using Validator = std::function<bool(const std::string&)>;

    ConnectionTextRequest(std::string path, Handler resultHandler, Handler errorHandler,
                          ProtocolType protocolType = ProtocolType::POST, int timeOut = 5, bool signParameters = true,
                          Validator responseValidator = {}, std::string connectingMessage = "LABEL_GENERAL_CONNECTING");

    // An empty text is neither sent nor signed (only logged).
    ConnectionTextRequest& AddParameter(std::string_view key, std::string_view value, bool sign);
    ConnectionTextRequest& AddParameter(std::string_view key, int value, bool sign);
    ConnectionTextRequest& AddParameter(std::string_view key, float value, bool sign);
    void SetConnectionSuccessHandler(Handler handler) { m_onSuccess = std::move(handler); }
    void SetConnectionErrorHandler(Handler handler) { m_onError = std::move(handler); }
    void SetResponseValidator(Validator validator) { m_validator = std::move(validator); }
    void SetVersion(int version) { m_version = version; }

    // The text the signature is taken of: the signed values, the path with "_", the
    // guest id, "1" and the uid.
    std::string SignatureText(std::string_view guestId, std::string_view uid) const;
    // Adds "guest_id" (when not empty), "game_id" = 1, "uid" (when not empty) and "signature".
    void CompleteAndSignParameters(std::string_view guestId, std::string_view uid);
    // The validator's verdict; false without one.
    bool ValidateResponse(const std::string& reply) const;
    void OnConnectionSuccess();
    void OnConnectionError();

    const platform::WebForm& GetPostData() const { return m_postData; }
    const std::vector<std::string>& signedValues() const { return m_signedParameterValues; }
    const std::string& path() const { return m_path; }
    const std::string& connectingMessage() const { return m_connectingMessage; }
    int timeOut() const { return m_timeOut; }
    ProtocolType protocolType() const { return m_protocolType; }
    bool signParameters() const { return m_signParameters; }

    std::optional<std::string> connectionResultObject;
    ConnectionStatus connectionStatus = ConnectionStatus::Idle;
    platform::DateTime connectionAttemptUtcTime;
    double connectionTimeMs = -1;
    platform::RoutineHandle connectionLoadRoutine;
    bool isInterrupted = false;

private:
    Handler m_onError;
    Handler m_onSuccess;
    Validator m_validator;
    platform::WebForm m_postData;
    std::vector<std::string> m_signedParameterValues;
    std::string m_path;
    std::string m_connectingMessage;
    int m_timeOut;
    ProtocolType m_protocolType;
    bool m_signParameters;
    int m_version = 0;
};

}  // namespace pimo
