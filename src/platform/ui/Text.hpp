#pragma once
// A text label. The content is kept verbatim, rich-text tags included
// (<b>, <u>, <color=yellow>, <#RRGGBB>, <indent=n%>, <align="left">,
// <line-height=n>, <nobr>, <sprite=N>, <sprite name="coin"> ...); the
// presenter lays it out. plainText() is the content with the tags removed.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Graphic.hpp"

namespace pimo::platform {

class Text final : public Graphic {
public:
    PIMO_COMPONENT(Text)

    const std::string& text() const { return m_text; }
    // Setting the text lays it out again, even when it is the same. The
    // text is copied into the kept one, whose room is reused.
    void SetText(std::string_view text);
    std::string plainText() const { return m_richText ? StripTags(m_text) : m_text; }

    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    // Best fit: the text is drawn smaller, down to `minSize`, where it would
    // not fit its rect at fontSize(); 0 (the default) draws it at fontSize().
    float bestFitMinSize() const { return m_bestFitMinSize; }
    void SetBestFit(float minSize) { m_bestFitMinSize = minSize > 0.0f ? minSize : 0.0f; }
    // Whether tags are interpreted (true) or shown as written.
    bool richText() const { return m_richText; }
    void SetRichText(bool rich) { m_richText = rich; }

    // Lays the text out again now.
    void ForceUpdate() { ++m_layoutCount; }
    // How many times the text has been laid out (set or forced).
    std::uint64_t layoutCount() const { return m_layoutCount; }

    // The text without its rich-text tags; <br> becomes a line break, text
    // inside <noparse>...</noparse> is kept as written, and anything in
    // angle brackets that is not a known tag stays.
    static std::string StripTags(std::string_view text);
    // `text` (a player's name, say) as a rich text shows it: no "<" in it opens a tag.
    static std::string Escape(std::string_view text);

private:
    std::string m_text;
    float m_fontSize = 36.0f;
    float m_bestFitMinSize = 0.0f;
    bool m_richText = true;
    std::uint64_t m_layoutCount = 0;
};

}  // namespace pimo::platform
