#pragma once
// The parts of the connecting popup that its logic switches: the dimmer, the
// connecting indicator with its text, and the no-connection window with its
// texts. The popup's screen object implements it; tests record it.
#include <string_view>

namespace pimo {

class IConnectionPopupView {
public:
    virtual ~IConnectionPopupView() = default;
    virtual void SetDimmerActive(bool active) = 0;
    virtual void SetConnectingIndicatorActive(bool active) = 0;
    virtual void SetNoConnectionWindowActive(bool active) = 0;
    // The newest connecting message.
    virtual void SetConnectingText(std::string_view text) = 0;
    // The no-connection window's title, message and OK caption.
    virtual void SetNoConnectionTexts(std::string_view title, std::string_view message, std::string_view okText) = 0;
};

}  // namespace pimo
