#pragma once
// Holds the news page's object for the scene; it has no behaviour.
#include "platform/scene/Component.hpp"

namespace pimo {

class WebViewParent final : public platform::Component {
public:
    PIMO_COMPONENT(WebViewParent)

    platform::GameObject* webViewNews = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace pimo
