// The premier league's step of the match end: the user's match into the points table and the
// progress text, the rest of the round-robin simulated after the user's last match, the
// play-off bracket moved on, and the league's keys cleared when it ends.
#include <string>

#include "frontend/AchievementManager.h"
#include "frontend/LeaguePlayOffBracket.h"
#include "frontend/LeagueStandings.h"
#include "frontend/LeagueTexts.h"
#include "frontend/TournamentFailedPanel.h"
#include "match/MatchSummaryPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/GameState.h"

namespace {

// Overs a side faced for the net run rate: its balls, or the full overs once all out.
float OversFaced(const TeamRecord& team) {
    // A side bowled out is charged its full quota: all out after 45 balls of a 10 over match gives
    // 10, not 7.5.
    if (team.currentMatchWickets >= GameState::wicketsPerInnings) {
        const int choice = GameState::oversSelectedIndex;
        // The selected index is checked against the table first; an index outside it falls back to
        // matchOvers.
        if (choice >= 0 && choice < static_cast<int>(GameState::oversTable.size()))
            return static_cast<float>(GameState::oversTable[static_cast<std::size_t>(choice)]);
        return static_cast<float>(GameState::matchOvers);
    }
    // A side that faced no ball counts as having faced one, so this path does not return zero
    // overs.
    if (team.currentMatchBalls <= 0) return 1.0f / 6.0f;
    return static_cast<float>(team.currentMatchBalls) / 6.0f;
}

}  // namespace

void MatchSummaryPanel::Credit(AchievementType type) {
    if (AchievementManager* achievements = AchievementManager::Instance())
        achievements->AddProgress(type, 1);
    // Recorded even when there is no achievement manager, so the list holds what the match earned
    // either way.
    credited.push_back({type, 1});
}

// Checks the match's teams and the stored league texts before anything is changed. On false,
// LeagueResultStep stops, so one unreadable text cannot lead to a half-updated league being
// written over it. Keys that are absent in the league stage are accepted as a league with nothing
// stored yet.
bool MatchSummaryPanel::LeagueStoreReadable() {
    const int teamCount = static_cast<int>(GameState::teams.size());
    if (!GameState::Team(GameState::myTeamIndex) ||
        !GameState::Team(GameState::opponentTeamIndex)) {
        Debug::LogError("League: the match's teams are not loaded; the league is left as it was");
        return false;
    }
    if (GameState::playOffStage != 0) {
        const std::string stored = ProtectedPrefs::GetString("PremierLeaguePlayOff");
        // In the play-offs both the bracket in memory and the stored one must parse; the stored
        // one then replaces the one in memory.
        if (!LeagueTexts::ParseBracket(GameState::leagueProgress) ||
            !LeagueTexts::ParseBracket(stored)) {
            Debug::LogError(
                "League: the play-off bracket does not read; the league is left as "
                "it was: " +
                GameState::leagueProgress);
            return false;
        }
        GameState::leagueProgress = stored;
        return true;
    }
    if (ProtectedPrefs::HasKey("PremierLeague") &&
        !LeagueTexts::ParseProgress(ProtectedPrefs::GetString("PremierLeague"))) {
        Debug::LogError(
            "League: the stored progress does not read; the league is left as it "
            "was: " +
            ProtectedPrefs::GetString("PremierLeague"));
        return false;
    }
    // One row per team, starting empty, so a league without a stored table still gets a full-sized
    // one.
    std::vector<std::string> rows(static_cast<std::size_t>(teamCount), LeagueTexts::emptyRow);
    if (ProtectedPrefs::HasKey("PremierLeaguePointsTable")) {
        const std::string text = ProtectedPrefs::GetString("PremierLeaguePointsTable");
        const std::vector<std::string> stored = LeagueTexts::Split(text, '|');
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A table with fewer rows than teams is refused as a whole; rows beyond the team count
            // are ignored.
            if (i >= stored.size() || !LeagueTexts::ParseRow(stored[i])) {
                Debug::LogError(
                    "League: the stored points table does not read; the league is "
                    "left as it was: " +
                    text);
                return false;
            }
            rows[i] = stored[i];
        }
    }
    // Assigned only after every row has parsed, so a failure part way through leaves the shared
    // table as it was.
    GameState::pointsTableRows = rows;
    GameState::leagueFixtureList = LeagueStandings::Fixtures();
    return true;
}

