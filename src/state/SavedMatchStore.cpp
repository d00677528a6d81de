// The snapshot's format is the tables below: the writer and the reader walk the same rows, so
// the two cannot drift apart. Reading goes into staged values and copies of the two teams, and
// GameState changes only once the whole text has read and fits the loaded teams.
#include "state/SavedMatchStore.h"

#include <array>
#include <exception>
#include <variant>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "state/GameState.h"
#include "state/XmlTextParser.h"

namespace {

using G = GameState;
using S = SavedMatchStore;

// Joins several lambdas into one visitor, so that std::visit picks the call operator fitting the
// type held. The using-declaration is needed because operators inherited from different bases
// would otherwise be ambiguous.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Deduces the lambdas' types from the braces, as they have no names to write out.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Where a saved value lives, and the value read for it before it is applied.
using FieldRef = std::variant<int*, bool*, float*, std::string*, std::optional<std::string>*>;
using Value = std::variant<int, bool, float, std::string>;

// One saved global: its element name and the address of the variable. The pointer's type also
// chooses how Format writes it and Parse reads it, so changing a variable's type changes the saved
// text. ReadFields asks for a row's element by name, so renaming a row cuts it off from snapshots
// already stored.
struct Field {
    const char* name;
    FieldRef ref;
};

// <controller>, in writing order.
const Field kControllerFields[] = {
    {"myTeamIndex", &G::myTeamIndex},
    {"opponentTeamIndex", &G::opponentTeamIndex},
    {"oversSelectedIndex", &G::oversSelectedIndex},
    {"meFirstBatting", &G::meFirstBatting},
    {"BattingTeamIndex", &G::BattingTeamIndex},
    {"BowlingTeamIndex", &G::BowlingTeamIndex},
    {"StrikerIndex", &G::StrikerIndex},
    {"NonStrikerIndex", &G::NonStrikerIndex},
    {"CurrentBowlerIndex", &G::CurrentBowlerIndex},
    {"wickerKeeperIndex", &G::wickerKeeperIndex},
    {"difficultyMode", &G::difficultyMode},
    {"ConfidenceVal", &G::ConfidenceVal},
    {"fielderChangeIndex", &G::fielderChangeIndex},
    {"computerFielderChangeIndex", &G::computerFielderChangeIndex},
    {"HattrickBall", &G::HattrickBall},
    {"currentInnings", &G::currentInnings},
    {"RunsInAOver", &G::RunsInAOver},
    {"WideInAOver", &G::WideInAOver},
    {"DotInAOver", &G::DotInAOver},
    {"NewOver", &G::NewOver},
    {"TournamentSixes", &G::TournamentSixes},
    {"TournamentStage", &G::TournamentStage},
    {"BowlerSide", &G::BowlerSide},
    {"ballUpdate", &S::ballUpdate},
    {"ballListInfo", &S::ballListInfo},
    {"ballExtras", &S::ballExtras},
    {"simulatedBallAngle", &S::simulatedBallAngle},
    {"simulatedBallHorizontalSpeed", &S::simulatedBallHorizontalSpeed},
    {"simulatedBallProjectileHeight", &S::simulatedBallProjectileHeight},
    {"simulatedBallSpotLength", &S::simulatedBallSpotLength},
    {"simulatedBallSwingValue", &S::simulatedBallSwingValue},
    {"simulatedBallSpinValue", &S::simulatedBallSpinValue},
    {"currentBowlerType", &S::currentBowlerType},
    {"currentBowlerHand", &S::currentBowlerHand},
    {"bowlerSide", &S::bowlerSide},
    {"ballScoreData", &S::ballScoreData},
    {"noOfBallDataSetted", &S::noOfBallDataSetted},
};

// The two batsmen's stay at the crease, written while GameState::snapshotBatsmenScores is set.
const Field kBatsmenFields[] = {
    {"strikerScore", &G::strikerScore},
    {"strikerBallPlayed", &G::strikerBallPlayed},
    {"runnerScore", &G::runnerScore},
    {"runnerBallPlayed", &G::runnerBallPlayed},
};

// <gamemodel>.
const Field kGameModelFields[] = {
    {"currentBall", &S::currentBall},
    {"runsScoredInOver", &S::runsScoredInOver},
    {"WicketsInOver", &S::WicketsInOver},
    {"maxRunsReached", &S::maxRunsReached},
    {"maxWidesReached", &S::maxWidesReached},
    {"currentPartnership", &S::currentPartnership},
    {"fourInOver", &S::fourInOver},
    {"sixInOver", &S::sixInOver},
    {"maxSixes", &S::maxSixes},
};

// <Game>.
const Field kGameFields[] = {{"FreeHit", &G::FreeHit}, {"BIndex", &G::BIndex}};

// A team's totals under <teams>; the per-innings ones only in the test match (mode 7).
using TeamField = std::variant<int TeamRecord::*, bool TeamRecord::*>;
// Holds a member pointer rather than an address, so one row serves both teams, whether the loaded
// record or a copy of it; Resolve turns it into an address.
struct TeamColumn {
    const char* name;
    TeamField field;
};
const TeamColumn kTeamTotals[] = {
    {"currentMatchScores", &TeamRecord::currentMatchScores},
    {"currentMatchBalls", &TeamRecord::currentMatchBalls},
    {"currentMatchWickets", &TeamRecord::currentMatchWickets},
    {"currentMatchExtras", &TeamRecord::currentMatchExtras},
    {"currentMatchLbs", &TeamRecord::currentMatchLbs},
    {"currentMatchByes", &TeamRecord::currentMatchByes},
    {"currentMatchNoBall", &TeamRecord::currentMatchNoBall},
    {"currentMatchWide", &TeamRecord::currentMatchWide},
};
// The reader finds these by name, so their order matters only to the written text.
const TeamColumn kTestTeamTotals[] = {
    {"currentMatchWickets1", &TeamRecord::currentMatchWickets1},
    {"currentMatchWickets2", &TeamRecord::currentMatchWickets2},
    {"currentMatchScores1", &TeamRecord::currentMatchScores1},
    {"currentMatchScores2", &TeamRecord::currentMatchScores2},
    {"currentMatchBalls1", &TeamRecord::currentMatchBalls1},
    {"currentMatchBalls2", &TeamRecord::currentMatchBalls2},
    {"isDeclared1", &TeamRecord::isDeclared1},
    {"isDeclared2", &TeamRecord::isDeclared2},
};

// A player's attributes. Which side writes and which side reads each one differ: the rest comes
// back from the freshly loaded team lists.
using PlayerField = std::variant<
    float PlayerRecord::*, bool PlayerRecord::*, std::optional<std::string> PlayerRecord::*,
    int BattingStats::*, std::optional<std::string> BattingStats::*, std::string BattingStats::*,
    int BowlingStats::*, std::optional<std::string> BowlingStats::*, std::string BowlingStats::*>;
// Bit flags, so a column's mask is tested with `&`: kBoth (3) & kOpponent (2) is 2 and passes,
// while kMine (1) & kOpponent (2) is 0 and does not.
enum Side : unsigned { kMine = 1, kOpponent = 2, kBoth = 3 };
// `written` and `read` are Side masks. `jersey` is written for both sides but read for mine only,
// so the opponents keep the jerseys of the loaded list. A side in `read` must also be in
// `written`, because ReadPlayerColumns throws when an attribute it wants is absent.
struct PlayerColumn {
    const char* name;
    PlayerField field;
    unsigned written;
    unsigned read;
};
// Before the keeper and captain marks.
const PlayerColumn kPlayerIdentity[] = {
    {"name", &PlayerRecord::name, kBoth, kBoth},
    {"jersey", &PlayerRecord::jersey, kBoth, kMine},
    {"battingHand", &BattingStats::battingHand, kBoth, kBoth},
    {"bowlingHand", &BowlingStats::bowlingHand, kBoth, kBoth},
    {"bowlingStyle", &BowlingStats::bowlingStyle, kBoth, kOpponent},
    {"bowlingRank", &BowlingStats::bowlingRank, kMine, kMine},
};
// After them.
const PlayerColumn kPlayerFigures[] = {
    {"ConfidenceVal", &PlayerRecord::ConfidenceVal, kBoth, kBoth},
    {"LoftMeterFill", &PlayerRecord::LoftMeterFill, kBoth, kBoth},
    {"reachedHalfCentury", &PlayerRecord::reachedHalfCentury, kBoth, kBoth},
    {"reachedCentury", &PlayerRecord::reachedCentury, kBoth, kBoth},
    {"Status", &BattingStats::Status, kBoth, kBoth},
    {"RunsScored", &BattingStats::RunsScored, kBoth, kBoth},
    {"BallsPlayed", &BattingStats::BallsPlayed, kBoth, kBoth},
    {"Fours", &BattingStats::Fours, kBoth, kBoth},
    {"Sixes", &BattingStats::Sixes, kBoth, kBoth},
    {"FOW", &BattingStats::FOW, kBoth, kBoth},
    {"RunsGiven", &BowlingStats::RunsGiven, kBoth, kBoth},
    {"BallsBowled", &BowlingStats::BallsBowled, kBoth, kBoth},
    {"Maiden", &BowlingStats::Maiden, kBoth, kBoth},
    {"Wicket", &BowlingStats::Wicket, kBoth, kBoth},
    {"maxBallInMatch", &BowlingStats::maxBallInMatch, kBoth, kBoth},
    {"WicketsInBallCount", &BowlingStats::WicketsInBallCount, kBoth, kBoth},
};
// Test match only: the per-innings figures, under the names the reader takes.
const PlayerColumn kPlayerTestFigures[] = {
    {"Status1", &BattingStats::Status1, kBoth, kBoth},
    {"Status2", &BattingStats::Status2, kBoth, kBoth},
    {"RunsScored1", &BattingStats::RunsScored1, kBoth, kBoth},
    {"BallsPlayed1", &BattingStats::BallsPlayed1, kBoth, kBoth},
    {"RunsScored2", &BattingStats::RunsScored2, kBoth, kBoth},
    {"BallsPlayed2", &BattingStats::BallsPlayed2, kBoth, kBoth},
    {"Fours1", &BattingStats::Fours1, kBoth, kBoth},
    {"Fours2", &BattingStats::Fours2, kBoth, kBoth},
    {"Sixes1", &BattingStats::Sixes1, kBoth, kBoth},
    {"Sixes2", &BattingStats::Sixes2, kBoth, kBoth},
    {"FOW1", &BattingStats::FOW1, kBoth, kBoth},
    {"FOW2", &BattingStats::FOW2, kBoth, kBoth},
    {"TMreachedCentury1", &PlayerRecord::TMreachedCentury1, kBoth, kBoth},
    {"TMreachedHalfCentury1", &PlayerRecord::TMreachedHalfCentury1, kBoth, kBoth},
    {"TMreachedCentury2", &PlayerRecord::TMreachedCentury2, kBoth, kBoth},
    {"TMreachedHalfCentury2", &PlayerRecord::TMreachedHalfCentury2, kBoth, kBoth},
    {"RunsGiven1", &BowlingStats::RunsGiven1, kBoth, kBoth},
    {"BallsBowled1", &BowlingStats::BallsBowled1, kBoth, kBoth},
    {"Wicket1", &BowlingStats::Wicket1, kBoth, kBoth},
    {"RunsGiven2", &BowlingStats::RunsGiven2, kBoth, kBoth},
    {"BallsBowled2", &BowlingStats::BallsBowled2, kBoth, kBoth},
    {"Wicket2", &BowlingStats::Wicket2, kBoth, kBoth},
    {"Maiden1", &BowlingStats::Maiden1, kBoth, kBoth},
    {"Maiden2", &BowlingStats::Maiden2, kBoth, kBoth},
};

// The most characters CheckState accepts in the saved `ballUpdate` text.
constexpr std::size_t kBallsPerOver = 6;

// Snapshot keys by game mode; the super over's key ends with the toss choice.
struct ModeKey {
    int gameMode;
    const char* key;
    bool withTossChoice;
};
// Mode 6 has no row, so SaveKeyForMode gives an empty key for it and nothing is stored, read or
// deleted. Two modes must not share a key, or one would overwrite the other's match.
constexpr ModeKey kModeKeys[] = {
    {0, "QuickMatch", false}, {1, "Tournament", false}, {2, "Tour-PremierLeague", false},
    {3, "Tour-WC", false},    {4, "SuperOver", true},   {5, "SuperChase", false},
    {7, "TestMatch", false},
};

// The three overloads pick the part of the player that holds a member, going by the class in the
// member pointer's type. The pointer's value is not used here, so the parameter has no name.
template <class T>
PlayerRecord& OwnerOf(PlayerRecord& p, T PlayerRecord::*) {
    return p;
}
template <class T>
BattingStats& OwnerOf(PlayerRecord& p, T BattingStats::*) {
    return p.batting;
}
template <class T>
BowlingStats& OwnerOf(PlayerRecord& p, T BowlingStats::*) {
    return p.bowling;
}

// Turns a column into the address of that field in this player: &BattingStats::Fours becomes
// &player.batting.Fours, held as an int*. The address is good only while the record stays where it
// is. The explicit return type is needed because std::visit wants one type from each case, and the
// raw pointers differ.
FieldRef Resolve(PlayerRecord& player, const PlayerField& field) {
    return std::visit([&](auto member) -> FieldRef { return &(OwnerOf(player, member).*member); },
                      field);
}
FieldRef Resolve(TeamRecord& team, const TeamField& field) {
    return std::visit([&](auto member) -> FieldRef { return &(team.*member); }, field);
}

// ---- Values ----

std::string Format(const FieldRef& ref) {
    // Texts are escaped here, so the append functions can put the result straight between tags or
    // quotes. An absent optional is written as an empty text and therefore comes back as "" rather
    // than absent.
    return std::visit(
        Overloaded{
            [](int* v) { return std::to_string(*v); },
            [](bool* v) { return std::string(XmlTextParser::FormatBool(*v)); },
            [](float* v) { return XmlTextParser::FormatFloat(*v); },
            [](std::string* v) { return XmlTextParser::Escape(*v); },
            [](std::optional<std::string>* v) { return XmlTextParser::Escape(v->value_or("")); },
        },
        ref);
}

// `ref` serves only to choose the parser by its type; the variable behind it is not touched, which
// lets a whole snapshot be read before anything changes. `what` names the field for the parser.
// The auto* case takes both kinds of string.
Value Parse(const FieldRef& ref, const std::string& text, std::string_view what) {
    return std::visit(Overloaded{
                          [&](int*) -> Value { return XmlTextParser::ParseInt(text, what); },
                          [&](bool*) -> Value { return XmlTextParser::ParseBool(text, what); },
                          [&](float*) -> Value { return XmlTextParser::ParseFloat(text, what); },
                          [&](auto*) -> Value { return text; },
                      },
                      ref);
}

// `value` must hold the type that Parse gives for the same `ref`, otherwise std::get throws.
// Callers keep to this by taking both from the same table row.
void Assign(const FieldRef& ref, const Value& value) {
    std::visit(Overloaded{
                   [&](int* v) { *v = std::get<int>(value); },
                   [&](bool* v) { *v = std::get<bool>(value); },
                   [&](float* v) { *v = std::get<float>(value); },
                   [&](std::string* v) { *v = std::get<std::string>(value); },
                   [&](std::optional<std::string>* v) { *v = std::get<std::string>(value); },
               },
               ref);
}

// ---- Writing ----

void AppendElement(std::string& out, std::string_view name, std::string_view value) {
    // `name` and `value` go in unescaped, so a text value must have been through Format first.
    out += '<';
    out += name;
    out += '>';
    out += value;
    out += "</";
    out += name;
    out += '>';
}

void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

template <std::size_t N>
void AppendFields(std::string& out, const Field (&fields)[N]) {
    for (const Field& f : fields)
        AppendElement(out, f.name, Format(f.ref));
}

template <std::size_t N>
void AppendTeamColumns(std::string& out, TeamRecord& team, const TeamColumn (&columns)[N]) {
    for (const TeamColumn& c : columns)
        AppendElement(out, c.name, Format(Resolve(team, c.field)));
}

void AppendTotals(std::string& out, std::string_view side, TeamRecord& team) {
    out += '<';
    out += side;
    out += '>';
    AppendTeamColumns(out, team, kTeamTotals);
    // The element's name carries the side, "myteamDRS" or "oppteamDRS", so it cannot be a row of
    // the shared table. ReadTotals also treats it as optional, unlike the rows.
    AppendElement(out, std::string(side) + "DRS", std::to_string(team.reviewsLeft));
    // ReadTotals makes the same mode test, so a snapshot has to be read in the mode that wrote it;
    // the separate key for each mode sees to that for stored matches.
    if (G::gameMode == GameMode::testMatch) AppendTeamColumns(out, team, kTestTeamTotals);
    out += "</";
    out += side;
    out += '>';
}

template <std::size_t N>
void AppendPlayerColumns(std::string& out, PlayerRecord& player, Side side,
                         const PlayerColumn (&columns)[N]) {
    // A column whose mask lacks this side is left out altogether: bowlingRank is kMine, so the
    // opponents' players carry no such attribute.
    for (const PlayerColumn& c : columns)
        if (c.written & side) AppendAttribute(out, c.name, Format(Resolve(player, c.field)));
}

void AppendPlayers(std::string& out, std::string_view sideName, TeamRecord& team, Side side) {
    out += '<';
    out += sideName;
    out += '>';
    // No slot number is written: a player's place in the sequence is his squad index, and
    // ReadPlayers counts the elements to get it back. Skipping or sorting players here would give
    // figures to the wrong men.
    for (std::size_t j = 0; j < team.players.size(); ++j) {
        PlayerRecord& player = team.players[j];
        out += "<player";
        AppendPlayerColumns(out, player, side, kPlayerIdentity);
        // The marks come from the team's two indices, not from the players' own flags, so at most
        // one player carries each. Comparing as int lets a negative index match nobody.
        if (static_cast<int>(j) == team.keeperIndex) AppendAttribute(out, "isKeeper", "1");
        if (static_cast<int>(j) == team.captainIndex) AppendAttribute(out, "isCaptain", "1");
        AppendPlayerColumns(out, player, side, kPlayerFigures);
        if (G::gameMode == GameMode::testMatch)
            AppendPlayerColumns(out, player, side, kPlayerTestFigures);
        out += " />";
    }
    out += "</";
    out += sideName;
    out += '>';
}

// With no teams loaded this refuses whatever index it is given, which is how SnapshotXml and
// CheckFit notice an empty list.
bool IsTeamIndex(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < G::teams.size();
}

// ---- Reading ----

// The GameState and store values of a snapshot, applied only once all of it has read.
struct Staged {
    // Entry i belongs to row i of kControllerFields; Int, Text and Apply all depend on that
    // pairing.
    std::vector<Value> controller;  // one per kControllerFields row
    // In the order of kBatsmenFields; a value stays empty when its element was absent.
    std::array<std::optional<int>, 4> batsmen;
    std::vector<Value> gameModel;
    // The two kGameFields rows in order, or empty when the snapshot has no <Game>.
    std::optional<std::array<Value, 2>> game;
    std::optional<std::array<int, 2>> superChase;  // overs, target

