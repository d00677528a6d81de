// The command line: which backend, how many frames, where to save a screenshot.
#pragma once

#include <string>

struct Options {
    bool headless = false;
    bool help = false;
    int frames = -1;  // -1: until the game quits
    std::string screenshot;
    std::string demo;    // --demo NAME: run that demo scene instead of the game
    std::string screen;  // --screen NAME: start on the home scene with that screen open

    // Reads `argv`; false (with the reason on stderr) when an option is not understood.
    bool Parse(int argc, char** argv);
    static void PrintUsage();
};
