// The command line: which backend, how many frames, where to save a screenshot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    bool help = false;
    int frames = -1;  // -1: until the game quits
    std::string screenshot;
    std::string demo;        // --demo NAME: run that demo scene instead of the game
    std::string screen;      // --screen NAME: start on the home scene with that screen open
    bool fixedStep = false;  // --fixed-step: the window steps 1/60 s a frame, as headless does
    std::optional<uint32_t> seed;  // --seed S: a demo's random draws start from S (replays it)
    int overs = 2;                 // --overs N: the demo match's overs per side
    // --skip-frames N: the window first steps N frames of 1/60 s without drawing them, so a
    // screenshot can be taken deep into a demo in a few seconds; --frames counts after them.
    int skipFrames = 0;
    // --speed N: the window steps N frames of 1/60 s for every frame it draws, to watch a long
    // run (a whole league) at N times the pace.
    int speed = 1;
    // --autoplay: the computer also bats and bowls for the player, so a mode can be played
    // through hands-free; the player still makes every choice between balls.
    bool autoplay = false;

    // Reads `argv`; false (with the reason on stderr) when an option is not understood.
    bool Parse(int argc, char** argv);
    static void PrintUsage();
};
