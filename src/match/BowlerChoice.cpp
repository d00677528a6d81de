// Who bowls the next over.
#include "match/BowlerChoice.h"

#include "platform/core/Random.h"

int BowlerChoice::ShareBalls(int overs) {
    return static_cast<int>(static_cast<float>(overs) * 6.0f * 0.2f);
}

int BowlerChoice::QuotaOvers(int overs) {
    return static_cast<int>(static_cast<float>(overs) * 0.2f);
}

bool BowlerChoice::IsQuotaReached(int row) const {
    if (!shareApplies || row < 0 || row >= Rows()) return false;
    return ballsBowled[static_cast<std::size_t>(row)] >= shareBalls;
}

int BowlerChoice::OversLeft(int row) const {
    const int left = shareBalls - ballsBowled[static_cast<std::size_t>(row)];
    return left > 0 ? left / 6 : 0;
}

int BowlerChoice::ForcedRow() const {
    if (!shareApplies || Rows() == 0 || Rows() > 5) return -1;
    int largest = 0, best = 0, ties = 0;
    for (int r = 0; r < Rows(); ++r) {
        const int left = OversLeft(r);
        if (left > largest) {
            largest = left;
            best = r;
            ties = 1;
        } else if (left == largest) {
            ++ties;
        }
    }
    int others = 0;
    for (int r = 0; r < Rows(); ++r)
        if (r != best) others += OversLeft(r);
    // Some other bowler must still be short of the match's last over for the force to matter.
    const int bound = (matchOvers - 1) * 6;
    bool room = false;
    for (int r = 0; r < Rows(); ++r)
        if (r != lastBowlerRow && ballsBowled[static_cast<std::size_t>(r)] <= bound) room = true;
    // Never the last over's bowler again: the force waits one over.
    if (best == lastBowlerRow) return -1;
    return largest > others && ties <= 1 && room ? best : -1;
}

int BowlerChoice::RandomRowOtherThanLast() const {
    std::vector<int> candidates;
    for (int r = 0; r < Rows(); ++r)
        if (r != lastBowlerRow && !IsQuotaReached(r)) candidates.push_back(r);
    // With every share used up, still another bowler rather than the same one twice.
    if (candidates.empty())
        for (int r = 0; r < Rows(); ++r)
            if (r != lastBowlerRow) candidates.push_back(r);
    if (candidates.empty()) return Rows() > 0 ? 0 : -1;
    return candidates[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(candidates.size())))];
}

int BowlerChoice::Choose() const {
    if (Rows() == 0) return -1;
    if (Rows() == 1) return 0;
    int row;
    if (completedOvers < quotaOvers) {
        // The opening overs: rows 0 and 1 in turn, row 0 first.
        const int next = completedOvers + 1;
        if (next % 2 == 1)
            row = lastBowlerRow == 0 ? 1 : 0;
        else
            row = lastBowlerRow == 1 ? 0 : 1;
    } else {
        row = Random::Range(0, Rows());
        if (row == lastBowlerRow || IsQuotaReached(row)) row = RandomRowOtherThanLast();
    }
    if (const int forced = ForcedRow(); forced >= 0) row = forced;
    return row;
}
