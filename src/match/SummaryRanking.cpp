// Ranking rules of the summary.
#include "match/SummaryRanking.h"

#include "state/Records.h"

namespace {

// Ranks the players of two squads for the summary and picks the man of the match. Sort offers each
// player to a three-slot batting list and a three-slot bowling list, which stay ordered because a
// better candidate is inserted and the rest pushed down. Slots hold squad indices, so they mean
// something only with the TeamRecord they were built from. The man of the match is chosen
// separately, by points and then by role.
const PlayerRecord* At(const TeamRecord& team, int index) {
    if (index < 0 || index >= static_cast<int>(team.players.size())) return nullptr;
    return &team.players[static_cast<std::size_t>(index)];
}

// Puts `candidate` at `slot`; the entries from there on move down and the last drops out.
void InsertAt(SummaryRanking::Top& top, std::size_t slot, int candidate) {
    // Runs from the back so that each entry is copied before it is overwritten. With {4, 7, 2},
    // slot 1 and candidate 9 the result is {4, 9, 7}.
    for (std::size_t i = top.size() - 1; i > slot; --i)
        top[i] = top[i - 1];
    top[slot] = candidate;
}

constexpr int kGoldenBatRuns = 200;
constexpr int kGoldenBallWickets = 8;
// An economy of 100.00 in hundredths. It stands for an empty slot and for a bowler without a ball,
// so ordinary figures beat it.
constexpr int kEmptyEconomy = 100 * 100;

}  // namespace

int SummaryRanking::EconomyHundredths(const PlayerRecord& bowler) {
    const int balls = bowler.bowling.BallsBowled;
    if (balls <= 0) return kEmptyEconomy;
    // Six balls times 100 gives the factor 600; the product is widened first so that it cannot
    // overflow an int.
    const long long scaled = static_cast<long long>(bowler.bowling.RunsGiven) * 600;
    long long q = scaled / balls;
    const long long twice = 2 * (scaled % balls);
    // Integer rounding by the remainder. 1 run off 16 balls is 37.5 and goes up to the even 38; 3
    // runs off 16 are 112.5 and stay at 112.
    if (twice > balls || (twice == balls && q % 2 == 1)) ++q;
    return static_cast<int>(q);
}

void SummaryRanking::InsertBatsman(Top& top, const TeamRecord& team, int candidate) {
    const PlayerRecord* c = At(team, candidate);
    if (!c || c->batting.RunsScored <= 0) return;
    const int runs = c->batting.RunsScored;
    for (std::size_t slot = 0; slot < top.size(); ++slot) {
        const PlayerRecord* s = At(team, top[slot]);
        // An empty slot counts as 0 runs, and the candidate has at least 1 here, so it takes a
        // free slot. On equal runs and equal balls the player already ranked stays ahead.
        const int slotRuns = s ? s->batting.RunsScored : 0;
        const bool beats = runs > slotRuns || (s && runs == slotRuns &&
                                               c->batting.BallsPlayed < s->batting.BallsPlayed);
        if (beats) {
            InsertAt(top, slot, candidate);
            return;
        }
    }
}

void SummaryRanking::InsertBowler(Top& top, const TeamRecord& team, int candidate) {
    const PlayerRecord* c = At(team, candidate);
    if (!c || c->bowling.BallsBowled <= 0) return;
    const int economy = EconomyHundredths(*c);
    for (std::size_t slot = 0; slot < top.size(); ++slot) {
        const PlayerRecord* s = At(team, top[slot]);
        const int slotEconomy = s ? EconomyHundredths(*s) : kEmptyEconomy;
        bool beats = economy < slotEconomy;
        if (economy == slotEconomy) {
            // A candidate whose economy equals the empty value still enters a free slot, because
            // it has bowled at least one ball against the slot's 0.
            const int slotBalls = s ? s->bowling.BallsBowled : 0;
            const int slotWickets = s ? s->bowling.Wicket : 0;
            beats = c->bowling.BallsBowled > slotBalls || c->bowling.Wicket > slotWickets;
        }
        if (beats) {
            InsertAt(top, slot, candidate);
            return;
        }
    }
}

SummaryRanking SummaryRanking::Sort(const TeamRecord& a, const TeamRecord& b) {
    SummaryRanking r;
    const int squadA = static_cast<int>(a.players.size());
    for (int i = 0; i < squadA; ++i) {
        const PlayerRecord& p = a.players[static_cast<std::size_t>(i)];
        // The limit is inclusive, so exactly 200 runs count. One player can earn both credits, the
        // batting one first.
        if (p.batting.RunsScored >= kGoldenBatRuns)
            r.achievements.push_back({AchievementType::GoldenBat});
        InsertBatsman(r.myBatsmen, a, i);
        InsertBowler(r.myBowlers, a, i);
        if (p.bowling.Wicket >= kGoldenBallWickets)
            r.achievements.push_back({AchievementType::GoldenBall});
    }
    const int squadB = static_cast<int>(b.players.size());
    for (int i = 0; i < squadB; ++i) {
        InsertBatsman(r.oppBatsmen, b, i);
        InsertBowler(r.oppBowlers, b, i);
    }
    return r;
}

