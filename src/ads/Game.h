#pragma once
// One game of the cross-promotion list: its identifier, its store link and
// one text for each promotion placement.
#include <string>

class Game {
public:
    std::string GameId;
    std::string GameLink;
    std::string Interstitial;
    std::string Banner;
    std::string Native;
};
