// Eight career counters, each under a caption that says what its key counts.
#pragma once

#include <array>

#include "state/Singleton.h"

class GameObject;
class Text;

class PlayerStatsPanel : public Singleton<PlayerStatsPanel> {
public:
    struct Counter {
        const char* key;
        const char* caption;
    };
    // Key order is the order of the texts; "PlayerWicketBowlerCounter" counts bowled
    // dismissals and "PlayerDotCounter" dot balls, whatever the old captions said.
    static constexpr std::array<Counter, 8> counters{{
        {"PlayerFourCounter", "FOURS"},
        {"PlayerSixesCounter", "SIXES"},
        {"PlayerFiftyCounter", "FIFTIES"},
        {"PlayerCenturyCounter", "CENTURIES"},
        {"PlayerMaidenCounter", "MAIDENS"},
        {"PlayerWicketBowlerCounter", "BOWLED"},
        {"PlayerWicketsCounter", "WICKETS"},
        {"PlayerDotCounter", "DOT BALLS"},
    }};

    Ref<GameObject> Panel;
    std::array<Ref<Text>, 8> values;  // in the order of `counters`

    void ShowPanel();
    void BackButtonClicked();
};
