// The rules of who bowls the next over, on the rows of the bowling scorecard: a fifth of the
// innings per bowler, nobody twice running while another bowler exists, the first two bowlers
// sharing the opening overs, and a forced choice when the others could no longer cover the
// overs left. Plain data in, a row out, so the rules read and test as a table.
#pragma once

#include <vector>

struct BowlerChoice {
    std::vector<int> ballsBowled;  // legal balls of the bowler on each row
    int shareBalls = 0;            // balls a bowler may bowl in the innings
    bool shareApplies = true;      // the test match has no share
    int quotaOvers = 0;            // overs of the opening alternation
    int completedOvers = 0;        // of the batting side
    int lastBowlerRow = -1;        // the bowler of the over just bowled
    int matchOvers = 0;

    // The share of a match of these overs: a fifth of its balls, and a fifth of its overs.
    static int ShareBalls(int overs);
    static int QuotaOvers(int overs);

    int Rows() const { return static_cast<int>(ballsBowled.size()); }
    bool IsQuotaReached(int row) const;
    // The row that must bowl because the others could not cover the overs left; -1 when none.
    int ForcedRow() const;
    // The next over's row (uses Random in the open phase); -1 with no row at all.
    int Choose() const;

private:
    int OversLeft(int row) const;
    int RandomRowOtherThanLast() const;
};
