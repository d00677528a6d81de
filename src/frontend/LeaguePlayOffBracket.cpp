// Building, advancing and recording the play-off bracket.
#include "frontend/LeaguePlayOffBracket.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/LeagueStandings.h"
#include "platform/core/Debug.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Random.h"
#include "state/GameState.h"

namespace {

using LeagueTexts::Bracket;

// Keeps the four-team play-off as three text rounds in a Bracket and moves it from the ranked
// table to the final. CreatePlayOffBracket pairs the first four teams; AdvancePlayOff then decides
// computer matches through RecordPlayOffResult until it meets the user's match, and
// RecordIntoFinal or RecordStageOneResult enters the user's result so that the next advance can go
// on. Later changes work on a copy from Current and go back through Store, which keeps GameState
// and the stored text in step. Within a round, '|' parts the matches and '-' the two team numbers.
std::vector<std::string> Pairings(const std::string& round) {
    return LeagueTexts::Split(round, '|');
}

// A missing team and a missing or unreadable ranking both count as 0, so two such teams come out
// equal and are settled by the draw.
int Ranking(int team) {
    const TeamRecord* record = GameState::Team(team);
    if (!record || !record->ranking) return 0;
    return LeagueTexts::ParseInt(*record->ranking).value_or(0);
}

// The pairing's first group entry of a round ("2-3|0-5" → "2-3").
std::string FirstPairing(const std::string& round) {
    return Pairings(round)[0];
}

}  // namespace

bool LeaguePlayOffBracket::CreatePlayOffBracket() {
    GameState::standingsOrder = LeagueStandings::RankStandings(GameState::pointsTableRows);
    const std::vector<int>& order = GameState::standingsOrder;
    if (order.size() < 4) {
        Debug::LogError("League: fewer than four teams in the table, no play-offs");
        return false;
    }
    // Deleted only after the size check, so a refused bracket leaves the stored table in place.
    // The ranking above used the rows in memory, not this key.
    ProtectedPrefs::DeleteKey("PremierLeaguePointsTable");
    Bracket bracket;
    bracket.stage = 1;
    bracket.myTeam = GameState::myTeamIndex;
    bracket.matchIndex = 0;
    // A ranked order of 4, 1, 0, 2 gives "4-1|0-2"; the other two rounds fill up as results come
    // in.
    bracket.rounds = {std::to_string(order[0]) + "-" + std::to_string(order[1]) + "|" +
                          std::to_string(order[2]) + "-" + std::to_string(order[3]),
                      "", ""};
    Store(bracket);
    return true;
}

std::optional<Bracket> LeaguePlayOffBracket::Current() {
    auto bracket = LeagueTexts::ParseBracket(GameState::leagueProgress);
    if (!bracket)
        Debug::LogError("League: play-off bracket does not read: " + GameState::leagueProgress);
    return bracket;
}

// Sets the value but does not call ProtectedPrefs::Save; the play-off panel does that once after
// advancing.
void LeaguePlayOffBracket::Store(const Bracket& bracket) {
    GameState::playOffStage = bracket.stage;
    GameState::myTeamIndex = bracket.myTeam;
    GameState::leagueMatchIndex = bracket.matchIndex;
    GameState::leagueProgress = LeagueTexts::FormatBracket(bracket);
    ProtectedPrefs::SetString("PremierLeaguePlayOff", GameState::leagueProgress);
}

int LeaguePlayOffBracket::SimulatePlayOffWinner(int teamA, int teamB, int stage) {
    const int ra = Ranking(teamA), rb = Ranking(teamB);
    if (ra == rb) return Random::Range(0, 2) == 0 ? teamA : teamB;
    // The stage widens the gap before the upset test. In stage 1 d is at least 8, so the better
    // side wins; in stage 2 a gap of 1 gives d = 2 and a gap of 2 gives d = 3.
    const int d = std::abs(ra - rb) + (stage == 1 ? 7 : stage == 2 ? 1 : 0);
    const int roll = Random::Range(1, 36);
    const int better = ra < rb ? teamA : teamB;
    const int other = better == teamA ? teamB : teamA;
    // With d = 2 an even roll is an upset, with d = 3 a multiple of three. d cannot be 0 here
    // because equal rankings have already returned.
    return d <= 3 && roll % d == 0 ? other : better;
}

