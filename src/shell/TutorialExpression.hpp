#pragma once
// The hero's face beside a tutorial message.
namespace pimo {

enum class TutorialExpression { Smile = 0, Laugh = 1, Smug = 2, Grin = 3 };

}  // namespace pimo
