/*
 * Locates the font files once, in the constructor, then opens them on demand and decides which
 * face draws a code point. FaceFor itself goes through Font to ask the Latin font for a glyph, and
 * both remember their answers in maps that last as long as the library. The fonts handed out stay
 * owned by m_open, so callers must neither close them nor keep them beyond the library's life.
 */
#include "platform/presenter/FontLibrary.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

// Order matters to Find: the two narrow folders come before their parent, so a recursive search
// can end before it has to walk the whole tree.
std::vector<fs::path> FontLibrary::DefaultFolders() {
    return {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype", "/usr/share/fonts", "/usr/local/share/fonts"};
}

std::optional<fs::path> FontLibrary::Find(const std::vector<fs::path>& folders, const std::vector<std::string>& names) {
    // The usual Debian places first, then a search below each folder.
    for (const std::string& name : names)
        for (const fs::path& folder : folders)
            for (const char* sub : {"dejavu", "nanum", ""}) {
                // The error_code overloads turn a missing or unreadable folder into a plain "no"
                // instead of an exception.
                std::error_code error;
                const fs::path candidate = folder / sub / name;
                if (fs::is_regular_file(candidate, error)) return candidate;
            }
    // Here the order of `names` no longer counts: the first file met with any of the names wins.
    // In the direct lookup above, an earlier name in any folder beats a later one.
    for (const fs::path& folder : folders) {
        std::error_code error;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        // An error, on opening the folder or on a step, ends the walk of this folder only; the
        // next one is still tried.
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const std::string file = it->path().filename().string();
            if (std::find(names.begin(), names.end(), file) != names.end()) return it->path();
        }
    }
    return std::nullopt;
}

FontLibrary::FontLibrary(std::vector<fs::path> folders) {
    m_latin.regular = Find(folders, {"DejaVuSans.ttf"});
    m_latin.bold = Find(folders, {"DejaVuSans-Bold.ttf"});
    m_latin.italic = Find(folders, {"DejaVuSans-Oblique.ttf"});
    m_latin.boldItalic = Find(folders, {"DejaVuSans-BoldOblique.ttf"});
    m_korean.regular = Find(folders, {"NanumGothic.ttf", "NanumBarunGothic.ttf"});
    m_korean.bold = Find(folders, {"NanumGothicBold.ttf", "NanumBarunGothicBold.ttf"});
    if (!m_latin.regular) Log::Warning("Fonts: DejaVuSans.ttf not found (package fonts-dejavu-core); Latin texts use the Korean font");
    if (!m_korean.regular) Log::Warning("Fonts: NanumGothic.ttf not found (package fonts-nanum); Korean texts are not drawn");
    if (!available()) Log::Error("Fonts: no font found, texts are not drawn");
    // Forgetting the paths makes available() false and Font return nullptr, so no font is opened
    // while SDL_ttf is not ready.
    if (!m_sdl.fontsReady()) {
        m_latin = {};
        m_korean = {};
    }
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running; m_sdl is destroyed only after this
    // body.
    for (auto& [key, font] : m_open)
        if (font) TTF_CloseFont(font);
}

bool FontLibrary::HasFace(FontFace face) const {
    return (face == FontFace::Latin ? m_latin : m_korean).regular.has_value();
}

FontFace FontLibrary::FaceFor(char32_t codePoint) {
    // Tested first, so with neither face present the answer is Latin, and Font then returns
    // nullptr.
    if (!m_korean.regular) return FontFace::Latin;
    if (!m_latin.regular) return FontFace::Korean;
    if (codePoint < 0x250) return FontFace::Latin;  // Latin, punctuation and digits: always in DejaVu
    if (auto it = m_faceOf.find(codePoint); it != m_faceOf.end()) return it->second;
    FontFace face = FontFace::Korean;
    // Any size would do, since a font file has the same glyphs at all of them. If the font cannot
    // be opened, Korean is the remembered answer.
    if (TTF_Font* latin = Font(FontFace::Latin, false, 16))
        if (TTF_GlyphIsProvided32(latin, static_cast<Uint32>(codePoint))) face = FontFace::Latin;
    m_faceOf.emplace(codePoint, face);
    return face;
}

TTF_Font* FontLibrary::Font(FontFace face, bool bold, int pixelSize, bool italic) {
    const FaceFiles& files = face == FontFace::Latin ? m_latin : m_korean;
    if (!files.regular) {
        const FontFace other = face == FontFace::Latin ? FontFace::Korean : FontFace::Latin;
        // Recurses at most once, because the other face is known to have its regular file.
        return HasFace(other) ? Font(other, bold, pixelSize, italic) : nullptr;
    }
    // The closest style the face has: bold italic, else bold, else italic, else regular.
    const std::optional<fs::path>* file = &files.regular;
    if (bold && italic && files.boldItalic)
        file = &files.boldItalic;
    else if (bold && files.bold)
        file = &files.bold;
    else if (italic && files.italic)
        file = &files.italic;
    const bool isBold = file == &files.boldItalic || file == &files.bold;
    const bool isItalic = file == &files.boldItalic || file == &files.italic;
    // The key holds the style found, not the one asked for: Korean bold italic has only the bold
    // file, so it shares the open font of plain bold. The clamp likewise makes sizes 300 and 256
    // one entry.
    const Key key{face, isBold, isItalic, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize)};
    if (auto it = m_open.find(key); it != m_open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((*file)->c_str(), key.size);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    else
        Log::Warning("Fonts: could not open " + (*file)->string() + ": " + TTF_GetError());
    m_open.emplace(key, font);  // a failure is kept too, so it is reported once
    return font;
}

}  // namespace pimo::platform
