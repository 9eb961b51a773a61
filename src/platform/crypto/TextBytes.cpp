#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {

Bytes TextBytes::ToBytes(std::string_view text) {
    const ByteView view = View(text);
    return Bytes(view.begin(), view.end());
}

ByteView TextBytes::View(std::string_view text) {
    return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string TextBytes::ToString(ByteView bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace pimo::platform