    // The staged value of one <controller> field, found by the field it is for.
    int Int(int* field) const {
        // Compares addresses to find the row, then takes the staged value, so checks see what the
        // snapshot says and not what GameState holds now. Variants compare equal only when they
        // hold the same pointer type. A field without a row gives 0.
        for (std::size_t i = 0; i < std::size(kControllerFields); ++i)
            if (kControllerFields[i].ref == FieldRef(field)) return std::get<int>(controller[i]);
        return 0;
    }
    const std::string& Text(std::optional<std::string>* field) const {
        for (std::size_t i = 0; i < std::size(kControllerFields); ++i)
            if (kControllerFields[i].ref == FieldRef(field))
                return std::get<std::string>(controller[i]);
        // Static because the function returns a reference, which a local string would leave
        // dangling.
        static const std::string empty;
        return empty;
    }
};

template <std::size_t N>
std::vector<Value> ReadFields(const XmlNodeMap& parent, const Field (&fields)[N]) {
    std::vector<Value> values;
    // Exactly one value is added per row, in table order, which is what lets callers pair values
    // with rows by index.
    for (const Field& f : fields)
        values.push_back(Parse(f.ref, parent.ChildText(f.name), f.name));
    return values;
}

// Reads the current game mode but changes no global. A value that does not parse throws from here,
// before any team has been copied.
Staged ReadScalars(const XmlNodeMap& detail) {
    Staged s;
    const XmlNodeMap& controller = detail.Child("controller");
    s.controller = ReadFields(controller, kControllerFields);
    // The writer leaves these four out when snapshotBatsmenScores is clear, so each is looked up
    // as optional instead of being demanded like the table rows.
    for (std::size_t i = 0; i < s.batsmen.size(); ++i)
        if (const XmlNodeMap* node = controller.FirstChild(kBatsmenFields[i].name))
            s.batsmen[i] = XmlTextParser::ParseInt(node->Text(), kBatsmenFields[i].name);
    s.gameModel = ReadFields(detail.Child("gamemodel"), kGameModelFields);
    if (const XmlNodeMap* game = detail.FirstChild("Game")) {
        std::vector<Value> v = ReadFields(*game, kGameFields);
        s.game = std::array<Value, 2>{v[0], v[1]};
    }
    // In other modes, or when the element is absent, superChase stays empty and Apply leaves
    // matchOvers and target as they are.
    if (G::gameMode == GameMode::superChase) {
        if (const XmlNodeMap* chase = detail.FirstChild("SuperChase")) {
            chase->ChildText("SCLevelID");  // must be there; the value is not used
            chase->ChildText("SCSubLevelID");
            s.superChase = std::array<int, 2>{
                XmlTextParser::ParseInt(chase->ChildText("SCTotalOvers"), "SCTotalOvers"),
                XmlTextParser::ParseInt(chase->ChildText("SCTarget"), "SCTarget")};
        }
    }
    return s;
}

template <std::size_t N>
void ReadTeamColumns(const XmlNodeMap& node, TeamRecord& team, const TeamColumn (&columns)[N]) {
    // Unlike ReadFields this writes straight into `team`, one column at a time, so a throw can
    // leave it half filled. Read therefore passes the records inside its Reading and not the
    // loaded teams.
    for (const TeamColumn& c : columns) {
        FieldRef ref = Resolve(team, c.field);
        Assign(ref, Parse(ref, node.ChildText(c.name), c.name));
    }
}

void ReadTotals(const XmlNodeMap& node, std::string_view side, TeamRecord& team) {
    ReadTeamColumns(node, team, kTeamTotals);
    const std::string drs = std::string(side) + "DRS";
    // Without the element the record keeps the review count it came with, that of the loaded team
    // when teams are being fitted.
    if (const XmlNodeMap* v = node.FirstChild(drs))
        team.reviewsLeft = XmlTextParser::ParseInt(v->Text(), drs);
    if (G::gameMode == GameMode::testMatch) ReadTeamColumns(node, team, kTestTeamTotals);
}

template <std::size_t N>
void ReadPlayerColumns(const XmlNodeMap& node, std::size_t index, PlayerRecord& player, Side side,
                       const PlayerColumn (&columns)[N]) {
    for (const PlayerColumn& c : columns) {
        // Skipped columns keep what the record already had, which is how jersey and bowlingStyle
        // come from the loaded squad on one side.
        if (!(c.read & side)) continue;
        auto text = node.Attribute(c.name);
        // The message names slot and field, for example "player 3 has no Fours value", and reaches
        // the log through the caller's catch.
        if (!text)
            throw XmlError("player " + std::to_string(index) + " has no " + c.name + " value");
        FieldRef ref = Resolve(player, c.field);
        Assign(ref, Parse(ref, *text, c.name));
    }
}

// A present mark "1" names the slot; another value changes nothing; no mark clears the flag.
void ReadMark(const XmlNodeMap& node, const char* mark, int slot, bool& flag, int& teamIndex) {
    // The "@" form asks whether the attribute is there at all, which must be told apart from its
    // being there with another value.
    std::string key = std::string("@") + mark;
    if (!node.Has(key)) {
        flag = false;
    } else if (node.Attribute(mark) == "1") {
        // The player's flag and the team's index are set together so that they agree; the writer
        // looks only at the index.
        flag = true;
        teamIndex = slot;
    }
}

// Fills the squad slot by slot, element i into player i. A null list changes nothing.
void ReadPlayers(const XmlNodeList* list, Side side, TeamRecord& team) {
    if (!list) return;
    for (std::size_t i = 0; i < list->Count(); ++i) {
        const XmlNodeMap& node = (*list)[i];
        // at() throws when there are more elements than squad slots. Read rules that out
        // beforehand, by CheckFit or by sizing the blank squads to the lists.
        PlayerRecord& player = team.players.at(i);
        ReadPlayerColumns(node, i, player, side, kPlayerIdentity);
        ReadMark(node, "isKeeper", static_cast<int>(i), player.isKeeper, team.keeperIndex);
        ReadMark(node, "isCaptain", static_cast<int>(i), player.isCaptain, team.captainIndex);
        ReadPlayerColumns(node, i, player, side, kPlayerFigures);
        if (G::gameMode == GameMode::testMatch)
            ReadPlayerColumns(node, i, player, side, kPlayerTestFigures);
    }
}

// A whole snapshot as local values: the scalars still staged, the two teams as complete records,
// and the indices where Apply puts those records back.
struct Reading {
    Staged staged;
    int myIndex = 0;
    int opponentIndex = 0;
    TeamRecord mine;
    TeamRecord opponent;
};

// A null list counts as zero players, in line with ReadPlayers.
std::size_t Count(const XmlNodeList* list) {
    return list ? list->Count() : 0;
}

// Indices the match uses to reach into teams, squads and tables must land inside them.
void CheckFit(const Staged& s, std::size_t myPlayers, std::size_t opponentPlayers) {
    const int my = s.Int(&G::myTeamIndex), opp = s.Int(&G::opponentTeamIndex);
    const int batting = s.Int(&G::BattingTeamIndex), bowling = s.Int(&G::BowlingTeamIndex);
    // This has to come first, because the tests below index G::teams with these two values
    // unchecked.
    if (!IsTeamIndex(my) || !IsTeamIndex(opp) || my == opp)
        throw XmlError("its teams " + std::to_string(my) + " and " + std::to_string(opp) +
                       " are not two of the " + std::to_string(G::teams.size()) + " loaded");
    // The sides must be the same pair in either order: with teams 2 and 5, batting 2 and bowling 5
    // passes, as does the reverse, but 2 and 2 fails.
    if (!((batting == my && bowling == opp) || (batting == opp && bowling == my)))
        throw XmlError("its batting and bowling sides are not the two teams");
    // Players are matched by position alone, so a squad of another size would have figures landing
    // on the wrong men or none at all.
    if (myPlayers != G::teams[my].players.size() || opponentPlayers != G::teams[opp].players.size())
        throw XmlError("its squads do not match the loaded squads");
    auto inSquad = [](int team, int slot) {
        return slot >= 0 && static_cast<std::size_t>(slot) < G::teams[team].players.size();
    };
    // Both batsmen are looked up in the batting side and the bowler in the bowling side, so a slot
    // of -1 or one past the squad's end is refused.
    if (!inSquad(batting, s.Int(&G::StrikerIndex)) ||
        !inSquad(batting, s.Int(&G::NonStrikerIndex)) ||
        !inSquad(bowling, s.Int(&G::CurrentBowlerIndex)))
        throw XmlError("its batsmen or bowler are outside the squads");
}

// What the text alone must hold, checked by the menus' read and peek as by the resume: a match
// in a third innings "finished" without a chase and was offered again at every visit.
void CheckState(const Staged& s) {
    const int innings = s.Int(&G::currentInnings);
    // Innings count from 0, so a test match runs 0..3 and the other modes 0..1.
    const int lastInnings = G::gameMode == GameMode::testMatch ? 3 : 1;
    if (innings < 0 || innings > lastInnings)
        throw XmlError("its innings " + std::to_string(innings) + " is not 0.." +
                       std::to_string(lastInnings));
    if (s.Int(&G::StrikerIndex) == s.Int(&G::NonStrikerIndex))
        throw XmlError("the same batsman is at both ends");
    const int overs = s.Int(&G::oversSelectedIndex);
    // The choice is an index into oversTable, so a value equal to the table's size is already out
    // of range.
    if (overs < 0 || static_cast<std::size_t>(overs) >= G::oversTable.size())
        throw XmlError("its overs choice " + std::to_string(overs) + " is not in the table");
    // Counts characters: an empty text passes and one of seven is refused.
    if (s.Text(&S::ballUpdate).size() > kBallsPerOver)
        throw XmlError("its over holds more than six balls");
}

// Reads a snapshot into local values. With `fitTeams` the two sides are read into copies of the
// loaded teams and must fit them; without, the text alone is checked.
Reading Read(std::string_view text, bool fitTeams) {
    // `root` has to outlive the nodes taken from it below, while the Reading returned at the end
    // holds only values of its own.
    XmlNodeMap root = XmlTextParser().ParseXml(text);
    const XmlNodeMap& detail = root.Child("SavedDetail");
    Reading r;
    // The scalars are read before the teams because they hold the indices that say which two teams
    // to copy.
    r.staged = ReadScalars(detail);
    r.myIndex = r.staged.Int(&G::myTeamIndex);
    r.opponentIndex = r.staged.Int(&G::opponentTeamIndex);

    const XmlNodeMap& players = detail.Child("players");
    const XmlNodeList* myPlayers = players.Child("myteam").Children("player");
    const XmlNodeList* opponentPlayers = players.Child("oppteam").Children("player");
    CheckState(r.staged);
    if (fitTeams) {
        // Must stay ahead of the two copies, which index G::teams without a check of their own.
        CheckFit(r.staged, Count(myPlayers), Count(opponentPlayers));
        // Starting from copies keeps what the snapshot lacks, such as short names, colours and
        // fixtures, and leaves the loaded teams alone if a later read throws.
        r.mine = G::teams[r.myIndex];
        r.opponent = G::teams[r.opponentIndex];
    } else {
        // Blank squads of the right length give ReadPlayers a slot for each element, so the
        // figures are still parsed and checked although the teams are not loaded.
        r.mine.players.resize(Count(myPlayers));
        r.opponent.players.resize(Count(opponentPlayers));
    }
    const XmlNodeMap& teams = detail.Child("teams");
    ReadTotals(teams.Child("myteam"), "myteam", r.mine);
    ReadTotals(teams.Child("oppteam"), "oppteam", r.opponent);
    ReadPlayers(myPlayers, kMine, r.mine);
    ReadPlayers(opponentPlayers, kOpponent, r.opponent);
    return r;
}

// Call it only with a Reading made with `fitTeams` set: otherwise the teams are blank records and
// the indices have not been checked against the list. The two teams are moved out, so `r` cannot
// be applied again.
void Apply(Reading& r) {
    const Staged& s = r.staged;
    for (std::size_t i = 0; i < s.controller.size(); ++i)
        Assign(kControllerFields[i].ref, s.controller[i]);
    // The flag ends up telling whether the last of the four was saved, as the writer tests it.
    for (std::size_t i = 0; i < s.batsmen.size(); ++i) {
        G::snapshotBatsmenScores = s.batsmen[i].has_value();
        if (s.batsmen[i]) Assign(kBatsmenFields[i].ref, *s.batsmen[i]);
    }
    for (std::size_t i = 0; i < s.gameModel.size(); ++i)
        Assign(kGameModelFields[i].ref, s.gameModel[i]);
    G::teams[r.myIndex] = std::move(r.mine);
    G::teams[r.opponentIndex] = std::move(r.opponent);
    if (s.game)
        for (std::size_t i = 0; i < s.game->size(); ++i)
            Assign(kGameFields[i].ref, (*s.game)[i]);
    if (s.superChase) {
        G::matchOvers = (*s.superChase)[0];
        G::target = (*s.superChase)[1];
    }
}

// The deletion works out its key from the current mode, so gameMode and the toss choice must still
// be those under which the text was fetched.
void Discard(const std::string& reason) {
    Debug::LogError("The saved match does not read back (" + reason + "); it has been discarded.");
    SavedMatchStore::DeleteSavedMatch();
}

}  // namespace

