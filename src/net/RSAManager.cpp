/*
 * Turns Base64 and DER input into RSA keys and opened blocks, along two separate paths. One path
 * decodes the one-line key, walks its DER with DerReader, takes out the bare modulus and exponent,
 * and encodes them again from scratch with the Append helpers, so that the platform key class gets
 * one fixed layout. The other path gives a PEM key and a block straight to the platform class and
 * reports which of the steps failed. Nothing is kept between calls.
 */
#include "net/RSAManager.hpp"

#include <array>
#include <cstdint>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo {

using platform::Base64;
using platform::ByteView;
using platform::Bytes;

namespace {

// SEQUENCE { OID 1.2.840.113549.1.1.1, NULL }
constexpr std::array<std::uint8_t, 15> kRsaAlgorithmIdentifier = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                                                                   0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};

// Walks the DER bytes front to back; every read past the end fails.
class DerReader {
public:
    // Holds a view and not a copy, so the decoded bytes must outlive the reader and the views that
    // Read gives out.
    explicit DerReader(ByteView bytes) : m_bytes(bytes) {}

    bool ReadByte(std::uint8_t& out) {
        if (m_at >= m_bytes.size()) return false;
        out = m_bytes[m_at++];
        return true;
    }
    bool Skip(std::size_t count) {
        // Comparing with the remaining bytes avoids the overflow that m_at + count could have. The
        // subtraction cannot wrap, because m_at never passes the size.
        if (m_bytes.size() - m_at < count) return false;
        m_at += count;
        return true;
    }
    bool Read(std::size_t count, ByteView& out) {
        if (m_bytes.size() - m_at < count) return false;
        out = m_bytes.subspan(m_at, count);
        m_at += count;
        return true;
    }
    // A tag byte followed by 0x81 (one length byte to skip) or 0x82 (two).
    bool SkipLongHeader(std::uint8_t tag) {
        // For 30 82 01 22 this consumes all four bytes: the tag, the form byte and two length
        // bytes whose value is not used.
        std::uint8_t first = 0, second = 0;
        if (!ReadByte(first) || !ReadByte(second) || first != tag) return false;
        if (second == 0x81) return Skip(1);
        if (second == 0x82) return Skip(2);
        return false;
    }

private:
    ByteView m_bytes;
    std::size_t m_at = 0;
};

// Lengths under 128 take one byte. Longer ones take a count byte with the top bit set, then the
// big-endian digits: 127 gives 7F, 200 gives 81 C8 and 270 gives 82 01 0E.
void AppendLength(Bytes& out, std::size_t length) {
    if (length < 0x80) {
        out.push_back(static_cast<std::uint8_t>(length));
        return;
    }
    Bytes digits;
    for (std::size_t n = length; n > 0; n >>= 8) digits.insert(digits.begin(), static_cast<std::uint8_t>(n & 0xFF));
    out.push_back(static_cast<std::uint8_t>(0x80 | digits.size()));
    out.insert(out.end(), digits.begin(), digits.end());
}

void AppendTagged(Bytes& out, std::uint8_t tag, ByteView content) {
    out.push_back(tag);
    AppendLength(out, content.size());
    out.insert(out.end(), content.begin(), content.end());
}

// A non-negative DER INTEGER of the big-endian magnitude.
void AppendUnsignedInteger(Bytes& out, ByteView magnitude) {
    // Leading zeros are dropped, but the last byte stays so that zero keeps a digit: 00 00 05
    // becomes 05, and 00 00 becomes 00.
    std::size_t first = 0;
    while (first + 1 < magnitude.size() && magnitude[first] == 0) ++first;
    Bytes content;
    // A set top bit would read as a negative number, so C1 is written as 02 02 00 C1. An empty
    // magnitude is written as zero.
    if (magnitude.empty() || (magnitude[first] & 0x80) != 0) content.push_back(0);
    content.insert(content.end(), magnitude.begin() + static_cast<std::ptrdiff_t>(first), magnitude.end());
    AppendTagged(out, 0x02, content);
}

