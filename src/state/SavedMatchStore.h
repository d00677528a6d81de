// The match in progress, saved after every ball as one XML text per game mode so that it survives
// the app being closed: the writer, the reader (all or nothing), the resume prompt's peek and the
// delete. Also parks the match controller's ball-and-over state between two saves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SavedMatchStore {
public:
    SavedMatchStore() = delete;

    // ---- Ball-and-over state of the match controller, written after every ball ----
    inline static int currentBall = 0;  // ball of the over just bowled; 5 ends the over
    inline static int runsScoredInOver = 0;
    inline static int WicketsInOver = 0;
    inline static bool maxRunsReached = false;
    inline static bool maxWidesReached = false;
    inline static int currentPartnership = 0;
    inline static bool fourInOver = false;
    inline static bool sixInOver = false;
    inline static bool maxSixes = false;
    // The batting side's six ball texts of the over, joined without separator.
    inline static std::optional<std::string> ballUpdate;
    // Every entry of the score strip's ball list, each followed by "|".
    inline static std::optional<std::string> ballListInfo;
    // Carried unchanged from a loaded snapshot to the next one written.
    inline static std::optional<std::string> ballExtras;
    inline static std::optional<std::string> simulatedBallAngle;
    inline static std::optional<std::string> simulatedBallHorizontalSpeed;
    inline static std::optional<std::string> simulatedBallProjectileHeight;
    inline static std::optional<std::string> simulatedBallSpotLength;
    inline static std::optional<std::string> simulatedBallSwingValue;
    inline static std::optional<std::string> simulatedBallSpinValue;
    inline static std::optional<std::string> currentBowlerType;
    inline static std::optional<std::string> currentBowlerHand;
    inline static std::optional<std::string> bowlerSide;
    inline static std::optional<std::string> ballScoreData;
    inline static std::optional<std::string> noOfBallDataSetted;

    // ---- Writing ----
    // The preference key of the current game mode; "" where no match is saved (arcade sixes).
    static std::string SaveKeyForMode();
    // Stores the text under the mode's key and flushes the store to disk before returning.
    static void SaveMatchXml(std::string_view text);
    // Builds and stores the snapshot of the running match (nothing in arcade sixes). Returns
    // once the snapshot is on disk, so a process killed right after resumes from this ball.
    static void SaveMatch();
    // The snapshot text of the running match; "" when the two teams are not loaded.
    static std::string SnapshotXml();

    // ---- Reading ----
    // The stored snapshot of the current mode; "" when there is none, or when the stored text
    // does not read (it is then reported and discarded). With teams loaded it must also fit
    // them, as the resume demands, so no match is offered that the resume would refuse.
    static std::string GetSavedMatchXml();
    // Sets only myTeamIndex and opponentTeamIndex from the stored snapshot. False, with the
    // snapshot reported and discarded, when it does not read.
    static bool PeekSavedMatchTeams();
    static void DeleteSavedMatch();
    // Restores the stored snapshot into GameState, the two teams' records and the members above.
    // Needs the competition's teams loaded. Nothing is applied unless the whole snapshot reads
    // and fits those teams; otherwise it is reported, discarded and false is returned.
    static bool LoadMatch();
    static bool ResumeSavedMatchData() { return LoadMatch(); }
    // LoadMatch's reading step on a given text: applies it when it reads and fits, false (logged)
    // otherwise; the stored snapshot is not touched.
    static bool ReadSnapshot(std::string_view text);
};
