// Drives the game without a display.
