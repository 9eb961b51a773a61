#pragma once
// The animation of a trap that caught the hero; no trap has one yet.
namespace pimo {

enum class TrapAnim {};

}  // namespace pimo
