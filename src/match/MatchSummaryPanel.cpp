// Deciding, wording and showing the result.
#include "match/MatchSummaryPanel.h"

#include "frontend/AchievementManager.h"
#include "match/GameCore.h"
#include "match/MatchCompletePanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace {

// An index outside the roster gives null instead of a read past the end, so FillTopPerformers can
// pass a ranking slot straight in and leave that row blank.
const PlayerRecord* PlayerAt(const TeamRecord& team, int index) {
    if (index < 0 || index >= static_cast<int>(team.players.size())) return nullptr;
    return &team.players[static_cast<std::size_t>(index)];
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// Splits at the first tab: "Opener", a tab and "52 (31)" give the name "Opener" and the figures
// "52 (31)". Without a tab, find returns npos, substr takes the whole line as the name and the
// figures are cleared, so an empty line blanks the row.
void SummaryRow::Show(const std::string& line) {
    text = line;
    const std::size_t tab = line.find('\t');
    SetText(name, line.substr(0, tab));
    SetText(figures, tab == std::string::npos ? "" : line.substr(tab + 1));
}

void MatchSummaryPanel::ShowPanel() {
    if (auto* core = GameCore::Instance()) {
        core->action = CoreAction::matchSummary;
        core->PlayGameSound("MatchComplete");
    }
    // Runs while the panel may still be inactive, so the fields are filled before they are shown.
    ShowMatchResult();
    if (Panel) Panel->SetActive(true);
}

void MatchSummaryPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void MatchSummaryPanel::Contnue() {
    if (auto* reward = MatchCompletePanel::Instance()) reward->ShowPanel();
    HidePanel();
}

void MatchSummaryPanel::ShowMatchResult() {
    // On the opening that applies the match, this copy is taken before LeagueResultStep runs, so
    // it holds the progress from before that step.
    RecordCompetitionStage();
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
    // With a team missing nothing is decided and matchSummaryApplied stays unset, so a later
    // opening can still credit the match.
    if (!mine || !theirs) return;
    ScreenFourDetails(0);
    // Must come before the fills and credits: ShowManOfTheMatch takes this result, and
    // CreditAchievements reads its achievements together with those of the ranking that
    // FillTopPerformers makes.
    result = MatchResult::Decide(*mine, *theirs, MatchResult::UserBattedFirst(),
                                 GameState::wicketsPerInnings);
    notWon = result.notWon;
    tied = result.tied;
    SetText(MatchResultTxt, result.text);
    FillTeamBlocks();
    FillTopPerformers();
    ShowManOfTheMatch();
    // The summary may open twice at a match's end (after the last ball and from the bowling
    // scorecard); its achievements count once.
    if (!GameState::matchSummaryApplied) {
        // Set before the work it guards, so an opening triggered from within that work would not
        // credit again. It lives in GameState, so it does not depend on this panel object.
        GameState::matchSummaryApplied = true;
        CreditAchievements();
        if (GameState::gameMode == GameMode::premierLeague)
            LeagueResultStep(mine->currentMatchScores, mine->currentMatchWickets,
                             theirs->currentMatchScores, theirs->currentMatchWickets);
    }
}

void MatchSummaryPanel::RecordCompetitionStage() {
    if (GameState::gameMode == GameMode::tournament) {
        stage = GameState::TournamentStage;
    } else if (GameState::gameMode == GameMode::premierLeague) {
        stage = GameState::playOffStage;
        premierLeaguePlayoffs = GameState::leagueMatchIndex;
        LeagueStage = GameState::leagueMatchesPlayed;
    }
}

void MatchSummaryPanel::ScreenFourDetails(int swapSides) {
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
    // Only the local pointers change places; the team indices in GameState stay as they are.
    if (swapSides != 0) std::swap(mine, theirs);
    if (mine) myTeamFlag.Show(*mine);
    if (theirs) oppTeamFlag.Show(*theirs);
}

void MatchSummaryPanel::SortPlayerForSummary(int swapSides) {
    const TeamRecord* a = GameState::Team(GameState::myTeamIndex);
    const TeamRecord* b = GameState::Team(GameState::opponentTeamIndex);
    if (swapSides != 0) std::swap(a, b);
    // Leaves the ranking and flags of the last successful sort in place.
    if (!a || !b) return;
    ranking = SummaryRanking::Sort(*a, *b);
    ScreenFourDetails(swapSides);
}

// The "my" labels take whichever side batted first, not the user's side. If the opponent batted
// first, its name and score go to myTeamName and myTeamScore, and the user's go to the opp labels.
void MatchSummaryPanel::FillTeamBlocks() {
    const bool userFirst = MatchResult::UserBattedFirst();
    const TeamRecord* first =
        GameState::Team(userFirst ? GameState::myTeamIndex : GameState::opponentTeamIndex);
    const TeamRecord* second =
        GameState::Team(userFirst ? GameState::opponentTeamIndex : GameState::myTeamIndex);
    struct Block {
        const TeamRecord* team;
        Ref<Text>& name;
        Ref<Text>& label;
        Ref<Text>& score;
    };
    // Each Block is copied by the loop, but its members are references, so the writes reach the
    // panel's own labels.
    for (Block block : {Block{first, myTeamName, MyTeamNameLabel, myTeamScore},
                        Block{second, oppTeamName, OppTeamNameLabel, oppTeamScore}}) {
        if (!block.team) continue;
        SetText(block.name, GameState::ToUpperCase(block.team->name.value_or("")));
        SetText(block.label, GameState::ToUpperCase(block.team->abbr.value_or("")));
        SetText(block.score, MatchResult::FormatInningsScore(*block.team));
    }
}

void MatchSummaryPanel::FillTopPerformers() {
    // Needs 0: the Side values below pair the user's team with myBatsmen and myBowlers, and
    // swapped sides would look up indices in the wrong roster.
    SortPlayerForSummary(0);
    const bool userFirst = MatchResult::UserBattedFirst();
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
    if (!mine || !theirs) return;
    struct Side {
        const TeamRecord* team;
        const SummaryRanking::Top& batsmen;
        const SummaryRanking::Top& bowlers;
    };
    const Side user{mine, ranking.myBatsmen, ranking.myBowlers};
    const Side opponent{theirs, ranking.oppBatsmen, ranking.oppBowlers};
    const Side& first = userFirst ? user : opponent;
    const Side& second = userFirst ? opponent : user;
    // A block shows its innings' batsmen and the bowlers who bowled to them.
    auto fill = [](Rows& rows, const Side& side, const SummaryRanking::Top& top, bool batting) {
        // One ranking slot is read per row, so top must hold at least as many entries as Rows,
        // which is two.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const PlayerRecord* p = PlayerAt(*side.team, top[r]);
            rows[r].Show(!p        ? ""
                         : batting ? SummaryRanking::BatsmanRow(*p)
                                   : SummaryRanking::BowlerRow(*p));
        }
    };
    // If the user batted first, the MyTeam rows list the user's batsmen and the opponent's
    // bowlers, and the OppTeam rows the reverse. Each index is looked up in the team it was ranked
    // for.
    fill(MyTeamBatsmanNameScore, first, first.batsmen, true);
    fill(MyTeamBowlerNameScore, second, second.bowlers, false);
    fill(OppTeamBatsmanNameScore, second, second.batsmen, true);
    fill(OppTeamBowlerNameScore, first, first.bowlers, false);
}

void MatchSummaryPanel::ShowManOfTheMatch() {
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
    if (mine && theirs)
        SetText(manOfTheMatch, SummaryRanking::ManOfTheMatch(result, *mine, *theirs));
}

void MatchSummaryPanel::CreditAchievements() {
    // A copy, so adding the ranking's credits leaves result.achievements as it was decided.
    std::vector<AchievementCredit> credits = result.achievements;
    credits.insert(credits.end(), ranking.achievements.begin(), ranking.achievements.end());
    AchievementManager* achievements = AchievementManager::Instance();
    for (const AchievementCredit& credit : credits) {
        if (achievements) achievements->AddProgress(credit.type, credit.amount);
        credited.push_back(credit);
    }
}
