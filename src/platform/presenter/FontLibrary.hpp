#pragma once
// The fonts texts are drawn with: a Latin face (DejaVu Sans, regular, bold
// and their obliques for italics) and a Korean face (Nanum Gothic, regular
// and bold) from the system's font folders, opened per pixel size on first use. A code point the Latin face lacks is
// drawn with the Korean face.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/presenter/SdlRuntime.hpp"

typedef struct _TTF_Font TTF_Font;

namespace pimo::platform {

enum class FontFace { Latin, Korean };

class FontLibrary {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    // Looks for the font files under `folders` (the system's font folders by
    // default); a missing face logs one line and its texts fall back to the
    // other face, or are not drawn when neither is there.
    explicit FontLibrary(std::vector<std::filesystem::path> folders = DefaultFolders());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static std::vector<std::filesystem::path> DefaultFolders();

    bool available() const { return m_latin.regular || m_korean.regular; }
    bool HasFace(FontFace face) const;

    // The face that draws `codePoint`: Latin when it has the glyph or there
    // is no Korean face.
    FontFace FaceFor(char32_t codePoint);
    // The font of a face at a pixel size (clamped to the supported range);
    // nullptr when the face is missing. Styles the face lacks fall back to
    // its regular font.
    TTF_Font* Font(FontFace face, bool bold, int pixelSize, bool italic = false);

private:
    struct FaceFiles {
        std::optional<std::filesystem::path> regular;
        std::optional<std::filesystem::path> bold;
        std::optional<std::filesystem::path> italic;
        std::optional<std::filesystem::path> boldItalic;
    };
    struct Key {
        FontFace face;
        bool bold;
        bool italic;
        int size;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    static std::optional<std::filesystem::path> Find(const std::vector<std::filesystem::path>& folders,
                                                     const std::vector<std::string>& names);

    SdlRuntime m_sdl;
    FaceFiles m_latin;
    FaceFiles m_korean;
    std::map<Key, TTF_Font*> m_open;  // owned; nullptr for a size that failed to open
    std::map<char32_t, FontFace> m_faceOf;  // code points already looked up
};

}  // namespace pimo::platform
