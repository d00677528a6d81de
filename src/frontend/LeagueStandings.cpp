// Points table, ranking, stored progress and simulated fixtures.
#include "frontend/LeagueStandings.h"

#include <algorithm>
#include <cmath>

#include "frontend/LeagueTexts.h"
#include "platform/core/Debug.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Random.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"

namespace {

using LeagueTexts::Row;

// Keeps the league's points table and progress, in GameState and in ProtectedPrefs, and simulates
// the fixtures between computer teams. A fixture goes from SimulateOtherFixture to
// SimulateFixture, which makes up two innings, and on to UpdatePointsTable, which changes both
// rows and, in league mode, stores the table, the progress and the match index. LoadPointsTable
// and LoadLeagueProgress read that state back, and RankStandings orders the rows. Rows stay
// formatted text between steps, and a row's position is its team number. The league-dependent
// lookups all follow GameState::leagueCountry, which must be set before they are used.
bool InLeague() {
    return GameState::gameMode == GameMode::premierLeague;
}

// A team outside the table gives an empty row without a log entry; a row that does not read is
// logged and also counts as empty, so one bad row does not stop the update.
Row ReadRow(const std::vector<std::string>& rows, int team) {
    if (team < 0 || team >= static_cast<int>(rows.size())) return Row{};
    const std::string& text = rows[static_cast<std::size_t>(team)];
    if (auto row = LeagueTexts::ParseRow(text)) return *row;
    Debug::LogError("League: points-table row of team " + std::to_string(team) +
                    " does not read, counted from zero: " + text);
    return Row{};
}

void WriteRow(std::vector<std::string>& rows, int team, const Row& row) {
    if (team < 0) return;
    // Grows the table up to the team: writing team 4 into two rows makes five, with rows 2 and 3
    // empty.
    if (team >= static_cast<int>(rows.size()))
        rows.resize(static_cast<std::size_t>(team) + 1, LeagueTexts::emptyRow);
    rows[static_cast<std::size_t>(team)] = LeagueTexts::FormatRow(row);
}

// Half-way runs go to the even neighbour.
int RoundRuns(double runs) {
    // nearbyint follows the current rounding mode; in the default one 120.5 becomes 120 and 121.5
    // becomes 122.
    return static_cast<int>(std::nearbyint(runs));
}

int TeamId(int index) {
    const TeamRecord* team = GameState::Team(index);
    return team ? team->id : 0;
}

// The first innings' run rate by the difference of the two sides' ratings.
float FirstInningsRate(int bat, int d) {
    // bat is the team's position in the list, while d is a difference of ids. Teams from position
    // 10 on have their own lower rates, whatever the bands below say.
    if (bat >= 10)
        return d >= 4 ? static_cast<float>(Random::Range(3, 4)) + Random::Range(0.1f, 0.3f)
                      : static_cast<float>(Random::Range(3, 5)) + Random::Range(0.3f, 0.6f);
    // The bands are tested upwards, so each one starts where the last ended: d = -5 fails the
    // first two and falls under d <= 0. A batting side with the lower id has a negative d and gets
    // a bonus on the whole-number rate; a positive d takes a deduction.
    if (d <= -10) return static_cast<float>(Random::Range(6, 8)) + Random::Range(0.8f, 1.0f);
    if (d <= -6) return static_cast<float>(Random::Range(5, 7)) + Random::Range(0.5f, 1.0f);
    if (d <= 0) return static_cast<float>(Random::Range(5, 7)) + Random::Range(0.3f, 0.8f);
    if (d <= 2) return static_cast<float>(Random::Range(5, 7)) - Random::Range(0.3f, 0.8f);
    if (d <= 4) return static_cast<float>(Random::Range(5, 8)) - Random::Range(0.3f, 0.8f);
    if (d <= 8) return static_cast<float>(Random::Range(4, 7)) - Random::Range(0.5f, 1.0f);
    return static_cast<float>(Random::Range(4, 6)) - Random::Range(0.8f, 1.0f);
}

// Gives the runs per over to add to the target's rate. When the chasing side's id is at least 5
// above the other's, its own id picks the range; otherwise the id of the side that batted first
// does.
float ChaseAdjustment(int batId, int fieldId, int d) {
    if (d >= 5) {
        if (batId <= 2) return Random::Range(-0.2f, 0.5f);
        if (batId <= 6) return Random::Range(-0.3f, 0.25f);
        return Random::Range(-0.2f, 0.3f);
    }
    if (fieldId <= 2) return Random::Range(-0.3f, 0.8f);
    if (fieldId <= 6) return Random::Range(-0.5f, 1.2f);
    return Random::Range(-1.0f, 0.3f);
}

}  // namespace

