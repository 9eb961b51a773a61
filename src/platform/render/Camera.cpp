/*
 * Converts points between pixels, 0..1 viewport fractions and world space for a camera's pose, and
 * keeps a shared list of enabled cameras. The conversions take the pose from the object's
 * transform and the picture size from the target texture or the screen. WorldToScreenPoint scales
 * the result of WorldToViewportPoint, while ScreenPointToRay and ScreenToWorldPoint go the other
 * way. OnEnable and OnDisable maintain the list that main and allCameras read.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo::platform {

namespace {

// The enabled cameras, in enabling order (a documented single instance).
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    // NaN and infinity leave the old angle; 200 becomes 179, short of 180 where the tangent of the
    // half angle blows up.
    if (std::isfinite(degrees)) m_fieldOfView = std::clamp(degrees, 0.01f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // The negated comparisons also turn away NaN. Both planes change together or not at all, so 0
    // < near < far holds throughout.
    if (!(nearPlane > 0.0f) || !(farPlane > nearPlane) || !std::isfinite(farPlane)) return;
    m_near = nearPlane;
    m_far = farPlane;
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (std::isfinite(halfHeight) && halfHeight > 0.0f) m_orthographicSize = halfHeight;
}

int Camera::pixelWidth() const { return m_target ? std::max(1, m_target->width()) : Screen::width(); }
int Camera::pixelHeight() const { return m_target ? std::max(1, m_target->height()) : Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    // Maps pixels to -1..1 across the view: on a width of 800, x = 600 gives 0.5.
    const float nx = 2.0f * screenPoint.x / static_cast<float>(pixelWidth()) - 1.0f;
    const float ny = 2.0f * screenPoint.y / static_cast<float>(pixelHeight()) - 1.0f;
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    Ray ray;
    if (m_orthographic) {
        const float halfHeight = m_orthographicSize;
        // Orthographic rays are parallel, so the pixel moves the origin instead of the direction.
        const Vector3 local(nx * halfHeight * aspect(), ny * halfHeight, m_near);
        ray.origin = t.position() + rotation * local;
        ray.direction = rotation * Axis::Forward;
        return ray;
    }
    const float tanHalf = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    const Vector3 local(nx * tanHalf * aspect(), ny * tanHalf, 1.0f);
    // The local vector has z = 1, so scaling it by the near distance before normalising puts the
    // origin exactly on the near plane.
    ray.origin = t.position() + rotation * (local * m_near);
    ray.direction = glm::normalize(rotation * local);
    return ray;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Transform& t = transform();
    const Vector3 local = glm::inverse(t.rotation()) * (worldPoint - t.position());
    float halfWidth;
    float halfHeight;
    if (m_orthographic) {
        halfHeight = m_orthographicSize;
        halfWidth = halfHeight * aspect();
    } else {
        // Half the view size at the point's distance; a point in the camera's
        // own plane is taken as just in front of it.
        const float depth = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
        // Behind the camera the depth is negative and so are both half sizes, which mirrors x and
        // y about the view's centre.
        halfHeight = std::tan(glm::radians(m_fieldOfView) * 0.5f) * depth;
        halfWidth = halfHeight * aspect();
    }
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 v = WorldToViewportPoint(worldPoint);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const float nx = 2.0f * screenPoint.x / static_cast<float>(pixelWidth()) - 1.0f;
    const float ny = 2.0f * screenPoint.y / static_cast<float>(pixelHeight()) - 1.0f;
    const float distance = screenPoint.z;
    // With a 90 degree field of view and distance 10 the half height is 10, so the top edge lies
    // 10 units above the axis.
    const float halfHeight =
        m_orthographic ? m_orthographicSize : std::tan(glm::radians(m_fieldOfView) * 0.5f) * distance;
    const Vector3 local(nx * halfHeight * aspect(), ny * halfHeight, distance);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Camera* Camera::main() {
    for (Camera* camera : Registry())
        if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

void Camera::OnEnable() {
    auto& cameras = Registry();
    // A repeated enable adds no duplicate, but a camera disabled and enabled again moves to the
    // back, which can change what main returns.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

// The list holds bare pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() { std::erase(Registry(), this); }

}  // namespace pimo::platform