// Takes the user's runs and wickets, then the opponent's. The result fields and text are set
// first, so they are filled in even when the store does not read and the league is left alone. The
// runs are kept in members because UpdateLeagueAfterMatch decides win or loss from them.
void MatchSummaryPanel::LeagueResultStep(int u, int uw, int o, int ow) {
    competitionKey = "PremierLeague";
    userRuns_ = u;
    oppRuns_ = o;
    userWickets_ = uw;
    oppWickets_ = ow;
    const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
    const int wickets = GameState::wicketsPerInnings;
    std::string text;
    if (u < o) {
        leagueMatchWon = false;
        leagueWinnerIndex = GameState::opponentTeamIndex;
        const std::string abbr = theirs ? theirs->abbr.value_or("") : "";
        // When the user batted first the opponent won while chasing, so the margin is wickets in
        // hand: 10 wickets with 4 lost gives 6. Otherwise it is the run difference.
        text = GameState::meFirstBatting != 0
                   ? abbr + " WON by " + std::to_string(wickets - ow) + " wickets."
                   : abbr + " WON by " + std::to_string(o - u) + " runs.";
    } else {
        // A tie counts as the user's win.
        leagueMatchWon = true;
        leagueWinnerIndex = GameState::myTeamIndex;
        if (GameState::meFirstBatting == 1)
            text = u == o ? "You WON by Net Run Rate"
                          : "You WON by " + std::to_string(u - o) + " runs.";
        else
            text = uw >= wickets ? "You WON by Net Run Rate"
                                 : "You WON by " + std::to_string(wickets - uw) + " wickets.";
    }
    leagueResultText = text;
    // Must come before the credit and the update: both change lasting progress, and
    // UpdateLeagueAfterMatch dereferences the two teams this call has checked.
    if (!LeagueStoreReadable()) return;
    if (leagueMatchWon) Credit(AchievementType::WinLeagueMatch);
    UpdateLeagueAfterMatch(text, leagueWinnerIndex);
    // On disk before the player can leave: the league survives the app closing here.
    if (!ProtectedPrefs::Save()) Debug::LogError("League: progress could not be saved");
}

// Moves the league on by one match according to playOffStage: 0 is the round-robin, 1 to 3 are the
// play-off rounds. It changes preferences and shared state but does not save; LeagueResultStep
// does that once afterwards.
void MatchSummaryPanel::UpdateLeagueAfterMatch(const std::string& text, int winner) {
    ProtectedPrefs::SetInt("LeagueStagePayment", 0);
    // Strictly fewer runs, so a tie moves the user on, in line with LeagueResultStep.
    const bool lost = userRuns_ < oppRuns_;
    if (lost && GameState::playOffStage != 0) ProtectedPrefs::SetInt("PremierLeaguePaid", 0);
    switch (GameState::playOffStage) {
        case 0: {
            const int n = LeagueStandings::TotalLeagueMatches();
            // With all league matches already counted, this one is not added again; only the
            // ranking and the qualification check are run.
            if (GameState::leagueMatchesPlayed >= n) {
                FinishLeagueStage();
                return;
            }
            const TeamRecord& mine = *GameState::Team(GameState::myTeamIndex);
            const TeamRecord& theirs = *GameState::Team(GameState::opponentTeamIndex);
            ++GameState::leagueMatchesPlayed;
            LeagueStandings::UpdatePointsTable(GameState::myTeamIndex, userRuns_, OversFaced(mine),
                                               GameState::opponentTeamIndex, oppRuns_,
                                               OversFaced(theirs), GameState::pointsTableRows);
            // Each entry ends with its separator, so winner 3 appends "3$". The count, winners and
            // results are all brought up to date before the progress text is built and stored.
            GameState::leagueWinners += std::to_string(winner) + "$";
            GameState::leagueResults += text + "&";
            GameState::leagueProgress = LeagueStandings::ProgressText();
            ProtectedPrefs::SetString("PremierLeague", GameState::leagueProgress);
            Debug::Log("League : " + GameState::leagueProgress);
            // The user's last league match also completes the other teams' fixtures, so the
            // ranking is made from the finished table.
            if (GameState::leagueMatchesPlayed >= n) SimulateRemainingFixtures();
            return;
        }
        case 1:
            Debug::Log("League : Stage 1 Completed");
            // The match at index 0 gives a second chance: its winner goes straight to the final
            // and its loser is recorded as still in the bracket. At any other index a win is
            // recorded in the same way and a loss ends the league.
            if (GameState::leagueMatchIndex == 0) {
                if (!lost)
                    LeaguePlayOffBracket::RecordIntoFinal(GameState::myTeamIndex);
                else
                    LeaguePlayOffBracket::RecordStageOneResult(GameState::myTeamIndex);
            } else if (!lost) {
                LeaguePlayOffBracket::RecordStageOneResult(GameState::myTeamIndex);
            } else {
                LeagueFailed();
            }
            return;
        case 2:
            Debug::Log("League : Stage 2 ");
            if (!lost)
                LeaguePlayOffBracket::RecordIntoFinal(GameState::myTeamIndex);
            else
                LeagueFailed();
            return;
        case 3:
            Debug::Log("League : Stage 3 ");
            if (lost) {
                LeagueFailed();
                return;
            }
            // Winning the final credits the title and then clears the league, without setting
            // leagueFailed.
            Credit(AchievementType::LeagueChampion);
            EndLeague();
            return;
        default:
            return;
    }
}