void LeaguePlayOffBracket::RecordPlayOffResult(Bracket& b, int teamA, int teamB) {
    const int w = SimulatePlayOffWinner(teamA, teamB, b.stage);
    const int loser = w == teamA ? teamB : teamA;
    std::string& round2 = b.rounds[1];
    std::string& final = b.rounds[2];
    if (b.stage == 1 && b.matchIndex == 0) {
        final += std::to_string(w) + "-";
        round2 += std::to_string(loser) + "-";
    } else if (b.stage == 1) {
        round2 += std::to_string(w) + "-";
        // The loser of the first match: the side of its pairing that did not reach the final.
        const std::string first = FirstPairing(b.rounds[0]);
        // The final's first side is the first match's winner: with a first pairing "2-3" and a
        // final "2-", team 3 is the loser. This is needed after a first match won by the user,
        // since RecordIntoFinal writes nothing to round 2.
        const auto finalist = LeagueTexts::PairingSide(FirstPairing(final), 0);
        const auto x = LeagueTexts::PairingSide(first, 0);
        const auto y = LeagueTexts::PairingSide(first, 1);
        if (x && y) round2 += std::to_string(finalist == x ? *y : *x);
    } else if (b.stage == 2) {
        // Split before the append, so the test below sees the final as it was: "2-" becomes "2-5",
        // while a final without a '-' gets one after the new team.
        const std::vector<std::string> pairings = Pairings(final);
        final += std::to_string(w);
        if (pairings.back().find('-') == std::string::npos) final += "-";
    }
    ++b.matchIndex;
    if (b.stage == 1 && b.matchIndex >= static_cast<int>(Pairings(b.rounds[0]).size())) {
        b.stage = 2;
        b.matchIndex = 0;
    } else if (b.stage == 2 && b.matchIndex >= static_cast<int>(Pairings(b.rounds[1]).size())) {
        b.stage = 3;
        b.matchIndex = 0;
    }
    Store(b);
}

bool LeaguePlayOffBracket::AdvancePlayOff() {
    auto current = Current();
    if (!current) return false;
    Bracket b = *current;
    const int me = b.myTeam;
    // Each pass decides one computer match or stops at the user's; at most the four matches.
    for (int guard = 0; guard < 8; ++guard) {
        if (b.stage < 1 || b.stage > 3) return false;
        const std::vector<std::string> pairings =
            Pairings(b.rounds[static_cast<std::size_t>(b.stage - 1)]);
        // An index past the round's last pairing means the round is finished, so the next round
        // starts at its first match.
        if (b.matchIndex >= static_cast<int>(pairings.size())) {
            b.matchIndex = 0;
            ++b.stage;
            Store(b);
            continue;
        }
        const std::string& pairing = pairings[static_cast<std::size_t>(b.matchIndex)];
        const auto a = LeagueTexts::PairingSide(pairing, 0);
        const auto c = LeagueTexts::PairingSide(pairing, 1);
        if (!a || !c) {
            Debug::LogError("League: play-off match is not paired yet: " +
                            LeagueTexts::FormatBracket(b));
            return false;
        }
        if (*a == me || *c == me) {
            GameState::opponentTeamIndex = *a == me ? *c : *a;
            GameState::myTeamIndex = me;
            return true;
        }
        // A final without the user is not played.
        if (b.stage == 3) {
            // Stage 4 marks the play-off as over: later calls stop at the stage check above, and
            // the panel's play button finds no match.
            b.stage = 4;
            Store(b);
            return false;
        }
        RecordPlayOffResult(b, *a, *c);
    }
    return false;
}

// From stage 2 the win opens the final. From the first match of stage 1 only the match index moves
// on, leaving the second match for AdvancePlayOff.
bool LeaguePlayOffBracket::RecordIntoFinal(int team) {
    auto current = Current();
    if (!current) return false;
    Bracket b = *current;
    b.rounds[2] = LeagueTexts::AddToPairing(FirstPairing(b.rounds[2]), team);
    if (b.stage == 2) {
        b.stage = 3;
        b.matchIndex = 0;
    } else {
        ++b.matchIndex;
    }
    Store(b);
    return true;
}

// The match index decides what the team means: at 0 it is the loser of the first match, which gets
// a second chance in round 2, at 1 the winner of the second match.
bool LeaguePlayOffBracket::RecordStageOneResult(int team) {
    auto current = Current();
    if (!current) return false;
    Bracket b = *current;
    b.rounds[1] = LeagueTexts::AddToPairing(FirstPairing(b.rounds[1]), team);
    if (b.matchIndex == 0) {
        const std::string first = FirstPairing(b.rounds[0]);
        const auto x = LeagueTexts::PairingSide(first, 0);
        const auto y = LeagueTexts::PairingSide(first, 1);
        // The side that is not the given team goes to the final: for "4-1" and team 1 that is 4,
        // for team 4 it is 1.
        const int other = x && *x != team ? *x : y.value_or(0);
        b.rounds[2] = std::to_string(other) + "-";
    } else if (b.matchIndex != 1) {
        b.rounds[2].clear();
    }
    if (b.matchIndex == 1) {
        b.stage = 2;
        b.matchIndex = 0;
    } else {
        ++b.matchIndex;
    }
    Store(b);
    return true;
}