void LeagueStandings::UpdatePointsTable(int teamA, int runsA, float oversA, int teamB, int runsB,
                                        float oversB, std::vector<std::string>& rows) {
    // Each side's runs and overs count as scored and faced in its own row and as conceded and
    // bowled in the other's, so the two rows mirror each other.
    Row a = ReadRow(rows, teamA);
    Row b = ReadRow(rows, teamB);
    a.runsScored += runsA;
    a.oversFaced += oversA;
    a.runsConceded += runsB;
    a.oversBowled += oversB;
    b.runsScored += runsB;
    b.oversFaced += oversB;
    b.runsConceded += runsA;
    b.oversBowled += oversA;
    // The rate is taken from the totals as they are written, so a reload ranks the same.
    for (Row* row : {&a, &b}) {
        row->oversFaced = static_cast<float>(
            LeagueTexts::ParseNumber(LeagueTexts::FormatFloat(row->oversFaced)).value_or(0));
        row->oversBowled = static_cast<float>(
            LeagueTexts::ParseNumber(LeagueTexts::FormatFloat(row->oversBowled)).value_or(0));
    }
    ++a.played;
    ++b.played;
    if (runsA > runsB) {
        ++a.won;
        a.points += pointsForWin;
        ++b.lost;
    } else if (runsB > runsA) {
        ++a.lost;
        ++b.won;
        b.points += pointsForWin;
    } else {
        ++a.tied;
        ++b.tied;
        a.points += pointsForTie;
        b.points += pointsForTie;
    }
    // Worked out only after the new totals are in and the overs have been through their text form.
    a.netRunRate = LeagueTexts::NetRunRateText(LeagueTexts::NetRunRate(a));
    b.netRunRate = LeagueTexts::NetRunRateText(LeagueTexts::NetRunRate(b));
    WriteRow(rows, teamA, a);
    WriteRow(rows, teamB, b);
    // Outside the league only the caller's rows change; stored data, progress and match index stay
    // as they are.
    if (!InLeague()) return;
    ProtectedPrefs::SetString("PremierLeaguePointsTable", TableText(rows));
    GameState::leagueProgress = ProgressText();
    ProtectedPrefs::SetString("PremierLeague", GameState::leagueProgress);
    // This is where a league match is counted, simulated ones included, so a caller must not
    // advance the index again. It has its own key because the progress text does not contain it.
    ++GameState::leagueMatchIndex;
    ProtectedPrefs::SetInt("PremierLeagueMatchIndex", GameState::leagueMatchIndex);
}

// Returns team numbers, best first. With points 8, 8, 10 and rates 0.5, 0.7, -1.0 the order is 2,
// 1, 0: points decide first, the rate only between equals.
std::vector<int> LeagueStandings::RankStandings(const std::vector<std::string>& rows) {
    struct Key {
        int team;
        int points;
        double rate;
    };
    std::vector<Key> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto row = LeagueTexts::ParseRow(rows[i]);
        // A row that does not read still takes part, with no points and a zero rate, so the order
        // covers every row.
        const int points = row ? row->points : 0;
        // Read from the row's text, so teams whose written rates are the same count as level.
        const double rate = row ? LeagueTexts::ParseNumber(row->netRunRate).value_or(0) : 0;
        keys.push_back({static_cast<int>(i), points, rate});
    }
    // A stable sort: the table's own order among teams level on both.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) {
        if (x.points != y.points) return x.points > y.points;
        return x.rate > y.rate;
    });
    std::vector<int> order;
    for (const Key& k : keys)
        order.push_back(k.team);
    return order;
}

// The result has exactly teamCount rows, none for a negative count. Each stored row is checked by
// itself, so a damaged one is shown empty while the others survive.
std::vector<std::string> LeagueStandings::LoadPointsTable(int teamCount) {
    std::vector<std::string> rows(static_cast<std::size_t>(std::max(teamCount, 0)),
                                  LeagueTexts::emptyRow);
    if (!InLeague() || !ProtectedPrefs::HasKey("PremierLeaguePointsTable")) return rows;
    const std::string text = ProtectedPrefs::GetString("PremierLeaguePointsTable");
    const std::vector<std::string> stored = LeagueTexts::Split(text, '|');
    std::string bad;
    // Runs over the wanted rows, not the stored ones, so whatever follows the '|' that TableText
    // puts after the last row is ignored.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < stored.size() && LeagueTexts::ParseRow(stored[i]))
            rows[i] = stored[i];
        else
            bad += (bad.empty() ? "" : ", ") + std::to_string(i);
    }
    if (!bad.empty())
        Debug::LogError("League: stored points table has rows that do not read (teams " + bad +
                        "), shown empty: " + text);
    return rows;
}

