#pragma once
// Splits a text with rich-text tags into styled spans for drawing. Known tags:
//   <#RRGGBB> <#RRGGBBAA> <color=name|#hex> </color>  colour
//   <b> </b>  <i> </i>  <u> </u>  <s> </s>              bold, italic, underline, strike
//   <size=N> <size=N%> </size>                          pixel size, or a share of the base size
//   <indent=N%> <indent=N> </indent>                    line start, share of the width or pixels
//   <align="left|center|right"> </align>                alignment of the lines that follow
//   <line-height=N%> </line-height>                     line spacing
//   <nobr> </nobr>                                      no line break inside
//   <sprite=N> <sprite name=x> <sprite name="x">        an inline picture
//   <space=N> <space=Nem>                               a gap, pixels or font sizes
//   <br>                                                a line break
// Anything else in angle brackets is kept as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.hpp"

namespace pimo::platform {

enum class TextAlignment { Left, Center, Right };

struct RichSpan {
    std::string text;            // UTF-8, no tags; empty for a sprite or a line break
    bool lineBreak = false;      // a "\n" or <br>
    std::optional<Color> color;  // nullopt: the text's own colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool noBreak = false;
    std::optional<float> sizePixels;  // absolute size from <size=N>
    float sizeScale = 1.0f;           // from <size=N%>
    // Line settings in force where the span starts.
    std::optional<TextAlignment> align;
    float indentShare = 0.0f;   // of the box width
    float indentPixels = 0.0f;  // unscaled pixels
    std::optional<float> lineHeightShare;  // 1 = the font's line height
    // A gap of <space=...>: pixels (unscaled) or font sizes.
    bool gap = false;
    float gapPixels = 0.0f;
    float gapEms = 0.0f;
    // An inline sprite: by name, else by index.
    bool sprite = false;
    std::string spriteName;
    int spriteIndex = -1;
};

class RichText {
public:
    static std::vector<RichSpan> Parse(std::string_view text);
    // The same into `out`, whose room is reused.
    static void Parse(std::string_view text, std::vector<RichSpan>& out);
    // Plain text without rich-text handling: spans split at line breaks.
    static std::vector<RichSpan> Plain(std::string_view text);
    static void Plain(std::string_view text, std::vector<RichSpan>& out);
    // Colour names the tags accept ("yellow", "red" ...); nullopt for others.
    static std::optional<Color> NamedColor(std::string_view name);
};

}  // namespace pimo::platform
