/*
 * Copies the source rectangle onto the object's own in LateUpdate, once the frame's updates have
 * moved it; a missing source or own rectangle leaves everything as it is.
 */
#include "hero/CopyTransform.hpp"

#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo {

void CopyTransform::Awake() { m_own = gameObject().GetComponent<platform::RectTransform>(); }

void CopyTransform::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(_source); }

void CopyTransform::LateUpdate() {
    if (!_source || !m_own) return;
    platform::Transform& own = transform();
    const platform::Transform& source = _source->transform();
    own.SetPosition(source.position());
    own.SetRotation(source.rotation());
    own.SetLocalScale(source.localScale());
    m_own->SetPivot(_source->pivot());
    m_own->SetAnchorMax(_source->anchorMax());
    m_own->SetAnchorMin(_source->anchorMin());
    // The anchored position goes last, after the pivot and anchors it is measured against.
    m_own->SetAnchoredPosition(_source->anchoredPosition());
}

}  // namespace pimo
