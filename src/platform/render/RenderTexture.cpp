/*
 * Records whether a render target exists on the device and counts, across the process, those that
 * do. The constructor stores the request unchecked. The member Create() validates it, sets the
 * flag and raises the count; Release() undoes both, and the destructor goes through it.
 */
#include "platform/render/RenderTexture.hpp"

#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {
int g_live = 0;  // created and not released
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture("RenderTexture"), m_width(width), m_height(height), m_depth(depth), m_format(format) {}

// Allocates the record and no more: IsCreated() stays false until the Create() without arguments
// succeeds.
std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    return std::make_shared<RenderTexture>(width, height, depth, format);
}

RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::SetSize(int width, int height) {
    if (m_created) {
        Log::Warning("RenderTexture: cannot resize a created texture; release it first");
        return false;
    }
    // The new size is not checked here; a width of 0 is accepted and then refused by Create().
    m_width = width;
    m_height = height;
    return true;
}

bool RenderTexture::Create() {
    if (m_created) return true;
    if (m_width < 1 || m_height < 1) {
        Log::Warning("RenderTexture: cannot create a " + std::to_string(m_width) + " x " + std::to_string(m_height) +
                     " texture");
        return false;
    }
    if (m_depth != 0 && m_depth != 16 && m_depth != 24 && m_depth != 32) {
        Log::Warning("RenderTexture: unsupported depth buffer of " + std::to_string(m_depth) + " bits");
        return false;
    }
    m_created = true;
    ++g_live;
    return true;
}

void RenderTexture::Release() {
    // Keeps the count from dropping twice when an explicit Release() is followed by the
    // destructor.
    if (!m_created) return;
    m_created = false;
    --g_live;
}

int RenderTexture::liveCount() { return g_live; }

}  // namespace pimo::platform
