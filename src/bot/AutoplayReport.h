#pragma once
// The bot's final table: each stage's result, play time, game time and
// coins, then, for every stage that did not reach its success panel,
// where it stopped.
#include <iosfwd>
#include <vector>

#include "bot/AutoplayStage.h"

namespace bc {

void printStageTable(std::ostream& out, const std::vector<StageResult>& results);

}  // namespace bc
