// The practice scene's canvas: the batting panel (lofted and grounded buttons, the timing
// meter), the bowling panel, the menu button and the practice menu, each with its component.
#pragma once

class PracticeCanvas {
public:
    // `perfectHalfWidth`: the timing meter's perfect band in meter units either side of 0.
    static void Build(int perfectHalfWidth);
};
