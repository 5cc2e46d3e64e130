#pragma once
// The tables of the fifteen quest stages, one file each.
#include "content/StageTable.h"

namespace bc::content {

StageTable stageTable00();
StageTable stageTable01();
StageTable stageTable02();
StageTable stageTable03();
StageTable stageTable04();
StageTable stageTable05();
StageTable stageTable06();
StageTable stageTable07();
StageTable stageTable08();
StageTable stageTable09();
StageTable stageTable10();
StageTable stageTable11();
StageTable stageTable12();
StageTable stageTable13();
StageTable stageTable14();

// The table of a stage, 0 to 14.
StageTable stageTable(int stage);

}  // namespace bc::content
