#pragma once
// A screen rectangle that mirrors another one after every per-frame update.
#include "platform/scene/Component.hpp"

namespace pimo::platform {
class RectTransform;
}

namespace pimo {

class CopyTransform final : public platform::Component {
public:
    PIMO_COMPONENT(CopyTransform)

    // Takes its own rectangle.
    void Awake() override;
    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override;

    platform::RectTransform* _source = nullptr;  // the rectangle to copy (setting)

private:
    platform::RectTransform* m_own = nullptr;
};

}  // namespace pimo
