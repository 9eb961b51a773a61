#pragma once
// The particle effects the run camera carries; areas and the bike name them.
namespace pimo {

enum class CameraParticleID { None = 0, BrackelEmber = 1, SpeedFlash = 2 };

}  // namespace pimo
