/*
 * Looks up SDL textures for sprites and keeps each result, misses included, so a picture is
 * decoded once until its cache is emptied. A name goes through a file index built on first use,
 * then PNG decoding and an upload to a static texture. A sprite that carries its own data takes a
 * second path, cached by the data's address. Callers get copies of Picture whose texture pointer
 * still belongs to the caches, so it must not be kept past a Reset. StandIn touches none of this
 * and needs only a name.
 */
#include "platform/presenter/SpriteArt.hpp"

#include <SDL.h>

#include <cctype>
#include <system_error>

#include "platform/log/Log.hpp"
#include "platform/presenter/DrawList.hpp"
#include "platform/math/StableHash.hpp"
#include "platform/presenter/PngFile.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/web/WebTexture.hpp"

namespace pimo::platform {

namespace {

// Works byte by byte; the cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes of UTF-8 letters can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

SpriteArt::SpriteArt(SDL_Renderer* renderer) : m_renderer(renderer) {}

// SDL frees a renderer's textures along with it, so this object has to be destroyed before its
// renderer.
SpriteArt::~SpriteArt() { Reset(); }

void SpriteArt::Reset() {
    for (auto& [name, picture] : m_pictures)
        if (picture && picture->texture) SDL_DestroyTexture(picture->texture);
    m_pictures.clear();
    for (auto& [address, entry] : m_memoryPictures)
        if (entry.picture && entry.picture->texture) SDL_DestroyTexture(entry.picture->texture);
    m_memoryPictures.clear();
    // With no index, the next lookup by name walks the folders again; names remembered as missing
    // were forgotten above and get a new try.
    m_files.reset();
}

void SpriteArt::IndexFiles() {
    m_files.emplace();
    // The assets' pictures first, then the build's (a name in both keeps the assets' one).
    for (const std::filesystem::path& root : {Resources::Root(), Resources::ArtRoot()}) {
        // A root that cannot be opened sets the error and skips its loop, and the other root is
        // still walked.
        std::error_code error;
        std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied,
                                                         error);
        // The key is the bare file name in its own case, while the extension matches in any case:
        // icons/Coin.PNG is found as "Coin".
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (Lower(it->path().extension().string()) == ".png" && it->is_regular_file(error))
                m_files->emplace(it->path().stem().string(), it->path());
    }
}

std::optional<SpriteArt::Picture> SpriteArt::Find(const std::string& textureName) {
    if (auto it = m_pictures.find(textureName); it != m_pictures.end()) return it->second;
    if (!m_files) IndexFiles();
    std::optional<Picture> picture;
    if (auto file = m_files->find(textureName); file != m_files->end()) {
        if (const std::optional<PixelImage> image = PngFile::Read(file->second)) {
            SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     image->width(), image->height());
            // The pitch is four bytes a pixel: a picture 64 wide has rows of 256 bytes.
            if (texture && SDL_UpdateTexture(texture, nullptr, image->bytes().data(), image->width() * 4) == 0) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                DrawList::PictureChanged(texture);
                picture = Picture{texture, image->width(), image->height()};
            } else {
                Log::Warning("Sprites: could not make a texture of " + file->second.string() + ": " + SDL_GetError());
                if (texture) SDL_DestroyTexture(texture);
            }
        }
    }
    // A miss is stored too, so the warning above comes once per name and not at each draw.
    m_pictures.emplace(textureName, picture);
    return picture;
}

std::optional<SpriteArt::Picture> SpriteArt::Find(const Sprite& sprite) {
    // Data in memory wins outright: if it cannot be decoded the result is nullopt, with no second
    // try by texture name.
    if (!sprite.textureData) return Find(sprite.texture);
    const void* key = sprite.textureData.get();
    if (auto it = m_memoryPictures.find(key); it != m_memoryPictures.end()) return it->second.picture;
    // A screen keeps a few downloaded pictures at a time; forget the old ones now and then.
    constexpr std::size_t kMaxMemoryPictures = 64;
    // Empties the whole cache when a 65th address arrives, so pictures still in use are decoded
    // again and texture pointers handed out earlier end here.
    if (m_memoryPictures.size() >= kMaxMemoryPictures) {
        for (auto& [address, entry] : m_memoryPictures)
            if (entry.picture) SDL_DestroyTexture(entry.picture->texture);
        m_memoryPictures.clear();
    }
    std::optional<Picture> picture;
    const auto* downloaded = static_cast<const WebTexture*>(sprite.textureData.get());
    if (const std::optional<PixelImage> image = PngFile::Decode(downloaded->bytes)) {
        SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 image->width(), image->height());
        if (texture && SDL_UpdateTexture(texture, nullptr, image->bytes().data(), image->width() * 4) == 0) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                DrawList::PictureChanged(texture);
            picture = Picture{texture, image->width(), image->height()};
        } else if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
    m_memoryPictures.emplace(key, MemoryPicture{sprite.textureData, picture});
    return picture;
}

// The first word in table order found anywhere in the name decides: "gold_key" gets the colour of
// "gold".
Color SpriteArt::StandIn(std::string_view spriteName) {
    const std::string name = Lower(spriteName);
    static const std::pair<const char*, Color> kKnown[] = {
        {"coin", Color::FromBytes(255, 200, 40)},     {"gold", Color::FromBytes(255, 200, 40)},
        {"diamond", Color::FromBytes(90, 220, 255)},  {"gem", Color::FromBytes(90, 220, 255)},
        {"heart", Color::FromBytes(240, 60, 80)},     {"star", Color::FromBytes(255, 230, 60)},
        {"key", Color::FromBytes(250, 170, 50)},      {"energy", Color::FromBytes(120, 240, 90)},
    };
    for (const auto& [word, color] : kKnown)
        if (name.find(word) != std::string::npos) return color;
    // Light colours, so that the image's own tint still shows.
    const std::uint32_t h = StableHash(name);
    // Maps a byte to 0.55 to 1.0: 0 gives 0.55, 128 about 0.78 and 255 gives 1.0.
    const auto channel = [](std::uint32_t bits) { return 0.55f + 0.45f * static_cast<float>(bits & 0xFF) / 255.0f; };
    return {channel(h), channel(h >> 8), channel(h >> 16), 1.0f};
}

}  // namespace pimo::platform
