// The whole program started in-process in a test's program folder, and ended
// the way a user ends it (File > Exit), for tests that restart it.
#pragma once
#include "testsupport.h"

// Starts the program with the command-line tail; *running is set once it
// is up. Fails the test when start-up fails.
void StartProgramIn(const TempProgramFolder& folder, const char* tail, bool* running);

// Sends File > Exit, runs the loop out and shuts down; fails the test when
// the exit was refused (the window is still there).
void ExitProgram(bool* running);
