#pragma once

/// Starts the game on a running engine and platform: creates the managers and shows the splash.
void StartGame();
