// `--demo match [--overs N] [--seed S]`: a whole quick match with the computer playing both
// sides, through the real match scene, engine and match controller. Prints a `ball ` line for
// every ball as the controller takes it and a final `result: ` line with both totals, then
// quits; the same seed gives the same lines. The player's saved data is neither read nor
// changed: the run keeps its preferences in memory.
#pragma once

struct DemoMatchOptions {
    int overs = 2;        // below 1 counts as 1
    bool window = false;  // the summary and the reward stay up a while before the end
    bool print = true;    // the ball and result lines (a benchmark keeps quiet)
};

class DemoMatch {
public:
    // Adds the demo's scene to the build list; its name.
    static const char* Register(const DemoMatchOptions& options);
};