std::string SavedMatchStore::SaveKeyForMode() {
    // An empty result means the mode has no snapshot, and the callers stop on it. In a super over
    // the toss choice must be set before a match is saved or looked up, or the key will differ.
    for (const ModeKey& row : kModeKeys)
        if (row.gameMode == G::gameMode)
            return row.withTossChoice ? row.key + G::tossChoice : std::string(row.key);
    return "";
}

void SavedMatchStore::SaveMatchXml(std::string_view text) {
    const std::string key = SaveKeyForMode();
    if (key.empty()) return;
    Prefs::SetString(key, text);
    if (!Prefs::Save()) Debug::LogError("The saved match could not be written to disk.");
}

std::string SavedMatchStore::SnapshotXml() {
    // Guards the unchecked team look-ups below; the empty text tells SaveMatch that there was
    // nothing to write.
    if (!IsTeamIndex(G::myTeamIndex) || !IsTeamIndex(G::opponentTeamIndex)) return "";
    std::string out = "<SavedDetail><controller>";
    AppendFields(out, kControllerFields);
    // These four go inside <controller>, where ReadScalars looks for them.
    if (G::snapshotBatsmenScores) AppendFields(out, kBatsmenFields);
    out += "</controller><gamemodel>";
    AppendFields(out, kGameModelFields);
    out += "</gamemodel><teams>";
    AppendTotals(out, "myteam", G::teams[G::myTeamIndex]);
    AppendTotals(out, "oppteam", G::teams[G::opponentTeamIndex]);
    out += "</teams><players>";
    AppendPlayers(out, "myteam", G::teams[G::myTeamIndex], kMine);
    AppendPlayers(out, "oppteam", G::teams[G::opponentTeamIndex], kOpponent);
    out += "</players><Game>";
    AppendFields(out, kGameFields);
    out += "</Game></SavedDetail>";
    return out;
}

