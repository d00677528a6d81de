// Picks the backend the options ask for and runs the game's frames on it.
#pragma once

struct Options;

// Returns the process exit code.
int RunBackend(const Options& options);
