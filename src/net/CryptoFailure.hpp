#pragma once
// Why a sealing, opening or token step failed, as a value the request turns
// into its status and error text. Messages are short texts of our own: they
// never carry key material, cipher text or reply data.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pimo {

enum class CryptoFailureKind {
    None,
    InvalidArgument,   // wrong key size, empty cipher text, a token not made of three parts
    Cipher,            // a tag that does not match, a block that does not open
    Format,            // text that is not Base64 or Base64url
    InvalidOperation,  // a step the library refused
    Json,              // JSON that does not read or write
    TokenSignature,    // a token whose signature does not verify
    Other,             // anything else while reading a reply
};

struct CryptoFailure {
    CryptoFailureKind kind = CryptoFailureKind::None;
    std::string message;

    bool failed() const { return kind != CryptoFailureKind::None; }
    static CryptoFailure Of(CryptoFailureKind kind, std::string message) { return {kind, std::move(message)}; }
};

// A value, or the failure that stopped it.
template <class T>
struct CryptoResult {
    std::optional<T> value;
    CryptoFailure failure;

    bool ok() const { return value.has_value(); }
    static CryptoResult Ok(T v) { return {std::move(v), {}}; }
    static CryptoResult Fail(CryptoFailureKind kind, std::string message) {
        return {std::nullopt, CryptoFailure::Of(kind, std::move(message))};
    }
    static CryptoResult Fail(CryptoFailure failure) { return {std::nullopt, std::move(failure)}; }
};

}  // namespace pimo