// Reached by losing a play-off match or by finishing outside the top four, so leagueFailed can be
// set after a match the user won.
void MatchSummaryPanel::LeagueFailed() {
    leagueFailed = true;
    if (auto* failed = TournamentFailedPanel::Instance()) failed->CanShow = true;
    EndLeague();
}

void MatchSummaryPanel::SimulateRemainingFixtures() {
    const std::vector<std::string>& fixtures = GameState::leagueFixtureList;
    // The body is empty: SimulateOtherFixture has to move the index on itself, and a false return
    // ends the loop early.
    while (GameState::leagueMatchIndex < static_cast<int>(fixtures.size()) &&
           LeagueStandings::SimulateOtherFixture(fixtures, GameState::leagueMatchIndex)) {
    }
    FinishLeagueStage();
}

// The ranking must be refreshed first, since the qualification check reads standingsOrder.
void MatchSummaryPanel::FinishLeagueStage() {
    GameState::standingsOrder = LeagueStandings::RankStandings(GameState::pointsTableRows);
    CheckPlayOffQualification();
}

void MatchSummaryPanel::CheckPlayOffQualification() {
    const std::vector<int>& order = GameState::standingsOrder;
    // Only the first four places qualify, or fewer if the order is shorter. With an order of 5, 2,
    // 7, 1, 4, team 7 is found at position 2 and goes through, while team 4 is never reached and
    // fails.
    for (std::size_t i = 0; i < order.size() && i < 4; ++i) {
        if (order[i] != GameState::myTeamIndex) continue;
        Debug::Log("My Team Qualified for Play off");
        GameState::leagueProgress = LeagueStandings::ProgressText();
        // The bracket is kept under its own key, which LeagueStoreReadable reads back once the
        // play-offs are under way.
        ProtectedPrefs::SetString("PremierLeaguePlayOff", GameState::leagueProgress);
        return;
    }
    LeagueFailed();
}

// Clears both the stored keys and the running state in memory, so the next league does not start
// with this one's counts, winners or results. On the match-end path the deletions are saved by
// LeagueResultStep.
void MatchSummaryPanel::EndLeague() {
    for (const char* key : {"PremierLeague", "PremierLeaguePlayOff", "PremierLeaguePointsTable",
                            "PremierLeagueMatchIndex"})
        if (ProtectedPrefs::HasKey(key)) ProtectedPrefs::DeleteKey(key);
    GameState::leagueProgress.clear();
    GameState::leagueMatchIndex = 0;
    GameState::leagueMatchesPlayed = 0;
    GameState::leagueResults.clear();
    GameState::leagueWinners.clear();
}