// The canonical SubjectPublicKeyInfo of an RSA key with this modulus and exponent.
Bytes EncodeSubjectPublicKeyInfo(ByteView modulus, ByteView exponent) {
    Bytes rsaKey;
    AppendUnsignedInteger(rsaKey, modulus);
    AppendUnsignedInteger(rsaKey, exponent);
    Bytes rsaKeySequence;
    AppendTagged(rsaKeySequence, 0x30, rsaKey);
    // A BIT STRING begins with its count of unused bits, zero here because the key fills whole
    // bytes.
    Bytes bitString{0x00};
    bitString.insert(bitString.end(), rsaKeySequence.begin(), rsaKeySequence.end());
    // The identifier is already a complete tagged element, so it goes in unwrapped.
    Bytes info(kRsaAlgorithmIdentifier.begin(), kRsaAlgorithmIdentifier.end());
    AppendTagged(info, 0x03, bitString);
    Bytes out;
    AppendTagged(out, 0x30, info);
    return out;
}

}  // namespace

std::optional<platform::RsaPublicKey> RSAManager::CreateRsaProviderFromPublicKey(std::string_view publicKeyString) {
    const std::optional<Bytes> der = Base64::Decode(publicKeyString);
    if (!der) return std::nullopt;
    DerReader reader(*der);

    if (!reader.SkipLongHeader(0x30)) return std::nullopt;
    ByteView algorithm;
    if (!reader.Read(kRsaAlgorithmIdentifier.size(), algorithm) || !CompareBytearrays(algorithm, kRsaAlgorithmIdentifier))
        return std::nullopt;
    std::uint8_t spareBits = 0xFF;
    if (!reader.SkipLongHeader(0x03) || !reader.ReadByte(spareBits) || spareBits != 0) return std::nullopt;
    if (!reader.SkipLongHeader(0x30)) return std::nullopt;

    // The modulus must have a long-form length: 81 80 announces 128 bytes and 82 01 01 announces
    // 257, while a short form is refused.
    std::uint8_t tag = 0, lengthForm = 0;
    if (!reader.ReadByte(tag) || !reader.ReadByte(lengthForm) || tag != 0x02) return std::nullopt;
    std::size_t modulusLength = 0;
    if (lengthForm == 0x81) {
        std::uint8_t length = 0;
        if (!reader.ReadByte(length)) return std::nullopt;
        modulusLength = length;
    } else if (lengthForm == 0x82) {
        std::uint8_t high = 0, low = 0;
        if (!reader.ReadByte(high) || !reader.ReadByte(low)) return std::nullopt;
        modulusLength = static_cast<std::size_t>(high) << 8 | low;
    } else {
        return std::nullopt;
    }
    ByteView modulus;
    if (!reader.Read(modulusLength, modulus)) return std::nullopt;
    // AppendUnsignedInteger puts the sign byte back where the top bit needs it. For a 2048-bit
    // key, 257 bytes become 256 here.
    if (!modulus.empty() && modulus.front() == 0) modulus = modulus.subspan(1);

    // The length byte is taken as a plain count, so 02 03 01 00 01 gives the three bytes of 65537.
    std::uint8_t exponentLength = 0;
    ByteView exponent;
    if (!reader.ReadByte(tag) || tag != 0x02 || !reader.ReadByte(exponentLength) ||
        !reader.Read(exponentLength, exponent))
        return std::nullopt;
    if (modulus.empty() || exponent.empty()) return std::nullopt;

    return platform::RsaPublicKey::FromSubjectPublicKeyInfo(EncodeSubjectPublicKeyInfo(modulus, exponent));
}

CryptoResult<std::string> RSAManager::RsaDecryptWithPublic(std::string_view base64Input, std::string_view publicKey) {
    // The block is decoded before the key is read, so when both are bad the caller sees Format.
    const std::optional<Bytes> block = Base64::Decode(base64Input);
    if (!block) return CryptoResult<std::string>::Fail(CryptoFailureKind::Format, "The RSA block is not Base64 text");
    const std::optional<platform::RsaPublicKey> key = platform::RsaPublicKey::FromPem(publicKey);
    if (!key) return CryptoResult<std::string>::Fail(CryptoFailureKind::InvalidArgument, "The public key does not read");
    const std::optional<Bytes> opened = key->OpenPkcs1Block(*block);
    if (!opened) return CryptoResult<std::string>::Fail(CryptoFailureKind::Cipher, "The RSA block does not open");
    return CryptoResult<std::string>::Ok(platform::TextBytes::ToString(*opened));
}

bool RSAManager::CompareBytearrays(ByteView a, ByteView b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

std::string RSAManager::BytesToString(ByteView mybytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(mybytes.size() * 2);
    for (std::uint8_t b : mybytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

}  // namespace pimo
