#pragma once
// A picture fetched from a web address as a sprite of the whole picture
// (pivot at its lower-left corner), the downloaded bytes as its texture data.
//
//     std::shared_ptr<const Sprite> picture;
//     co_await WebPicture::Fetch(url, picture);   // empty when none could be had
//
// Only http and https addresses are fetched, so an address from outside cannot
// make the game read a local file; the time-out is the texture request's 10 s.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Routine.hpp"
#include "platform/ui/Sprite.hpp"

namespace pimo::platform {

class WebPicture {
public:
    static bool IsWebAddress(std::string_view url);
    // `into` is reset first and stays empty when the picture cannot be had (logged).
    static Routine Fetch(std::string url, std::shared_ptr<const Sprite>& into);
};

}  // namespace pimo::platform
