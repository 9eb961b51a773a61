#pragma once
// What a tap on a popup's dimmed background does.
namespace pimo {

enum class PopupDimmerBehavior {
    None = 0,      // nothing
    Positive = 1,  // as the positive button
    Negative = 2,  // as the negative button
};

}  // namespace pimo
