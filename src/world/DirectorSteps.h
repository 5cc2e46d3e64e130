#pragma once
// Calls a director operation by its name in the director's operation table,
// the way a scene button reaches it. The conversations that some goals open
// (dealerTalk, TalkForHouse2, TalkForHouse3) join the director's table with
// the conversation scripts; until an operation is there, the call writes a
// warning naming it and does nothing else, so a goal's other steps still run.
#include <string_view>

class GameManager;

// True when the operation exists and was called.
bool callDirectorStep(GameManager& gm, std::string_view operation);
