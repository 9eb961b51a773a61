#pragma once
// Registers the builders of every screen template below "Prefab/UI/" (and
// the two screen roots and the particle camera) with the prefab registry,
// but for the connecting popup, which the connection code registers
// (PopupCheckConnection::RegisterTemplate).
// The start-up calls it once, before it creates the screen roots; calling it
// again replaces the builders and drops templates already built.
namespace pimo {

void RegisterScreenPrefabs();

}  // namespace pimo
