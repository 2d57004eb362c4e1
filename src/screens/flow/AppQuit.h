#pragma once
// Ending the game from a screen (a quit confirmation's yes): the player's data is saved and
// flushed, then the driver is asked to close the window and end the program.

namespace hexpop::AppQuit {

void Request();

}  // namespace hexpop::AppQuit
