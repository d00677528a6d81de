// `--demo practice`: the practice scene on its own, with a scripted batsman who swipes a drive
// as the ball reaches the middle of the pitch, so a frame shows the shot and the timing
// verdict. Home stays in the build, so the practice menu's ways on work.
#pragma once

class DemoPractice {
public:
    // Adds the demo's scenes to the build list; the name of the one to load.
    static const char* Register();
};
