#pragma once
// Base of the components that draw their object: a primitive shape with its
// size in the object's local units, and the materials to draw it with. The
// enabled flag of the component is the renderer's on/off switch.
//
// Size by shape: Box (x, y, z); Sphere diameter x; Capsule and Cylinder
// diameter x, height y (along local y); Quad width x, height y (facing -z).
#include <memory>
#include <string>
#include <vector>

#include "platform/math/MathTypes.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

enum class PrimitiveShape { None, Box, Sphere, Capsule, Cylinder, Quad };

class Renderer : public Component {
public:
    PrimitiveShape shape() const { return m_shape; }
    const Vector3& size() const { return m_size; }
    void SetShape(PrimitiveShape shape, const Vector3& size);
    // A named mesh of the art, when there is one (the shape stands in for it).
    const std::string& meshName() const { return m_meshName; }
    void SetMeshName(std::string name) { m_meshName = std::move(name); }

    // The first material, shared with whoever else uses it.
    MaterialPtr sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    void SetSharedMaterial(MaterialPtr material);
    // Setting a material is the same as setting the shared one.
    void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
    // This renderer's own copy of the first material, made on first use, so
    // that changing it (a grey tint) touches no other renderer.
    Material& material();
    const std::vector<MaterialPtr>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    // Axis-aligned size in world units (shape size x the world scale).
    Vector3 worldSize() const;

protected:
    Renderer(PrimitiveShape shape, const Vector3& size);
    // A copy shares the materials; it makes its own instance again when asked.
    Renderer(const Renderer& other);

private:
    PrimitiveShape m_shape;
    Vector3 m_size;
    std::string m_meshName;
    std::vector<MaterialPtr> m_materials;
    bool m_ownsFirst = false;  // m_materials[0] is this renderer's own copy
};

}  // namespace pimo::platform
