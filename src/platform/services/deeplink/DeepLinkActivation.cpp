/*
 * Splits a link into its raw query and decoded parameters in one pass over string views.
 */
#include "platform/services/deeplink/DeepLinkActivation.hpp"

#include "platform/app/Url.hpp"

namespace pimo::platform {

std::optional<DeepLinkActivation> DeepLinkActivation::Parse(std::string_view uri) {
    if (!Url::Scheme(uri) || Url::HasControlCharacters(uri)) return std::nullopt;
    DeepLinkActivation link;
    link.Uri = uri;
    const std::size_t question = uri.find('?');
    if (question == std::string_view::npos) return link;
    std::string_view query = uri.substr(question + 1);
    // Without a '#', find gives npos and substr keeps the whole text.
    query = query.substr(0, query.find('#'));
    link.RawQueryString = query;
    // For "pimo:x?a=1&a=2&&b#f" the raw query is "a=1&a=2&&b"; the loop stores a as "2", skips the
    // empty pair and stores b as "".
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        // Decoding comes after splitting, so an encoded '&' or '=' stays part of its name or
        // value.
        std::string name = Url::PercentDecode(pair.substr(0, eq), true);
        if (name.empty()) continue;
        std::string value = eq == std::string_view::npos ? std::string() : Url::PercentDecode(pair.substr(eq + 1), true);
        link.QueryString.insert_or_assign(std::move(name), std::move(value));
    }
    return link;
}

}  // namespace pimo::platform
