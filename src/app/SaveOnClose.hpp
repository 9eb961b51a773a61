#pragma once
// What closing the game keeps: the window closed, a stop signal, the quit popup
// and the end of a timed run all end the loop, then this saves.

namespace pimo::app {

// Saves the player's session (when a game manager exists) and commits the stored
// preferences; false, with a log line, when they did not reach the disk.
bool SaveOnClose();

}  // namespace pimo::app
