// `--screen NAME`: starts the game on the home scene with one menu screen already open, for
// screenshots and a quick look at a layout: home, teams, lineup, store, settings, popup (the
// store's short-of-coins dialog), achievements, daily (the daily reward), wheel (the reward
// wheel), practice (the practice card tapped), toss (after the line-up's Play) or tosscall (a
// swipe and a call as a player makes them, then the outcome); `profile` starts on the start-up
// scene past the splash instead. `intro` starts a new quick match in the match scene (its
// fly-over and card); `summary` and `reward` show the screens that close a finished one.
// `leagues` opens the league choice; `leaguehub`, `matchday` and `matchfee` set a new league up
// as a player does and show the hub, the match day and the fee; `playoff` stores a bracket just
// created and opens it. `battingcard`, `bowlingcard`, `endofover`, `pause`, `target`,
// `entrycard`, `exitcard`, `fieldsetup` and `leaguefailed` show the match's break screens
// (MatchBreak). Nothing else is stored beyond what the screen itself stores.
#pragma once

#include <string_view>

class ScreenOpener {
public:
    static bool Exists(std::string_view name);
    // Registers the scenes with the home scene opening that screen; false for an unknown name.
    static bool Register(std::string_view name);
    // Opens the screen on the live home scene.
    static void Open(std::string_view name);
};
