// How a match starts in the match scene: a new match through the intro, or a saved one rebuilt
// from its snapshot; the batting and bowling sides of each innings, the fielders and the players'
// display names.
#include "match/GameCore.h"

#include <cmath>
#include <string_view>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"

namespace {

// Difficulty key per game mode; modes without a key keep the set-up's choice.
constexpr std::array<const char*, 4> kDifficultyKeys = {"exdiff", "tourdiff", "premierleaguediff",
                                                        "wcdiff"};

// Brings the match scene to its first ball, either as a new match or from a saved snapshot.
// StartNewMatch resets the match state, tidies the player names and hands over to the intro.
// ResumeSavedMatch restores the snapshot and checks it against the loaded teams, then lets
// RestartGame rebuild scores, sides, fielders and panels; if the snapshot cannot be used it falls
// back to StartNewMatch. Both work on the shared GameState, and the sides must be set before the
// fielders, because the fielders are drawn from the bowling team.
bool IsDifficulty(std::string_view text) {
    return text == "easy" || text == "medium" || text == "hard";
}

// Converts ASCII letters only and leaves every other byte unchanged, as does Lower.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Display name and short form of a full name: pieces between single blanks in title case, the
// short form keeps the initials and the last piece; both cut to 12 characters.
void FormatName(PlayerRecord& player) {
    if (!player.name) return;
    const std::string& full = *player.name;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = full.find(' ', start);
        if (end == std::string::npos) {
            pieces.push_back(full.substr(start));
            break;
        }
        // Two blanks in a row produce an empty piece here, which the loop below skips.
        pieces.push_back(full.substr(start, end - start));
        start = end + 1;
    }
    std::string name, shortName;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string piece = pieces[i];
        if (piece.empty() || piece == " ") continue;
        piece[0] = Upper(piece[0]);
        for (std::size_t k = 1; k < piece.size(); ++k)
            piece[k] = Lower(piece[k]);
        bool last = i + 1 == pieces.size();
        name += piece;
        // "john david smith" becomes "John David Smith" and the short form "J D Smith", before the
        // cut.
        shortName += last ? piece : std::string(1, piece[0]);
        if (!last) {
            name += ' ';
            shortName += ' ';
        }
    }
    // `full` refers to player.name itself, so the name may be overwritten only after the loop has
    // read it. A second pass would start from the cut name, and the short form could then differ.
    player.name = name.substr(0, 12);
    player.shortName = shortName.substr(0, 12);
}

// Needed after FormatName, whose cut can end on a blank: "abcdefghijk lm" is cut to "Abcdefghijk"
// plus a space.
void TrimTrailingSpaces(PlayerRecord& player) {
    if (!player.name) return;
    while (!player.name->empty() && player.name->back() == ' ')
        player.name->pop_back();
}

// An index outside the team list gives null, so callers must test the result. The pointer refers
// into GameState::teams and holds only while that list is not resized.
TeamRecord* TeamAt(int index) {
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return nullptr;
    return &GameState::teams[static_cast<std::size_t>(index)];
}

// Accepts a null team, so a team look-up can be passed straight in without a check between.
PlayerRecord* PlayerAt(TeamRecord* team, int index) {
    if (!team || index < 0 || index >= static_cast<int>(team->players.size())) return nullptr;
    return &team->players[static_cast<std::size_t>(index)];
}

// The user's team and the opponent, each walked over its own squad.
template <class Fn>
void ForBothSquads(Fn fn) {
    for (int teamIndex : {GameState::myTeamIndex, GameState::opponentTeamIndex})
        if (TeamRecord* team = TeamAt(teamIndex))
            for (PlayerRecord& player : team->players)
                fn(player);
}

}  // namespace

// ---- shared look-ups ---------------------------------------------------------------------------

