// The executable's entry point is the platform's main(), which calls WinMain.
