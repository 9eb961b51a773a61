#pragma once
// A string hash that never changes between runs, builds or machines: 32-bit
// FNV-1a over the UTF-8 bytes. Use it for anything stored, sent or pooled by id.
#include <cstdint>
#include <string_view>

namespace pimo::platform {

constexpr std::uint32_t StableHash(std::string_view utf8) {
    std::uint32_t hash = 2166136261u;  // offset basis
    for (const char c : utf8) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;  // FNV prime
    }
    return hash;
}

}  // namespace pimo::platform
