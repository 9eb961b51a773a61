#pragma once
// Pictures for sprites: a texture named "ui_icons" is the PNG file
// ui_icons.png anywhere under the resource root, loaded once per renderer.
// A sprite whose texture has no file is drawn as a flat colour that stands
// in for it, the same colour for the same sprite name every time.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace pimo::platform {

struct Sprite;

class SpriteArt {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // owned by SpriteArt
        int width = 0;
        int height = 0;
    };

    explicit SpriteArt(SDL_Renderer* renderer);
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // The picture of a texture, or nullopt when it has no readable PNG file.
    std::optional<Picture> Find(const std::string& textureName);
    // The picture of a sprite: a downloaded picture it holds in memory (its
    // texture data is a WebTexture; PNG pictures are drawn, others stand in),
    // else its texture's file.
    std::optional<Picture> Find(const Sprite& sprite);
    // The colour that stands in for a sprite without a picture: named
    // colours for the common icons ("coin", "diamond" ...), else a light
    // colour from the name.
    static Color StandIn(std::string_view spriteName);
    // Forgets the file index and the pictures (the resource root changed).
    void Reset();

private:
    void IndexFiles();

    SDL_Renderer* m_renderer;
    std::optional<std::map<std::string, std::filesystem::path>> m_files;  // texture name -> PNG
    std::map<std::string, std::optional<Picture>> m_pictures;            // nullopt: no usable file
    // Downloaded pictures by their data, which is held so its address stays theirs.
    struct MemoryPicture {
        std::shared_ptr<const void> data;
        std::optional<Picture> picture;
    };
    std::map<const void*, MemoryPicture> m_memoryPictures;
};

}  // namespace pimo::platform
