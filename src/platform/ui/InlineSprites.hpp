#pragma once
// The pictures that a rich text's inline sprite tags stand for: `<sprite=N>`
// by index and `<sprite name=x>` by name (names compared in lower case).
// The game fills the table once; the presenter draws each entry as the icon
// shape in its colour, and a tag the table lacks as a plain square.
//
//   InlineSprites::Set(1, {ImageShape::Coin, gold});
//   InlineSprites::Set("coin", {ImageShape::Coin, gold});
//   text.SetText("300 <sprite=1>");
#include <string>
#include <string_view>

#include "platform/math/Color.hpp"
#include "platform/ui/Image.hpp"

namespace pimo::platform {

class InlineSprites {
public:
    struct Picture {
        ImageShape shape = ImageShape::Rectangle;
        Color color;
    };

    static void Set(int index, const Picture& picture);
    static void Set(std::string_view name, const Picture& picture);
    // Null when the table has no entry. Looking up allocates nothing.
    static const Picture* Find(int index);
    static const Picture* Find(std::string_view name);
    static void Clear();
};

}  // namespace pimo::platform
