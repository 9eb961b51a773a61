#pragma once
// A downloaded picture: its encoded bytes and the pixel size read from the
// PNG or JPEG header. Decoding the pixels is left to whoever draws it.
#include <optional>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

struct WebTexture {
    int width = 0;   // pixels
    int height = 0;  // pixels
    Bytes bytes;     // the file as downloaded

    // The texture for PNG or JPEG bytes; nullopt when neither header can be read.
    static std::optional<WebTexture> FromImage(Bytes bytes);

    struct Size {
        int width = 0;
        int height = 0;
    };
    // Only the size, from the PNG IHDR chunk or the JPEG frame header.
    static std::optional<Size> ReadSize(ByteView bytes);
};

}  // namespace pimo::platform