bool GameCore::UserBats() {
    return GameState::UserBats();
}
TeamRecord* GameCore::BattingTeam() {
    return TeamAt(GameState::BattingTeamIndex);
}
TeamRecord* GameCore::BowlingTeam() {
    return TeamAt(GameState::BowlingTeamIndex);
}
PlayerRecord* GameCore::BattingPlayer(int squadIndex) {
    return PlayerAt(BattingTeam(), squadIndex);
}
PlayerRecord* GameCore::BowlingPlayer(int squadIndex) {
    return PlayerAt(BowlingTeam(), squadIndex);
}
// The mode number goes in front, so each mode has its own key: mode 2 with "overs" gives "2overs".
std::string GameCore::ModeKey(const char* name) {
    return std::to_string(GameState::gameMode) + name;
}

// ---- start and resume ----------------------------------------------------------------------

void GameCore::ReadModeDifficulty() {
    int mode = GameState::gameMode;
    // The mode is used as an index into the key table, so only modes 0 to 3 read a stored
    // difficulty.
    if (mode < 0 || mode >= static_cast<int>(kDifficultyKeys.size())) return;
    const char* key = kDifficultyKeys[static_cast<std::size_t>(mode)];
    if (!ProtectedPrefs::HasKey(key)) return;  // the set-up's choice stands
    std::string stored = ProtectedPrefs::GetString(key);
    // A stored text other than the three known words is logged and dropped, leaving difficultyMode
    // as it was.
    if (!IsDifficulty(stored)) {
        Debug::LogWarning("GameCore: ignoring stored difficulty \"" + stored + "\" under " + key);
        return;
    }
    GameState::difficultyMode = stored;
}

void GameCore::SelectPitch() {
    int index = GameState::pitchIndex;
    if (index < 0 || index >= static_cast<int>(pitches.size())) return;
    PitchApplyTexture(pitches[static_cast<std::size_t>(index)]);
}

void GameCore::SetFlagmenFlags() {
    if (TeamRecord* mine = TeamAt(GameState::myTeamIndex))
        FlagmenApply(myTeamFlagman, mine->abbr.value_or(""));
    if (TeamRecord* theirs = TeamAt(GameState::opponentTeamIndex))
        FlagmenApply(oppTeamFlagman, theirs->abbr.value_or(""));
}

void GameCore::FlagmenApply(const std::vector<Ref<GameObject>>& /*flagmen*/,
                            const std::string& /*abbr*/) {}
void GameCore::PitchApplyTexture(const std::string& /*texture*/) {}

// Both ways of starting call this first, so the flags of an earlier match do not carry over into
// this one.
void GameCore::ClearMatchEnd() {
    GameState::matchSummaryApplied = false;
    GameState::matchRewardPaid = false;
    GameState::matchRewardDoubled = false;
}

void GameCore::StartNewMatch() {
    ClearMatchEnd();
    // Set on each start because the value is shared state: a super over before this match would
    // have left it at 2.
    GameState::wicketsPerInnings = 10;
    if (GameState::gameMode == GameMode::superOver) {
        GameState::matchOvers = 1;
        GameState::wicketsPerInnings = 2;
    }
    GameState::currentInnings = 0;
    MatchPanels::FillLoftMeter(GameState::StrikerIndex);
    DeleteKeys();
    FormatPlayerNames();
    TrimPlayerNames();
    // Set before the intro is started, so the action is already in place when
    // NewMatchIntroCompleted runs.
    action = CoreAction::matchIntro;
    // With no intro to report back, the completion is scheduled here with zero delay; otherwise
    // the match would wait for a callback that does not come.
    if (!MatchPanels::StartMatchIntro()) Invoke("NewMatchIntroCompleted", 0.0f);
}

void GameCore::FormatPlayerNames() {
    ForBothSquads(FormatName);
}

void GameCore::TrimPlayerNames() {
    ForBothSquads(TrimTrailingSpaces);
}

