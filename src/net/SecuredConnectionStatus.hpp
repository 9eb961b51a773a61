#pragma once
// The states a server request goes through, and the status texts that the
// connection report sends for them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace pimo {

enum class SecuredConnectionStatus : std::int32_t {
    Idle = 0,
    NoInternet = 1,
    NotAuthenticated = 2,
    NotSynced = 3,
    WaitingForResponse = 4,
    InterruptionError = 5,
    NetworkError = 6,
    TimeOutError = 7,
    NullMetadataError = 8,
    ExpiredTokenError = 9,
    NegativeCodeError = 10,
    ResponseReceivedSuccessfully = 11,
    CorruptedDataError = 12,
    InvalidSignatureError = 13,
    InvalidDataError = 14,
    Completed = 15,
};

// The "status" value of the "secure_connection_report" analytics event; none for
// the states that send no report (ExpiredTokenError, Idle, WaitingForResponse, Completed).
constexpr std::optional<std::string_view> ConnectionReportStatusText(SecuredConnectionStatus status) {
    switch (status) {
        case SecuredConnectionStatus::ResponseReceivedSuccessfully: return "connection_success";
        case SecuredConnectionStatus::NoInternet: return "no_internet";
        case SecuredConnectionStatus::NotAuthenticated: return "rejected_not_authenticated";
        case SecuredConnectionStatus::NotSynced: return "rejected_not_synced";
        case SecuredConnectionStatus::InterruptionError: return "interrupted";
        case SecuredConnectionStatus::NetworkError: return "network_error";
        case SecuredConnectionStatus::TimeOutError: return "timeout_error";
        case SecuredConnectionStatus::NullMetadataError: return "null_metadata_error";
        case SecuredConnectionStatus::NegativeCodeError: return "negative_code_error";
        case SecuredConnectionStatus::CorruptedDataError: return "data_corruption_error";
        case SecuredConnectionStatus::InvalidSignatureError: return "signature_mismatch_error";
        case SecuredConnectionStatus::InvalidDataError: return "invalid_data_error";
        case SecuredConnectionStatus::ExpiredTokenError:
        case SecuredConnectionStatus::Idle:
        case SecuredConnectionStatus::WaitingForResponse:
        case SecuredConnectionStatus::Completed: break;
    }
    return std::nullopt;
}

}  // namespace pimo
