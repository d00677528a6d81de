// Plain records of the loaded competition: teams with their squads and fixtures, players with
// their batting and bowling figures. No behaviour; every subsystem reads and writes the fields.
// Texts that start out absent are std::optional, so "never set" stays distinct from "".
// Records compare field by field (a rebowled ball must leave them exactly as they were).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

struct BattingStats {
    std::optional<std::string> battingHand;  // "L" or "R"
    int currentRuns = 0;                     // present stay at the crease
    int currentBalls = 0;
    std::optional<std::string> Status;
    std::string Status1;  // test match, first innings
    std::string Status2;  // test match, second innings
    int RunsScored = 0;
    int BallsPlayed = 0;
    int BallsPlayed1 = 0;
    int BallsPlayed2 = 0;
    int RunsScored1 = 0;
    int RunsScored2 = 0;
    int Fours = 0;
    int Fours1 = 0;
    int Fours2 = 0;
    int Sixes = 0;
    int Sixes1 = 0;
    int Sixes2 = 0;
    int FOW = 0;  // the side's runs when this batter was out
    int FOW1 = 0;
    int FOW2 = 0;

    bool operator==(const BattingStats&) const = default;
};

struct BowlingStats {
    std::optional<std::string> bowlingHand;  // "L" or "R"
    std::optional<std::string> bowlingStyle;
    // Type code as text: "0" fast, "1"/"2" spin, "3" medium. Empty (not absent) until a list
    // or a saved match fills it, so parsing it fails rather than reading a stale value.
    std::string bowlingRank;
    int bowlingOrder = 0;
    int RunsGiven = 0;
    int RunsGiven1 = 0;
    int RunsGiven2 = 0;
    int BallsBowled = 0;  // legal balls
    int BallsBowled1 = 0;
    int BallsBowled2 = 0;
    int Maiden = 0;
    int Maiden1 = 0;
    int Maiden2 = 0;
    int Wicket = 0;
    int Wicket1 = 0;
    int Wicket2 = 0;
    int maxBallInMatch = 0;
    int WicketsInBallCount = 0;  // hat-trick count

    bool operator==(const BowlingStats&) const = default;
};

struct PlayerRecord {
    std::optional<std::string> name;
    BattingStats batting;
    BowlingStats bowling;
    bool isCaptain = false;
    bool isKeeper = false;
    float ConfidenceVal = 0.0f;  // at most 10
    float LoftMeterFill = 0.0f;
    float confidenceGain = 0.0f;
    float confidenceGainLow = 0.0f;
    bool reachedHalfCentury = false;
    bool TMreachedHalfCentury1 = false;
    bool TMreachedHalfCentury2 = false;
    bool reachedCentury = false;
    bool TMreachedCentury2 = false;
    bool TMreachedCentury1 = false;
    bool milestoneFlag = false;
    std::string shortName;
    std::optional<std::string> jersey;

    bool operator==(const PlayerRecord&) const = default;
};

struct TeamFixture {
    int opponentIndex = 0;

    bool operator==(const TeamFixture&) const = default;
};

struct TeamRecord {
    std::optional<std::string> name;
    std::optional<std::string> group;
    std::optional<std::string> abbr;     // also the key of the side's flag and kit
    std::optional<std::string> ranking;  // integer as text
    std::optional<std::string> score;    // strength 0..100 as text
    int keeperIndex = 0;
    int captainIndex = 0;
    std::vector<TeamFixture> fixtures;
    std::vector<PlayerRecord> players;  // squad index = player identity
    int id = 0;
    int currentMatchScores = 0;
    int currentMatchScores1 = 0;
    int currentMatchScores2 = 0;
    int currentMatchBalls = 0;  // legal balls
    int currentMatchBalls1 = 0;
    int currentMatchBalls2 = 0;
    int currentMatchWickets = 0;
    int currentMatchWickets1 = 0;
    int currentMatchWickets2 = 0;
    int currentMatchExtras = 0;
    int currentMatchLbs = 0;
    int currentMatchByes = 0;
    int currentMatchNoBall = 0;
    int currentMatchWide = 0;
    std::array<std::optional<std::string>, 6> ballUpdate;  // one text per ball of the over
    bool isDeclared1 = false;
    bool isDeclared2 = false;
    int reviewsLeft = 0;
    std::optional<std::string> color;  // six hex digits, no "#"

    bool operator==(const TeamRecord&) const = default;
};