void GameCore::ResumeSavedMatch() {
    ClearMatchEnd();
    MatchPanels::FillLoftMeter(GameState::StrikerIndex);
    GameState::wicketsPerInnings = 10;
    if (GameState::gameMode == GameMode::superOver) {
        GameState::matchOvers = 1;
        GameState::wicketsPerInnings = 2;
    }
    if (GameState::gameMode == GameMode::premierLeague) MatchPanels::LoadLeagueProgress();

    // A snapshot that is gone or does not fit the loaded teams cannot be played on.
    bool restored = SavedMatchStore::ResumeSavedMatchData();
    // The team checks come first, then the two batsmen and the bowler. RestartGame merely skips a
    // missing batsman, so a mismatch has to be caught here.
    if (restored && (!BattingTeam() || !BowlingTeam() || !BattingPlayer(GameState::StrikerIndex) ||
                     !BattingPlayer(GameState::NonStrikerIndex) ||
                     !BowlingPlayer(GameState::CurrentBowlerIndex))) {
        Debug::LogError("GameCore: the saved match names players outside the loaded teams");
        // Deleting the snapshot keeps the next resume from meeting the same mismatch.
        SavedMatchStore::DeleteSavedMatch();
        restored = false;
    }
    if (!restored) {
        Debug::LogWarning("GameCore: no saved match to resume; starting a new match");
        // The resume flag is cleared before the new match starts, so it no longer describes the
        // match being played. StartNewMatch formats the names itself, hence the return before the
        // calls below.
        GameState::resumeSavedMatch = false;
        GameState::currentInnings = 0;
        StartNewMatch();
        return;
    }

    FormatPlayerNames();
    TrimPlayerNames();
    LoadCounters();
    RestartGame();
}

// Expects the snapshot to be loaded already. The order matters: the records are filled first, then
// sides and fielders, then the texts and panels that show them, and play goes on last.
void GameCore::RestartGame() {
    Debug::Log("Restart Game");
    currentBall = SavedMatchStore::currentBall;
    runsScoredInOver = SavedMatchStore::runsScoredInOver;
    maxRunsReached = SavedMatchStore::maxRunsReached;
    maxWidesReached = SavedMatchStore::maxWidesReached;
    WicketsInOver = SavedMatchStore::WicketsInOver;
    currentPartnership = SavedMatchStore::currentPartnership;
    fourInOver = SavedMatchStore::fourInOver;
    sixInOver = SavedMatchStore::sixInOver;
    maxSixes = SavedMatchStore::maxSixes;

    TeamRecord* batting = BattingTeam();
    TeamRecord* bowling = BowlingTeam();
    if (!batting || !bowling) {
        Debug::LogError("GameCore: cannot restart a match without its two teams");
        return;
    }
    if (PlayerRecord* striker = BattingPlayer(GameState::StrikerIndex)) {
        striker->batting.currentRuns = GameState::strikerScore;
        striker->batting.currentBalls = GameState::strikerBallPlayed;
    }
    if (PlayerRecord* runner = BattingPlayer(GameState::NonStrikerIndex)) {
        runner->batting.currentRuns = GameState::runnerScore;
        runner->batting.currentBalls = GameState::runnerBallPlayed;
    }

    // The index of the latest batsman in: no wickets give 1, three give 4. With ten down in a
    // squad of eleven, 11 is past the end, so wicketsPerInnings (10) is used.
    NewBatsmanIndex = batting->currentMatchWickets + 1;
    if (NewBatsmanIndex >= static_cast<int>(batting->players.size()))
        NewBatsmanIndex = GameState::wicketsPerInnings;

    // One character per ball text, as the snapshot joined them.
    const std::string ballTexts = SavedMatchStore::ballUpdate.value_or("");
    // Slots beyond the saved text are emptied, so "14W" fills three slots and no older text
    // remains in the rest.
    for (std::size_t i = 0; i < batting->ballUpdate.size(); ++i)
        batting->ballUpdate[i] = i < ballTexts.size() ? std::string(1, ballTexts[i]) : "";

    SyncMilestoneCelebrated(GameState::StrikerIndex);
    SyncMilestoneCelebrated(GameState::NonStrikerIndex);

    const std::string list = SavedMatchStore::ballListInfo.value_or("");
    std::size_t start = 0;
    while (true) {
        std::size_t bar = list.find('|', start);
        // "1|4|W|" therefore gives three entries, and an empty list gives none.
        if (bar == std::string::npos) break;  // the piece after the last "|" is not an entry
        std::string piece = list.substr(start, bar - start);
        if (piece == " ") break;
        MatchPanels::AddBallToList(piece, " ");
        start = bar + 1;
    }

    // In the second innings the bowling side is the one that has already batted, so its 150 makes
    // the target 151.
    if (GameState::currentInnings == 1 && GameState::gameMode != GameMode::testMatch)
        GameState::target = bowling->currentMatchScores + 1;

    AiFieldSetSavedField();
    // This also sets matchOvers in most modes, which the overs text below reads, and the bowling
    // team that SetFielders needs.
    SetInningsSides();
    SetFielders();

    RefreshScoreTexts();
    // Runs after RefreshScoreTexts so that this text stands. Innings 0 and 1 read each side's
    // first-innings totals, 2 and 3 the second, as in "150-3".
    if (GameState::gameMode == GameMode::testMatch) {  // the test innings under way
        const bool first = GameState::currentInnings < 2;
        ScoreStr =
            std::to_string(first ? batting->currentMatchScores1 : batting->currentMatchScores2) +
            "-" +
            std::to_string(first ? batting->currentMatchWickets1 : batting->currentMatchWickets2);
    }
    OversStr = GetOverStr() + "(" + std::to_string(GameState::matchOvers) + ")";

    MatchPanels::RestoreBattingCard();
    // The reset has to come before RestoreBowlingCard, so that it does not undo the restored card.
    MatchPanels::ResetBowlingCard();
    MatchPanels::RestoreFieldPreview();
    MatchPanels::RestoreBowlingCard();
    MatchPanels::UpdateScoreStrip();
    if (auto* e = Engine()) e->NewInnings();
    if (auto* e = Engine()) e->ResetFielders();
    if (auto* e = Engine()) e->RestartBowlerSide(GameState::BowlerSide.value_or("right"));

    // The finished innings is tested first, so one that ended on the last ball of an over does not
    // open another over. After that, currentBall 5 means the over is complete, and any lower value
    // carries on within it.
    inningsCompleted = CheckForInningsComplete();
    if (inningsCompleted) {
        EndInningsOnResume();
    } else if (currentBall == 5) {
        if (auto* e = Engine()) e->ShowPreviewCamera(false);
        NewOver();
    } else {
        BowlNextBall();
    }
    EngineDressPlayers();
}

