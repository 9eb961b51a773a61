/*
 * Collects key and value pairs and writes them out as one percent-encoded body. Encode and Escape
 * both go through AppendEscaped, which works byte by byte and so needs no knowledge of the text's
 * encoding.
 */
#include "platform/web/WebForm.hpp"

namespace pimo::platform {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

WebForm& WebForm::Add(std::string key, std::string value) {
    m_fields.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [key, value] : m_fields) {
        // Testing the body is enough to find the first field, since even an empty key and value
        // leave a "=" behind.
        if (!body.empty()) body.push_back('&');
        AppendEscaped(body, key);
        body.push_back('=');
        AppendEscaped(body, value);
    }
    return body;
}

std::string WebForm::Escape(std::string_view text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
}

void WebForm::AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.reserve(out.size() + text.size());
    for (const char ch : text) {
        // Unsigned, so that the shift below yields 0 to 15 and stays inside the digit table: byte
        // 0xE9 becomes "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 0x0F]);
        }
    }
}

}  // namespace pimo::platform