void SavedMatchStore::SaveMatch() {
    if (G::gameMode == GameMode::arcadeSixes) return;
    // The refund key starts with the mode's number, "2Refund" in mode 2. It is removed before the
    // snapshot is made, and the Prefs::Save in SaveMatchXml then stores both changes.
    const std::string refund = std::to_string(G::gameMode) + "Refund";
    if (Prefs::HasKey(refund)) Prefs::DeleteKey(refund);
    const std::string text = SnapshotXml();
    if (text.empty()) {
        Debug::LogError("The match was not saved: its two teams are not loaded.");
        return;
    }
    SaveMatchXml(text);
}

std::string SavedMatchStore::GetSavedMatchXml() {
    const std::string key = SaveKeyForMode();
    if (key.empty() || !Prefs::HasKey(key)) return "";
    std::string text = Prefs::GetString(key);
    try {
        // With the competition's teams loaded, the same check as the resume.
        Read(text, !G::teams.empty());
        // The Reading was only a test and is dropped; the caller gets the stored text and
        // GameState is unchanged. A text that fails is deleted, so the next call finds no key and
        // returns empty.
        return text;
    } catch (const std::exception& e) {
        Discard(e.what());
        return "";
    }
}

bool SavedMatchStore::PeekSavedMatchTeams() {
    const std::string text = GetSavedMatchXml();
    if (text.empty()) return false;
    Reading r = Read(text, false);  // read once already above, so it cannot fail here
    // With no teams loaded only the text was checked, so the indices are tested here: they must
    // differ and not be negative, and must lie in the list when there is one.
    const bool fits =
        r.myIndex >= 0 && r.opponentIndex >= 0 && r.myIndex != r.opponentIndex &&
        (G::teams.empty() || (IsTeamIndex(r.myIndex) && IsTeamIndex(r.opponentIndex)));
    if (!fits) {
        Discard("its teams are not among the loaded teams");
        return false;
    }
    // Only the two indices are set; the rest of the match waits for LoadMatch.
    G::myTeamIndex = r.myIndex;
    G::opponentTeamIndex = r.opponentIndex;
    return true;
}