// Brings the milestone flag into line with the restored runs, so a resumed batsman carries the
// flag his score calls for. The premier league mode is left out.
void GameCore::SyncMilestoneCelebrated(int batterIndex) {
    PlayerRecord* batter = BattingPlayer(batterIndex);
    if (!batter || GameState::gameMode == GameMode::premierLeague) return;
    int runs = batter->batting.RunsScored;
    // Within 5 runs past a multiple of 50 the flag is set, and from 10 past it is cleared: 103
    // sets it, 112 clears it, and 107 leaves it alone. Scores under 100 change nothing.
    if (runs >= 100 && runs % 50 <= 5 && batter->reachedCentury)
        batter->milestoneFlag = true;
    else if (runs >= 100 && runs % 50 >= 10 && batter->milestoneFlag)
        batter->milestoneFlag = false;
}

// The shared step for an innings that is already over: field restrictions go back on, both
// field-change indexes return to their starting values, and the strip and field panel make way for
// the cards.
void GameCore::InningsEndSetUp() {
    if (auto* e = Engine()) e->cycle.fieldRestriction = true;
    GameState::fielderChangeIndex = 1;
    GameState::computerFielderChangeIndex = 0;
    MatchPanels::HideScoreStrip(true);
    MatchPanels::HideFieldPanel(true);
}

// Picks what follows an innings the snapshot left complete. The super over drops its save and
// returns early; a test match shows the batting card; otherwise innings 1 ends the match and
// innings 0 leads to the target panel.
void GameCore::EndInningsOnResume() {
    if (GameState::gameMode == GameMode::superOver) {
        SavedMatchStore::DeleteSavedMatch();
        InningsEndSetUp();
        MatchPanels::CloseBowlingCardInnings();
        return;
    }
    InningsEndSetUp();
    MatchPanels::CloseBowlingCardInnings();
    if (GameState::gameMode == GameMode::testMatch) {
        ShowBattingScoreCard();
    } else if (GameState::currentInnings == 1) {
        GameState::matchFinished = true;
        MatchPanels::ShowMatchSummary();
    } else {
        // Records which card the controller waits on, and so is set before the panel is shown.
        action = CoreAction::targetPanel;
        MatchPanels::ShowTargetPanel();
    }
}

