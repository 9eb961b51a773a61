#pragma once
// The face of the hero a popup shows; None plays the template's animation instead.
namespace pimo {

enum class PopupExpression { Ready = 0, Persuasive = 1, Shocked = 2, Thinking = 3, None = 4 };

}  // namespace pimo
