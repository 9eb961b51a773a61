#pragma once
// A small editor window for one text of the account (the nickname or the
// group) as the screens that open it see it: the caller's label that shows
// the value after a confirmed change, and the value to start from.
#include <string_view>

namespace pimo {

namespace platform {
class Text;
}  // namespace platform

class IValueEditor {
public:
    virtual ~IValueEditor() = default;
    virtual void SetNameText(platform::Text* text) = 0;
    virtual void SetName(std::string_view name) = 0;
};

}  // namespace pimo