// ---- innings sides and fielders ----------------------------------------------------------------

void GameCore::SetInningsSides() {
    const int mine = GameState::myTeamIndex;
    const int theirs = GameState::opponentTeamIndex;
    // Both indexes are set in one call, so the two sides change together.
    auto sides = [](int bats, int bowls) {
        GameState::BattingTeamIndex = bats;
        GameState::BowlingTeamIndex = bowls;
    };
    switch (GameState::gameMode) {
        case GameMode::superOver:
            GameState::matchOvers = 1;
            // Any toss choice other than "bat" puts the user in the field.
            if (GameState::tossChoice == "bat")
                sides(mine, theirs);
            else
                sides(theirs, mine);
            break;
        case GameMode::superChase:
            sides(mine, theirs);
            break;
        default:
            // With meFirstBatting at 1 the user bats in innings 0 and bowls in innings 1; any
            // other value reverses that. The target on the strip is shown only once the first
            // innings is over.
            if (GameState::currentInnings != 0) {
                if (GameState::meFirstBatting == 1)
                    sides(theirs, mine);
                else
                    sides(mine, theirs);
                MatchPanels::ShowStripTarget(true);
            } else {
                MatchPanels::ShowStripTarget(false);
                if (GameState::meFirstBatting == 1)
                    sides(mine, theirs);
                else
                    sides(theirs, mine);
            }
    }

    if (GameState::gameMode == GameMode::superOver) {
        GameState::matchOvers = 1;
        // The single over has no powerplay. The super chase enters neither branch, so its
        // matchOvers and powerplayOvers stay as they were.
        powerplayOvers = 0;
    } else if (GameState::gameMode != GameMode::superChase) {
        int choice = GameState::oversSelectedIndex;
        // A bad choice falls back to the first entry, because the value indexes the table
        // directly.
        if (choice < 0 || choice >= static_cast<int>(GameState::oversTable.size())) {
            Debug::LogError("GameCore: overs choice " + std::to_string(choice) +
                            " is outside the overs table; using 0");
            choice = 0;
        }
        GameState::matchOvers = GameState::oversTable[static_cast<std::size_t>(choice)];
        // Three tenths of the overs, rounded down: 20 overs give 6, and 5 overs give 1.
        powerplayOvers = static_cast<int>(std::floor(GameState::matchOvers * 0.3));
    }

    if (TeamRecord* bowling = BowlingTeam()) {
        GameState::bowlingKeeperIndex = bowling->keeperIndex;
        Debug::Log("Bowling Team : " + bowling->name.value_or(""));
    }
}

void GameCore::SetFielders() {
    TeamRecord* bowling = BowlingTeam();
    // The list has eleven entries even without a bowling team, so its size can be relied on.
    GameState::fielderSquadIndex.assign(11, 0);
    if (!bowling) return;
    const int keeper = bowling->keeperIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    // Slot 0 is the keeper and slot 10 the bowler; slots 1 to 9 take the others in squad order.
    GameState::fielderSquadIndex[0] = keeper;
    GameState::fielderSquadIndex[10] = bowler;
    // The playing eleven are the first entries of the squad.
    const int eleven = std::min(static_cast<int>(bowling->players.size()), 11);
    std::size_t slot = 1;
    // With keeper 6 and bowler 9 the slots receive 0, 1, 2, 3, 4, 5, 7, 8 and 10. If either is
    // outside the first eleven, more than nine candidates remain, and the limit on slot keeps the
    // extra ones from overwriting the bowler in slot 10. A shorter squad leaves the remaining
    // slots at 0.
    for (int i = 0; i < eleven && slot <= 9; ++i)
        if (i != keeper && i != bowler) GameState::fielderSquadIndex[slot++] = i;
}
