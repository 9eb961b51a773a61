#pragma once
// The screen particle effects.
namespace pimo {

enum class UIPID { Bubble = 0, Star = 1, MagicBuff = 2, LargeStar = 3 };

}  // namespace pimo
