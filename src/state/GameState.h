// The one record of the running game that every scene shares: settings, wallet copies, match
// set-up, competition progress, the score of the match under way and the flags of the ball.
// Every member is static and lives for the process; readers and writers use the fields directly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/Records.h"

class SoundController;

enum class LeagueCountry { PAK = 0, IND = 1, BAN = 2 };

// Game mode codes held in `GameState::gameMode`; the home menu enters quickMatch and
// premierLeague, the saved-match keys, fee table and overs keys carry all eight.
namespace GameMode {
inline constexpr int quickMatch = 0;
inline constexpr int tournament = 1;
inline constexpr int premierLeague = 2;
inline constexpr int worldCup = 3;
inline constexpr int superOver = 4;
inline constexpr int superChase = 5;
inline constexpr int arcadeSixes = 6;
inline constexpr int testMatch = 7;
}  // namespace GameMode

class GameState {
    // Both six-team leagues play the same fixture list.
    static constexpr const char* sixTeamFixtures =
        "0&0-2|4-3|5-1|2-4|0-5|3-1|2-5|0-4|3-5|2-1|4-5|3-2|3-0|5-2|1-0|1-4|3-2|0-4|1-5|0-3|3-5|4-1|"
        "0-2|0-1|3-4|1-2|0-5|4-2|1-3|4-5";

public:
    // Settings
    inline static std::string privacyPolicyUrl;
    inline static int musicOn = 0;
    inline static int soundOn = 0;
    inline static float musicVolume = 1.0f;
    inline static float soundVolume = 1.0f;
    inline static int graphicsQuality = 1;
    inline static int commentaryOn = 1;
    inline static int commentaryLanguage = 0;

    // Wallet: copies of the stored balances, changed only by UserDataStore and the start-up scene
    inline static std::string ticketsKey = "userTickets";
    inline static std::string coinsKey = "userCoins";
    inline static int tickets = 0;
    inline static int coins = 0;

    // Match set-up
    inline static std::string matchFormat = "oneday";
    inline static int gameMode = 0;  // 0 quick match .. 7 test match
    inline static std::string difficultyMode = "medium";
    inline static int pitchIndex = 0;
    inline static std::array<int, 10> oversTable{};  // zeros until FillOversTable
    inline static int matchOvers = 0;
    inline static int oversSelectedIndex = 0;  // index into oversTable
    inline static int wicketsPerInnings = 10;
    inline static std::string tossChoice = "bat";

    // Competition
    inline static int arcadeSixesCount = 0;
    inline static LeagueCountry leagueCountry = LeagueCountry::PAK;
    inline static std::string leagueProgress;
    inline static int leagueMatchIndex = 0;
    inline static int leagueMatchesPlayed = 0;
    inline static std::string leagueWinners;  // each winner index followed by "$"
    inline static std::string leagueResults;  // each result text followed by "&"
    inline static int playOffStage = 0;
    inline static std::vector<std::string> pointsTableRows;
    inline static std::vector<int> standingsOrder;
    inline static std::vector<std::string> leagueFixtureList;
    // Fixture lists: "0&" then team-index pairs "a-b" joined by "|".
    inline static std::string leagueFixturesIND =
        "0&0-9|1-7|2-8|3-5|4-6|0-1|2-6|3-4|4-8|5-9|6-8|1-4|0-5|3-8|6-7|2-5|4-9|6-3|4-7|1-8|0-6|2-9|"
        "5-7|8-9|1-3|0-4|2-3|5-6|7-9|0-3|2-7|4-5|1-6|9-3|0-2|1-5|0-8|7-3|6-9|2-4|5-8|7-8|1-2|0-7|"
        "1-9";
    inline static std::string leagueFixturesPAK = sixTeamFixtures;
    inline static std::string leagueFixturesBAN = sixTeamFixtures;
    inline static int myTeamIndex = 0;
    inline static int opponentTeamIndex = 1;
    inline static int cameraMode = 1;
    inline static std::vector<TeamRecord> teams;  // replaced as a whole by each team load
    inline static bool resumeSavedMatch = false;

    // Match progress and ball flags
    inline static int currentInnings = 0;  // test match: 0..3
    inline static int meFirstBatting = 1;
    inline static int bowlingKeeperIndex = 0;
    inline static std::vector<int> fielderSquadIndex;  // position 0 keeper, 10 bowler
    inline static std::array<int, 9> nextBowlerCandidates{};
    inline static bool powerPlay = true;
    inline static bool HattrickBall = false;
    inline static bool noBallSignalled = false;
    inline static bool FreeHit = false;
    inline static bool notFreeHitBall = false;
    inline static int BIndex = -1;  // striker the free hit applies to
    inline static bool NewOver = false;
    inline static float currentRunRate = 0.0f;
    inline static float requiredRunRate = 0.0f;
    inline static int RunsInAOver = 0;
    inline static int WideInAOver = 0;
    inline static int DotInAOver = 0;
    inline static int target = 0;
    inline static bool inningsCompleted = false;
    inline static bool gameRunning = true;
    inline static int BattingTeamIndex = 0;
    inline static int BowlingTeamIndex = 0;
    inline static int StrikerIndex = 0;
    inline static int NonStrikerIndex = 1;
    inline static std::optional<std::string> strikerHand;  // "left" or "right"
    inline static bool matchQuitting = false;
    inline static bool matchFinished = false;
    inline static bool loftedShots = false;
    inline static bool treatAsUserBatting = false;
    inline static int fielderChangeIndex = 1;
    inline static int computerFielderChangeIndex = 1;
    inline static int appliedFielderChangeIndex = 1;
    inline static bool replayInProgress = false;
    inline static bool snapshotBatsmenScores = true;
    inline static int strikerScore = 0;
    inline static int strikerBallPlayed = 0;
    inline static int runnerScore = 0;
    inline static int runnerBallPlayed = 0;
    inline static int CurrentBowlerIndex = 0;
    inline static std::optional<std::string> BowlerSide;  // "left" or "right"
    inline static std::optional<std::string> bowlerHand;  // "left" or "right"
    inline static int bowlerTypeCode = 0;                 // 0 fast, 1 and 2 spin, 3 medium
    inline static int wickerKeeperIndex = 0;
    inline static int ConfidenceVal = 0;
    inline static int TournamentSixes = 0;
    inline static int TournamentStage = 0;
    inline static bool thirdUmpireView = false;
    inline static bool runOutReviewPending = false;
    inline static bool replayLocked = false;  // a review is running
    inline static bool replaysEnabled = false;
    inline static int userBowlSpeed = 0;  // 1..15
    inline static float userBowlAngle = 0.0f;
    inline static float userBowlSwing = 0.0f;
    // Match flow: streaks of the batting side (stored after every ball), the match's boundaries,
    // the kind of the last dismissal, and the hand-over flag of a new match to the match scene.
    inline static int fourStreak = 0;
    inline static int sixStreak = 0;
    inline static int wicketStreak = 0;
    inline static int matchFours = 0;
    inline static int matchSixes = 0;
    inline static int lastWicketType = 0;
    inline static bool matchStarting = false;
    // The engine has signalled a free hit that is not yet played out; holds the match back
    // after a replay.
    inline static bool freeHitSignalled = false;
    // The persistent sound controller registers itself here; not owned.
    inline static SoundController* soundController = nullptr;

    // Overs per overs choice 0..9.
    static void FillOversTable();
    // Capitalises each space-separated word; absent, empty or blank text comes back unchanged,
    // and runs of spaces are kept as they are.
    static std::optional<std::string> ToTitleCase(const std::optional<std::string>& text);
};
