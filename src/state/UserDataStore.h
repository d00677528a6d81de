// The wallet and the user settings between runs. Balances change only here: each change re-reads
// the stored balance, applies the amount, clamps at 0 and writes the stored and GameState copies.
// The settings travel as one "Settings" text of seven values, each followed by "|".
#pragma once

class UserDataStore {
public:
    // Negative amounts spend; a spend larger than the balance leaves 0.
    static void AddCoins(int amount);
    static void AddTickets(int amount);
    // Both balances in one save, together with whatever else the caller has set and not saved
    // yet (a claimed flag set first): either all of it reaches the disk or none of it does.
    // False (logged by the store) when the disk refused the save.
    static bool AddReward(int coins, int tickets);
    // The stored balance (0 when absent), which the GameState copy then follows: the one
    // source that labels and price tests read.
    static int Coins();
    static int Tickets();

    // Writes the seven settings of GameState as the "Settings" text.
    static void SaveSettings();
    // Reads "Settings" into GameState (older six-value texts load with language 0), clamped to
    // what each value may be; an absent or unreadable text gives the defaults, stored at once. Then
    // refreshes music and crowd ambience when a sound controller is registered.
    static void LoadSettings();
    // Music and crowd ambience follow GameState's settings (when a sound controller exists).
    static void RefreshSound();

    // GameState::arcadeSixesCount = the stored count of the user's sixes.
    static void LoadArcadeSixesCount();

    // Stores every team of GameState::teams as a squad list under the current mode's key
    // ("teamlist", "teamlistPremierLeague", ...); the team loader reads it back.
    static void SaveTeamList();
};