void SavedMatchStore::DeleteSavedMatch() {
    const std::string key = SaveKeyForMode();
    if (key.empty() || !Prefs::HasKey(key)) return;
    Prefs::DeleteKey(key);
    // Durable like the save: a decided match must not come back after a crash.
    Prefs::Save();
}

// Restores from a text the caller holds. A failure is logged and GameState stays as it was, but
// the stored match is not deleted, unlike in LoadMatch.
bool SavedMatchStore::ReadSnapshot(std::string_view text) {
    if (G::gameMode == GameMode::arcadeSixes) return false;
    try {
        Reading r = Read(text, true);
        Apply(r);
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Saved match: ") + e.what());
        return false;
    }
}

// The mode must be set and its teams loaded before this call. With an empty team list CheckFit
// refuses the snapshot, and the catch below then deletes the stored match.
bool SavedMatchStore::LoadMatch() {
    if (G::gameMode == GameMode::arcadeSixes) return false;
    const std::string key = SaveKeyForMode();
    if (key.empty() || !Prefs::HasKey(key)) return false;
    const std::string text = Prefs::GetString(key);
    try {
        Reading r = Read(text, true);
        // Reached only when the whole text has been read and has fitted the teams, so a bad
        // snapshot does not leave GameState half restored.
        Apply(r);
        return true;
    } catch (const std::exception& e) {
        Discard(e.what());
        return false;
    }
}
