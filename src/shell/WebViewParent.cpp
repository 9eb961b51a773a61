/*
 * Points the held page object at its counterpart after cloning.
 */
#include "shell/WebViewParent.hpp"

#include "platform/scene/CloneMap.hpp"

namespace pimo {

void WebViewParent::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(webViewNews); }

}  // namespace pimo
