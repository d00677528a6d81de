// The saved match: a mid-innings state comes back whole after a new process, each mode has its
// own key, a snapshot that does not read is discarded without touching the game, and a process
// killed right after a save still resumes that ball.
#include "state/SavedMatchStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <locale>
#include <string>

#include "PrefsSandbox.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "state/GameState.h"
#include "state/TeamDataLoader.h"

namespace {

using G = GameState;
using S = SavedMatchStore;

// Each case starts with an empty store, a reset game and the national sides loaded. The values
// under test are statics that outlive a case, so GameState is reset on the way in and again on the
// way out.
class SavedMatchStoreTest : public PrefsSandbox {
protected:
    void SetUp() override {
        PrefsSandbox::SetUp();
        G::Reset();
        // Loaded after the reset, because PlayMidInnings indexes G::teams at 2 and 5 straight away
        // and so needs at least six sides in place.
        LoadTeams();
    }
    void TearDown() override {
        G::Reset();
        PrefsSandbox::TearDown();
    }

    // The national sides as the front end loads them before a match or a resume.
    static void LoadTeams() {
        auto schedule = Resources::Load<TextAsset>("Schedule/WorldCupSchedule");
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        // It also keeps a null schedule from being dereferenced on the next line.
        ASSERT_TRUE(schedule);
        ASSERT_TRUE(TeamDataLoader::LoadWorldCupTeamList(schedule->text));
    }

