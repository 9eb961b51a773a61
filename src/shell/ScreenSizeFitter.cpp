/*
 * Reads the screen's width and height in Start and writes them along their own axes with the
 * anchors left alone; a later resize is not followed.
 */
#include "shell/ScreenSizeFitter.hpp"

#include "platform/render/Screen.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo {

void ScreenSizeFitter::Start() {
    using platform::RectTransform;
    RectTransform& rect = RectTransform::Ensure(gameObject());
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(platform::Screen::width()));
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(platform::Screen::height()));
}

}  // namespace pimo
