#pragma once
// The fields of an application/x-www-form-urlencoded body, kept in the order
// they were added, and the percent-encoding used for them and for query parts.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pimo::platform {

class WebForm {
public:
    static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

    // Appends a field; a key given twice is sent twice, in order.
    WebForm& Add(std::string key, std::string value);

    const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }
    std::size_t size() const { return m_fields.size(); }
    bool empty() const { return m_fields.empty(); }

    // "key=value&key2=value2", every key and value escaped.
    std::string Encode() const;

    // Percent-encodes every byte but the unreserved A-Z a-z 0-9 "-" "." "_" "~",
    // so "+", "/", "=", "&" and a blank reach the server as they are.
    static std::string Escape(std::string_view text);
    // Appends the escaped text to `out`.
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

}  // namespace pimo::platform
