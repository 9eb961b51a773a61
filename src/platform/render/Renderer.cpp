/*
 * Holds the shape and the materials an object is drawn with, and marks the object changed after
 * edits to them. Materials are shared pointers, and m_ownsFirst tells whether slot 0 is a private
 * copy: the setters clear it, material() makes the copy and sets it.
 */
#include "platform/render/Renderer.hpp"

#include <cmath>

#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

Renderer::Renderer(PrimitiveShape shape, const Vector3& size) : m_shape(shape), m_size(size) {}

// m_ownsFirst is left out and starts false, so material() on the copy clones again instead of
// editing the source's instance.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      m_shape(other.m_shape),
      m_size(other.m_size),
      m_meshName(other.m_meshName),
      m_materials(other.m_materials) {}

void Renderer::SetShape(PrimitiveShape shape, const Vector3& size) {
    m_shape = shape;
    m_size = glm::abs(size);
    MarkChanged();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (m_materials.empty())
        m_materials.push_back(std::move(material));
    else
        m_materials.front() = std::move(material);
    m_ownsFirst = false;
    MarkChanged();
}

Material& Renderer::material() {
    if (!m_ownsFirst) {
        // Holds its own reference, so the shared material outlives the overwriting of slot 0
        // below.
        const MaterialPtr& shared = sharedMaterial();
        auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>("Default");
        if (shared) own->SetName(shared->name() + " (Instance)");
        if (m_materials.empty())
            m_materials.push_back(std::move(own));
        else
            m_materials.front() = std::move(own);
        m_ownsFirst = true;
        MarkChanged();
    }
    return *m_materials.front();
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    m_materials = std::move(materials);
    m_ownsFirst = false;
    MarkChanged();
}

// A mirrored object has a negative scale: size 2 at scale -1.5 gives 3.
Vector3 Renderer::worldSize() const { return glm::abs(m_size * transform().lossyScale()); }

}  // namespace pimo::platform