std::string SummaryRanking::BatsmanRow(const PlayerRecord& p) {
    // A player without a status gets no star, the same as one who is out.
    const bool notOut = p.batting.Status.value_or("") == "not out";
    return p.shortName + "\t" + std::to_string(p.batting.RunsScored) + (notOut ? "*" : "") + "(" +
           std::to_string(p.batting.BallsPlayed) + ")";
}

std::string SummaryRanking::BowlerRow(const PlayerRecord& p) {
    return p.shortName + "\t" + std::to_string(p.bowling.Wicket) + "-" +
           std::to_string(p.bowling.RunsGiven);
}

// ---- man of the match ---------------------------------------------------------------------------

int SummaryRanking::PlayerMatchPoints(const PlayerRecord& p) {
    // Single precision, as the points have always been counted.
    const float points =
        static_cast<float>(p.bowling.Wicket * 3) + static_cast<float>(p.batting.RunsScored) * 0.2f;
    // The cast drops the fraction: 2 wickets and 24 runs give 6 + 4.8 = 10.8, hence 10 points,
    // while 4 runs alone give 0.
    return static_cast<int>(points);
}

std::string SummaryRanking::PlayerRole(const PlayerRecord& p) {
    const bool runs = p.batting.RunsScored > 0;
    const bool wickets = p.bowling.Wicket > 0;
    if (runs && wickets) return "AllRounder";
    if (runs) return "Batsman";
    if (wickets) return "Bowler";
    return "";
}

bool SummaryRanking::PreferForManOfTheMatch(const PlayerRecord& candidate,
                                            const PlayerRecord& current) {
    // Roles are compared by their text, so these literals must match those PlayerRole returns. An
    // all-rounder goes before a batsman and a batsman before a bowler; within one role fewer balls
    // faced decide, or fewer runs given between bowlers. A full tie returns false and keeps the
    // current player.
    const std::string c = PlayerRole(candidate);
    const std::string k = PlayerRole(current);
    if (c == "AllRounder" && k != "AllRounder") return true;
    if (k == "AllRounder" && c != "AllRounder") return false;
    if (c == "Batsman" && k == "Batsman")
        return candidate.batting.BallsPlayed < current.batting.BallsPlayed;
    if (c == "Bowler" && k == "Bowler")
        return candidate.bowling.RunsGiven < current.bowling.RunsGiven;
    if (c == "Batsman" && k == "Bowler") return true;
    if (c == "AllRounder" && k == "AllRounder")
        return candidate.batting.BallsPlayed < current.batting.BallsPlayed;
    return false;
}

int SummaryRanking::BestPlayerOfTeam(const TeamRecord& team) {
    int best = -1;
    int bestPoints = 0;
    const int squad = static_cast<int>(team.players.size());
    for (int c = 0; c < squad; ++c) {
        const int points = PlayerMatchPoints(team.players[static_cast<std::size_t>(c)]);
        // Equal points of at least 1 mean that `best` already holds an index, so the lookup below
        // never uses -1. A bowler with 3 wickets and a batsman with 45 runs both have 9 points,
        // and the batsman wins in either squad order.
        if (points >= 1 && points == bestPoints) {
            if (PreferForManOfTheMatch(team.players[static_cast<std::size_t>(c)],
                                       team.players[static_cast<std::size_t>(best)]))
                best = c;
        } else if (points > 0 && points > bestPoints) {
            best = c;
            bestPoints = points;
        }
    }
    return best;
}

std::string SummaryRanking::ManOfTheMatch(const MatchResult& result, const TeamRecord& mine,
                                          const TeamRecord& theirs) {
    const TeamRecord* side = result.notWon == 0 ? &mine : &theirs;
    int best = BestPlayerOfTeam(*side);
    // A tie replaces the choice made above. A side without a scoring player counts as 0 points,
    // and if neither side has one the index stays -1, which At turns into null and the result into
    // "".
    if (result.tied) {
        const int u = BestPlayerOfTeam(mine);
        const int o = BestPlayerOfTeam(theirs);
        const int uPoints =
            u < 0 ? 0 : PlayerMatchPoints(mine.players[static_cast<std::size_t>(u)]);
        const int oPoints =
            o < 0 ? 0 : PlayerMatchPoints(theirs.players[static_cast<std::size_t>(o)]);
        side = uPoints >= oPoints ? &mine : &theirs;
        best = uPoints >= oPoints ? u : o;
    }
    const PlayerRecord* p = At(*side, best);
    if (!p) return "";
    return "Man of the Match: " + p->name.value_or("") + " (" + side->name.value_or("") + ")";
}