// Cleared state comes first, then the round-robin progress, then the overs and match index, and
// the play-off text only if no round-robin key exists. The team and the overs choice are not
// cleared, so they keep their values when nothing stored replaces them.
void LeagueStandings::LoadLeagueProgress() {
    auto reset = [] {
        GameState::leagueProgress.clear();
        GameState::leagueWinners.clear();
        GameState::leagueResults.clear();
        GameState::playOffStage = 0;
        GameState::leagueMatchesPlayed = 0;
        GameState::leagueMatchIndex = 0;
    };
    // Done before reading, so text that does not read leaves an empty league and not the state of
    // the one before.
    reset();
    const bool hasProgress = ProtectedPrefs::HasKey("PremierLeague");
    if (hasProgress) {
        const std::string text = ProtectedPrefs::GetString("PremierLeague");
        if (auto p = LeagueTexts::ParseProgress(text)) {
            GameState::leagueProgress = text;
            GameState::playOffStage = p->stage;
            GameState::myTeamIndex = p->myTeam;
            GameState::leagueMatchesPlayed = p->matchesPlayed;
            GameState::leagueWinners = p->winners;
            GameState::leagueResults = p->results;
            Debug::Log("Saved League: " + text);
        } else {
            Debug::LogError("League: stored progress does not read, league starts empty: " + text);
        }
    }
    if (ProtectedPrefs::HasKey("PremierLeagueOvers"))
        GameState::oversSelectedIndex = ProtectedPrefs::GetInt("PremierLeagueOvers");
    // Negative stored values are raised to 0, as the index counts matches from there.
    if (ProtectedPrefs::HasKey("PremierLeagueMatchIndex"))
        GameState::leagueMatchIndex =
            std::max(0, ProtectedPrefs::GetInt("PremierLeagueMatchIndex"));
    // A round-robin key wins even when its text did not read; the play-off text is then not tried.
    if (hasProgress || !ProtectedPrefs::HasKey("PremierLeaguePlayOff")) return;
    const std::string text = ProtectedPrefs::GetString("PremierLeaguePlayOff");
    Debug::Log("Reading Play Off: " + text);
    // One key holds two kinds of text, so the bracket form is tried first and the progress form
    // second.
    if (auto bracket = LeagueTexts::ParseBracket(text)) {
        GameState::leagueProgress = text;
        GameState::playOffStage = bracket->stage;
        GameState::myTeamIndex = bracket->myTeam;
        // Replaces the round-robin index loaded above: in the play-offs the index counts matches
        // within the current round.
        GameState::leagueMatchIndex = bracket->matchIndex;
    } else if (auto marker = LeagueTexts::ParseProgress(text)) {
        // Qualified, bracket not built yet: the round-robin as it ended.
        GameState::leagueProgress = text;
        // Stage 0 is set whatever the text says, marking that no bracket exists yet.
        GameState::playOffStage = 0;
        GameState::myTeamIndex = marker->myTeam;
        GameState::leagueMatchesPlayed = marker->matchesPlayed;
        GameState::leagueWinners = marker->winners;
        GameState::leagueResults = marker->results;
    } else {
        Debug::LogError("League: stored play-off text does not read, no play-offs: " + text);
    }
}

// True only when a result was entered. False covers an index outside the list, a fixture that does
// not read and the user's own match, which is left to be played.
bool LeagueStandings::SimulateOtherFixture(const std::vector<std::string>& fixtures, int index) {
    if (index < 0 || index >= static_cast<int>(fixtures.size())) return false;
    const std::vector<std::string> sides =
        LeagueTexts::Split(fixtures[static_cast<std::size_t>(index)], '-');
    // A fixture must split into exactly two sides, as in "3-5"; anything else leaves both empty
    // and is logged below.
    const auto a = sides.size() == 2 ? LeagueTexts::ParseInt(sides[0]) : std::nullopt;
    const auto b = sides.size() == 2 ? LeagueTexts::ParseInt(sides[1]) : std::nullopt;
    if (!a || !b || !GameState::Team(*a) || !GameState::Team(*b)) {
        Debug::LogError("League: fixture " + std::to_string(index) +
                        " does not read: " + fixtures[static_cast<std::size_t>(index)]);
        return false;
    }
    if (*a == GameState::myTeamIndex || *b == GameState::myTeamIndex) return false;
    SimulateFixture(*a, *b, GameState::pointsTableRows);
    return true;
}

