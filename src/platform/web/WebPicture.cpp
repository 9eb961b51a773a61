/*
 * Downloads a picture through a texture request and turns it into a sprite of the picture's pixel
 * size. Fetch suspends until the request is done and then reports failure by leaving the caller's
 * pointer empty.
 */
#include "platform/web/WebPicture.hpp"

#include "platform/log/Log.hpp"
#include "platform/web/WebRequest.hpp"
#include "platform/web/WebTexture.hpp"

namespace pimo::platform {

bool WebPicture::IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// The address is taken by value to live in the coroutine, but `into` is a reference and must
// outlive the routine.
Routine WebPicture::Fetch(std::string url, std::shared_ptr<const Sprite>& into) {
    into.reset();
    if (!IsWebAddress(url)) {
        if (!url.empty()) Log::Warning("WebPicture: an address that is not http or https is not fetched");
        co_return;
    }
    std::shared_ptr<WebRequest> request = WebRequest::GetTexture(url);
    WebRequest& done = co_await request->Send();
    // Network, HTTP and data errors all leave the texture unset, so this one test covers them.
    const std::optional<WebTexture>& texture = done.texture();
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        Log::Warning("WebPicture: the picture at " + url + " could not be had");
        co_return;
    }
    into = Sprite::FromTexture(url, static_cast<float>(texture->width), static_cast<float>(texture->height),
                               std::make_shared<WebTexture>(*texture));
}

}  // namespace pimo::platform