    // A second innings in progress, every saved value set to something other than its default.
    static void PlayMidInnings(int seed = 0) {
        // The refusal case finds these values in the snapshot by their literal text, such as
        // "<myTeamIndex>2<" or "<StrikerIndex>4<". Change one here and the matching search there
        // has to change too.
        G::myTeamIndex = 2;
        G::opponentTeamIndex = 5;
        G::oversSelectedIndex = 3;
        G::meFirstBatting = 0;
        G::BattingTeamIndex = 2;
        G::BowlingTeamIndex = 5;
        G::StrikerIndex = 4;
        G::NonStrikerIndex = 6;
        G::CurrentBowlerIndex = 9;
        G::wickerKeeperIndex = 5;
        G::difficultyMode = "hard";
        G::ConfidenceVal = 7;
        G::fielderChangeIndex = 12;
        G::computerFielderChangeIndex = 17;
        G::HattrickBall = true;
        G::currentInnings = 1;
        // The seed shifts only this figure, strikerScore and the two sides' scores. That is enough
        // to make two states differ in their snapshots: seed 0 gives 9 runs in the over, seed 7
        // gives 16.
        G::RunsInAOver = 9 + seed;
        G::WideInAOver = 1;
        G::DotInAOver = 2;
        G::NewOver = true;
        G::TournamentSixes = 4;
        G::TournamentStage = 2;
        G::BowlerSide = "left";
        G::strikerScore = 37 + seed;
        G::strikerBallPlayed = 29;
        G::runnerScore = 12;
        G::runnerBallPlayed = 15;
        G::FreeHit = true;
        G::BIndex = 4;
        S::currentBall = 3;
        S::runsScoredInOver = 9;
        S::WicketsInOver = 1;
        S::maxRunsReached = true;
        S::maxWidesReached = false;
        S::currentPartnership = 41;
        S::fourInOver = true;
        S::sixInOver = false;
        S::maxSixes = true;
        S::ballUpdate = "41W";
        S::ballListInfo = "4|1|W|";
        S::ballExtras = "wd";
        S::simulatedBallAngle = "12.5";
        S::simulatedBallHorizontalSpeed = "31";
        S::simulatedBallProjectileHeight = "0.75";
        S::simulatedBallSpotLength = "7";
        S::simulatedBallSwingValue = "-2";
        S::simulatedBallSpinValue = "0";
        S::currentBowlerType = "spin";
        S::currentBowlerHand = "left";
        S::bowlerSide = "right";
        // The ampersand cannot stand bare in XML, so this value comes back intact only if the
        // writer escapes it and the reader undoes that.
        S::ballScoreData = "a&b|c";
        S::noOfBallDataSetted = "3";
        // The same two sides as myTeamIndex and opponentTeamIndex above. Adding t keeps their
        // figures apart, so a mix-up of the sides shows: with seed 0 the scores are 152 and 155.
        for (int t : {2, 5}) {
            TeamRecord& team = G::teams[t];
            team.currentMatchScores = 150 + t + seed;
            team.currentMatchBalls = 100 + t;
            team.currentMatchWickets = t;
            team.currentMatchExtras = 11 + t;
            team.currentMatchLbs = 2 + t;
            team.currentMatchByes = 3 + t;
            team.currentMatchNoBall = 4 + t;
            team.currentMatchWide = 5 + t;
            team.reviewsLeft = t % 2;
            team.keeperIndex = 5;
            team.captainIndex = 1;
            for (std::size_t j = 0; j < team.players.size(); ++j) {
                PlayerRecord& p = team.players[j];
                // Numbers the players from 40 in team 2 and from 100 in team 5, so figures taken
                // straight from k differ between the sides for squads of up to 60.
                const int k = static_cast<int>(j) + t * 20;
                p.isKeeper = j == 5;
                p.isCaptain = j == 1;
                // Multiples of a quarter are exact in binary, so a difference after the round trip
                // comes from the writing or reading and not from rounding here.
                p.ConfidenceVal = 0.25f * static_cast<float>(k % 40);
                p.LoftMeterFill = 30.5f + static_cast<float>(j);
                p.reachedHalfCentury = j % 3 == 0;
                p.reachedCentury = j % 5 == 0;
                p.batting.Status =
                    j < 4 ? std::optional<std::string>("c Smith b Jones") : std::nullopt;
                p.batting.RunsScored = k;
                p.batting.BallsPlayed = k + 3;
                p.batting.Fours = k % 7;
                p.batting.Sixes = k % 4;
                p.batting.FOW = k * 2;
                p.bowling.RunsGiven = k + 1;
                p.bowling.BallsBowled = k % 24;
                p.bowling.Maiden = k % 2;
                p.bowling.Wicket = k % 3;
                p.bowling.maxBallInMatch = 24;
                p.bowling.WicketsInBallCount = k % 2;
            }
        }
        // Names and statuses that need escaping come back as typed.
        G::teams[2].players[0].name = "Mc\"Gee <b> & 'Co'";
        // Set after the loop, which would otherwise write the plain dismissal over it: player 3 is
        // the last one given a status there.
        G::teams[5].players[3].batting.Status = "st \"Keeper\" b <Bowler>";
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans the loading
    // of the teams as well as the case itself.
    LogCapture quietLog;
};

// Saves one state, moves the live state away from it, then resumes and compares. Reopen drops only
// the store's cache; the statics stay as they were because this is still the same process, so they
// have to be disturbed by hand.
TEST_F(SavedMatchStoreTest, MidInningsStateComesBackInANewProcess) {
    PlayMidInnings();
    S::SaveMatch();
    const std::string saved = S::SnapshotXml();
    // SaveMatch has to store exactly the text SnapshotXml returns, and under mode 0's key, as no
    // mode is chosen in this case.
    ASSERT_EQ(Prefs::GetString("QuickMatch"), saved);

    // A new process: defaults, freshly loaded lists, and the store read again from disk.
    Reopen();
    // Seed 50 turns the striker's 37 into 87 and the over's 9 runs into 59, so the checks below
    // cannot pass on values left from the first call.
    PlayMidInnings(50);
    G::myTeamIndex = 0;
    G::opponentTeamIndex = 1;
    G::BowlerSide.reset();
    S::ballUpdate.reset();
    LoadTeams();
    ASSERT_NE(S::GetSavedMatchXml(), "");
    ASSERT_TRUE(S::ResumeSavedMatchData());

    // Two equal snapshots cannot reveal a value the writer leaves out, since it would be missing
    // from both. The direct reads that follow cover that for a sample of the fields.
    EXPECT_EQ(S::SnapshotXml(), saved);  // every written value restored
    EXPECT_EQ(G::myTeamIndex, 2);
    EXPECT_EQ(G::strikerScore, 37);
    EXPECT_EQ(G::RunsInAOver, 9);
    EXPECT_EQ(G::BowlerSide, "left");
    EXPECT_EQ(S::ballUpdate, "41W");
    EXPECT_EQ(S::ballScoreData, "a&b|c");
    EXPECT_EQ(G::teams[2].currentMatchScores, 152);
    EXPECT_EQ(G::teams[2].players[0].name, "Mc\"Gee <b> & 'Co'");
    EXPECT_EQ(G::teams[5].players[3].batting.Status, "st \"Keeper\" b <Bowler>");
    // Player 7 of team 5 has k = 7 + 5 * 20 = 107, and 107 % 40 = 27, so the value is 6.75.
    EXPECT_FLOAT_EQ(G::teams[5].players[7].ConfidenceVal, 0.25f * 27);
    EXPECT_EQ(G::teams[2].keeperIndex, 5);
    EXPECT_TRUE(G::teams[2].players[5].isKeeper);
    EXPECT_FALSE(G::teams[2].players[0].isKeeper);
    EXPECT_EQ(G::teams[5].players[4].batting.Status, "");  // not batted: empty, not absent
    EXPECT_TRUE(G::FreeHit);
    EXPECT_EQ(G::BIndex, 4);
}

// Installs a global locale with a decimal comma and grouped thousands, under which a stream that
// follows it would print 1234.5 as "1,234,5". The snapshot has to keep the plain form both when
// written and when read.
TEST_F(SavedMatchStoreTest, NumbersIgnoreTheProcessLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the facet and deletes it, so the bare new needs no matching delete. The
    // previous global locale is kept because the change reaches the whole process; the checks up
    // to its restoration are EXPECTs, as a failing ASSERT would return before it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    PlayMidInnings();
    // Above 999 and with a fraction, so both the grouping and the decimal point are put to the
    // test.
    G::teams[2].players[1].ConfidenceVal = 1234.5f;
    const std::string text = S::SnapshotXml();
    EXPECT_NE(text.find("ConfidenceVal=\"1234.5\""), std::string::npos);
    EXPECT_NE(text.find("<currentMatchScores>152</currentMatchScores>"), std::string::npos);
    // Cleared first, so that the 1234.5 found afterwards can only have come from the text.
    G::teams[2].players[1].ConfidenceVal = 0;
    EXPECT_TRUE(S::ReadSnapshot(text));
    EXPECT_FLOAT_EQ(G::teams[2].players[1].ConfidenceVal, 1234.5f);
    std::locale::global(previous);
}

TEST_F(SavedMatchStoreTest, OneKeyPerModeAndArcadeNeverSaved) {
    const std::pair<int, const char*> keys[] = {
        {0, "QuickMatch"}, {1, "Tournament"},   {2, "Tour-PremierLeague"},
        {3, "Tour-WC"},    {4, "SuperOverbat"}, {5, "SuperChase"},
        {6, ""},           {7, "TestMatch"},    {9, ""}};
    for (auto [mode, key] : keys) {
        G::gameMode = mode;
        EXPECT_EQ(S::SaveKeyForMode(), key) << mode;
    }
    // In mode 4 the key ends in the toss choice, so batting first and bowling first are kept as
    // two separate saves.
    G::gameMode = 4;
    G::tossChoice = "bowl";
    EXPECT_EQ(S::SaveKeyForMode(), "SuperOverbowl");
    G::tossChoice = "bat";

    PlayMidInnings();
    // PlayMidInnings does not touch gameMode, which is still 4 from the lines above, so the mode
    // is chosen explicitly before each save.
    G::gameMode = 0;
    S::SaveMatch();
    G::gameMode = 2;
    // Saving in mode 2 removes the key made of the mode number and "Refund". The arcade part below
    // sets the same kind of key and expects it to survive.
    Prefs::SetInt("2Refund", 1);
    S::SaveMatch();
    EXPECT_FALSE(Prefs::HasKey("2Refund"));
    EXPECT_TRUE(Prefs::HasKey("QuickMatch"));
    EXPECT_TRUE(Prefs::HasKey("Tour-PremierLeague"));

    // Deleting one mode's match leaves the other's.
    S::DeleteSavedMatch();
    EXPECT_FALSE(Prefs::HasKey("Tour-PremierLeague"));
    EXPECT_EQ(S::GetSavedMatchXml(), "");
    S::DeleteSavedMatch();  // nothing there: no effect
    G::gameMode = 0;
    EXPECT_NE(S::GetSavedMatchXml(), "");

    // Arcade sixes: nothing written, no key touched, nothing read even when text is there.
    G::gameMode = 6;
    Prefs::SetInt("6Refund", 1);
    S::SaveMatch();
    EXPECT_TRUE(Prefs::HasKey("6Refund"));
    // This text is valid for mode 0, so the refusals below are due to the mode and not to the
    // content. Index 0 differs from the saved 2, which would show a read that went through.
    const std::string quick = Prefs::GetString("QuickMatch");
    G::myTeamIndex = 0;
    EXPECT_FALSE(S::ReadSnapshot(quick));
    EXPECT_FALSE(S::LoadMatch());
    EXPECT_EQ(G::myTeamIndex, 0);
}

// The striker is set to 0 while the saved value is 4, so a peek that restored more than the two
// team indexes would be caught here.
TEST_F(SavedMatchStoreTest, PeekSetsOnlyTheTwoTeams) {
    PlayMidInnings();
    S::SaveMatch();
    G::myTeamIndex = 0;
    G::opponentTeamIndex = 1;
    G::StrikerIndex = 0;
    ASSERT_TRUE(S::PeekSavedMatchTeams());
    EXPECT_EQ(G::myTeamIndex, 2);
    EXPECT_EQ(G::opponentTeamIndex, 5);
    EXPECT_EQ(G::StrikerIndex, 0);
}

TEST_F(SavedMatchStoreTest, OptionalParts) {
    PlayMidInnings();
    std::string text = S::SnapshotXml();
    // Removes everything from the first "from" up to and including the next "to". It takes the
    // text by value, so the full snapshot stays usable for the later parts.
    auto cut = [](std::string s, const std::string& from, const std::string& to) {
        std::size_t a = s.find(from), b = s.find(to, a);
        return s.erase(a, b + to.size() - a);
    };

    // Without the batsman elements: their fields stay, and the next save leaves them out.
    std::string noBatsmen = cut(text, "<strikerScore>", "</runnerBallPlayed>");
    G::strikerScore = 99;
    ASSERT_TRUE(S::ReadSnapshot(noBatsmen));
    EXPECT_EQ(G::strikerScore, 99);
    EXPECT_FALSE(G::snapshotBatsmenScores);
    EXPECT_EQ(S::SnapshotXml().find("strikerScore"), std::string::npos);
    // The read without batsmen switched this flag off, and it is a static that also governs later
    // snapshots, so it is switched on again.
    G::snapshotBatsmenScores = true;

    // Without <Game>: the free hit stays as it was.
    G::FreeHit = false;
    G::BIndex = -1;
    ASSERT_TRUE(S::ReadSnapshot(cut(text, "<Game>", "</Game>")));
    EXPECT_FALSE(G::FreeHit);
    EXPECT_EQ(G::BIndex, -1);

    // Keeper marks on the opponent's player 3: "0" changes nothing, absent clears the flag.
    std::size_t third = text.find("<oppteam>", text.find("<players>"));
    for (int i = 0; i <= 3; ++i)
        third = text.find("<player", third + 1);
    std::string marked = text;
    marked.insert(marked.find(" ConfidenceVal", third), " isKeeper=\"0\"");
    G::teams[5].keeperIndex = 5;
    G::teams[5].players[3].isKeeper = true;
    ASSERT_TRUE(S::ReadSnapshot(marked));
    EXPECT_EQ(G::teams[5].keeperIndex, 5);
    EXPECT_TRUE(G::teams[5].players[3].isKeeper);
    G::teams[5].players[4].isKeeper = true;
    ASSERT_TRUE(S::ReadSnapshot(text));
    EXPECT_FALSE(G::teams[5].players[4].isKeeper);

    // The super chase's target is read in mode 5 only.
    std::string chase = text;
    chase.insert(chase.find("</SavedDetail>"),
                 "<SuperChase><SCTotalOvers>2</SCTotalOvers><SCTarget>31</SCTarget>"
                 "<SCLevelID>1</SCLevelID><SCSubLevelID>4</SCSubLevelID></SuperChase>");
    // Values unlike the inserted 2 and 31. The same text is then read twice: in mode 0 the target
    // stays 0, in mode 5 the overs become 2 and the target 31.
    G::matchOvers = 20;
    G::target = 0;
    ASSERT_TRUE(S::ReadSnapshot(chase));
    EXPECT_EQ(G::target, 0);
    G::gameMode = 5;
    ASSERT_TRUE(S::ReadSnapshot(chase));
    EXPECT_EQ(G::matchOvers, 2);
    EXPECT_EQ(G::target, 31);
}

// PlayMidInnings fills none of the fields numbered per innings, so a few are set by hand: a score
// and a declaration for the teams, and batting, bowling and century entries for the players.
TEST_F(SavedMatchStoreTest, TestMatchInningsFiguresRoundTrip) {
    G::gameMode = 7;
    PlayMidInnings();
    G::teams[2].currentMatchScores1 = 301;
    G::teams[5].isDeclared2 = true;
    G::teams[2].players[2].batting.Status2 = "lbw b \"X\"";
    G::teams[5].players[8].bowling.Maiden2 = 4;
    G::teams[2].players[0].TMreachedCentury1 = true;
    S::SaveMatch();
    const std::string saved = Prefs::GetString("TestMatch");
    EXPECT_NE(saved.find("<currentMatchScores1>301</currentMatchScores1>"), std::string::npos);

    Reopen();
    LoadTeams();
    // LoadMatch picks its key by mode, so the mode has to be set before the call, and the teams
    // have to be loaded as the saved indexes must name existing sides.
    G::gameMode = 7;
    ASSERT_TRUE(S::LoadMatch());
    EXPECT_EQ(S::SnapshotXml(), saved);
    EXPECT_EQ(G::teams[2].currentMatchScores1, 301);
    EXPECT_TRUE(G::teams[5].isDeclared2);
    EXPECT_EQ(G::teams[2].players[2].batting.Status2, "lbw b \"X\"");
    EXPECT_EQ(G::teams[5].players[8].bowling.Maiden2, 4);
    EXPECT_TRUE(G::teams[2].players[0].TMreachedCentury1);
}

TEST_F(SavedMatchStoreTest, SnapshotThatDoesNotReadIsDiscardedUntouched) {
    PlayMidInnings();
    const std::string good = S::SnapshotXml();
    // Edits the first match in a copy of the good text. If the searched text is absent, find gives
    // npos and replace throws std::out_of_range, so an outdated literal stops the case instead of
    // quietly testing an unchanged snapshot.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        return s.replace(s.find(from), from.size(), to);
    };
    std::string extraPlayer = good;
    // Copies the first player element, through its closing "/>", to the end of the own side's
    // list, which then holds one player too many. The space in "<player " keeps the search from
    // stopping at "<players>".
    extraPlayer.insert(extraPlayer.find("</myteam>", good.find("<players>")),
                       good.substr(good.find("<player "), good.find("/>", good.find("<player ")) +
                                                              2 - good.find("<player ")));
    // Entries 5, 11 and 13 are picked out by position further down, so a new text belongs after
    // them.
    const std::string bad[] = {
        good.substr(0, good.size() / 2),                               // cut short
        replace("<gamemodel>", "<gamemodelX>"),                        // missing part
        replace("<RunsInAOver>9<", "<RunsInAOver>nine<"),              // not a number
        replace("<HattrickBall>True<", "<HattrickBall>Yes<"),          // not a flag
        replace("ConfidenceVal=\"", "ConfidenceVal=\"x"),              // not a float
        replace("<myTeamIndex>2<", "<myTeamIndex>40<"),                // no such team
        replace("<opponentTeamIndex>5<", "<opponentTeamIndex>2<"),     // same team twice
        replace("<StrikerIndex>4<", "<StrikerIndex>15<"),              // outside the squad
        replace("<CurrentBowlerIndex>9<", "<CurrentBowlerIndex>-1<"),  // outside the squad
        replace("<oversSelectedIndex>3<", "<oversSelectedIndex>10<"),  // outside the table
        replace("<ballUpdate>41W<", "<ballUpdate>41W1111<"),           // seven balls an over
        replace("<currentInnings>1<", "<currentInnings>2<"),           // a third innings
        replace("<currentInnings>1<", "<currentInnings>-1<"),          // before the first
        replace("<NonStrikerIndex>6<", "<NonStrikerIndex>4<"),         // one batsman, both ends
        replace(" name=\"Mc", " nome=\"Mc"),                           // attribute missing
        extraPlayer,                                                   // more than the squad
        "</SavedDetail>" + good,                                       // closes nothing
        replace("<controller>", "<controller><_text>1</_text>"),       // clashes with text
        "",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text.substr(0, 80));
        Prefs::SetString("QuickMatch", text);
        // Seed 7 puts the live state apart from the good text, with 44 for the striker against 37,
        // so a read that applied some values before refusing would change the snapshot.
        PlayMidInnings(7);
        const std::string before = S::SnapshotXml();
        LogCapture log;
        EXPECT_FALSE(S::LoadMatch());
        EXPECT_EQ(S::SnapshotXml(), before);  // nothing half-applied
        EXPECT_FALSE(Prefs::HasKey("QuickMatch"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // What the resume refuses is no saved match to the menus either: their read and peek
    // discard it too, with or without the teams loaded.
    for (const std::string& text : {std::string("<SavedDetail>"), bad[11], bad[13], bad[5]}) {
        SCOPED_TRACE(text.substr(0, 80));
        Prefs::SetString("QuickMatch", text);
        EXPECT_EQ(S::GetSavedMatchXml(), "");
        EXPECT_FALSE(Prefs::HasKey("QuickMatch"));
        // The read above has already removed the key. Without storing the text again, the peek
        // would fail for want of a match and prove nothing.
        Prefs::SetString("QuickMatch", text);
        EXPECT_FALSE(S::PeekSavedMatchTeams());
        EXPECT_FALSE(Prefs::HasKey("QuickMatch"));
    }
    const auto teams = G::teams;
    G::teams.clear();
    Prefs::SetString("QuickMatch", bad[11]);
    EXPECT_EQ(S::GetSavedMatchXml(), "") << "the innings needs no teams to be checked";
    G::teams = teams;
    Prefs::SetString("QuickMatch", good);
    // Leaves teams 0 to 2, so the own side, 2, still exists and the otherwise good text is refused
    // for the opponent alone.
    G::teams.resize(3);
    EXPECT_FALSE(S::PeekSavedMatchTeams());  // team 5 is not among those loaded
    EXPECT_FALSE(Prefs::HasKey("QuickMatch"));
}

// The child saves and kills itself; the parent then resumes from the folder both share through the
// environment. SIGKILL cannot be caught and runs no destructors or exit handlers, so a save that
// waited for an orderly exit would be lost.
TEST_F(SavedMatchStoreTest, ProcessKilledRightAfterSaveResumesThatBall) {
    Reopen();  // no open store is shared with the child
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PlayMidInnings();
        S::currentBall = 4;
        G::strikerScore = 88;
        S::SaveMatch();
        raise(SIGKILL);
        // Reached only if raise returns. The child then exits normally and the parent's
        // WIFSIGNALED check fails, and the child never runs on into the parent's half of the case.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    Reopen();
    // The child's changes stayed in its own memory. The parent never called PlayMidInnings here,
    // so the ball, the score and the odd name below have to come from disk.
    S::currentBall = 0;
    G::strikerScore = 0;
    ASSERT_TRUE(S::LoadMatch());
    EXPECT_EQ(S::currentBall, 4);
    EXPECT_EQ(G::strikerScore, 88);
    EXPECT_EQ(G::teams[2].players[0].name, "Mc\"Gee <b> & 'Co'");
}

}  // namespace