void LeagueStandings::SimulateFixture(int teamA, int teamB, std::vector<std::string>& rows) {
    const int overs = simulatedOvers;
    const int batId = TeamId(teamA), fieldId = TeamId(teamB);
    // First innings: team A bats its full overs.
    const int d1 = batId - fieldId;
    // The rate is runs per over, so a rate of 6.4 over 20 overs would give 128 runs.
    const int firstRuns = RoundRuns(static_cast<double>(FirstInningsRate(teamA, d1)) * overs);
    const float firstBalls = static_cast<float>(overs * 6);
    // Second innings: team B chases at the target's rate, adjusted.
    const int d2 = fieldId - batId;
    const double rate = static_cast<double>(firstRuns) / overs;
    // With 120 runs in 20 overs the rate is 6; an adjustment of -0.2 gives 5.8 * 20 = 116, a lost
    // chase, and +0.2 gives 124. If the rounding ends level, the match is a tie.
    const int secondRuns = RoundRuns((rate + ChaseAdjustment(fieldId, batId, d2)) * overs);
    // A side that falls short is charged its full overs. One that draws level or passes the score
    // gets a random number of balls from 96, which is 16 overs, upwards.
    const float secondBalls = secondRuns < firstRuns ? static_cast<float>(overs * 6)
                                                     : static_cast<float>(Random::Range(96, 121));
    // Balls divided by 6 give decimal overs: 100 balls are 16.67, not 16.4, as the run rate needs.
    UpdatePointsTable(teamA, firstRuns, firstBalls / 6, teamB, secondRuns, secondBalls / 6, rows);
}

// The fields must stay in the order LoadLeagueProgress takes them back: stage, team, matches
// played, winners, results.
std::string LeagueStandings::ProgressText() {
    return LeagueTexts::FormatProgress({GameState::playOffStage, GameState::myTeamIndex,
                                        GameState::leagueMatchesPlayed, GameState::leagueWinners,
                                        GameState::leagueResults});
}

// Writes one entry per loaded team, not per row: missing rows are filled with empty ones and
// surplus rows dropped. With no teams loaded the text is empty.
std::string LeagueStandings::TableText(const std::vector<std::string>& rows) {
    std::string text;
    for (std::size_t i = 0; i < GameState::teams.size(); ++i)
        text += (i < rows.size() ? rows[i] : std::string(LeagueTexts::emptyRow)) + "|";
    return text;
}

// Returns a reference to the text held in GameState, so it changes along with it. Values other
// than BAN and IND use the PAK list.
const std::string& LeagueStandings::FixtureListText() {
    switch (GameState::leagueCountry) {
        case LeagueCountry::BAN:
            return GameState::leagueFixturesBAN;
        case LeagueCountry::IND:
            return GameState::leagueFixturesIND;
        default:
            return GameState::leagueFixturesPAK;
    }
}

// The fixtures are the second '&' part: "x&0-1|2-3" gives "0-1" and "2-3". Without that part the
// list is empty, and SimulateOtherFixture then refuses every index.
std::vector<std::string> LeagueStandings::Fixtures() {
    const std::vector<std::string> parts = LeagueTexts::Split(FixtureListText(), '&');
    if (parts.size() < 2) return {};
    return LeagueTexts::Split(parts[1], '|');
}

// Uses the same cases and default as FixtureListText and LeagueTitle; a new league has to be added
// to all three, or it falls back to the PAK values.
const char* LeagueStandings::ScheduleResource() {
    switch (GameState::leagueCountry) {
        case LeagueCountry::BAN:
            return "Schedule/BPLMatches";
        case LeagueCountry::IND:
            return "Schedule/IPLMatches";
        default:
            return "Schedule/PSLMatches";
    }
}

const char* LeagueStandings::LeagueTitle() {
    switch (GameState::leagueCountry) {
        case LeagueCountry::BAN:
            return "Bangladesh Super League";
        case LeagueCountry::IND:
            return "Indian Super Cricket League";
        default:
            return "Pakistan Super Cricket League";
    }
}

// Counts the fixtures of the user's team, not those of the whole league, and gives 0 when that
// team is not loaded.
int LeagueStandings::TotalLeagueMatches() {
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    return mine ? static_cast<int>(mine->fixtures.size()) : 0;
}
