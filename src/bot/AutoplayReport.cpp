/*
 * Writes the results in two passes, first a row per stage while counting successes, then the
 * reports of the stages that failed, so the table stays in one piece.
 */
#include "bot/AutoplayReport.h"

#include <cstdio>
#include <ostream>

namespace bc {

void printStageTable(std::ostream& out, const std::vector<StageResult>& results) {
    char line[160];
    out << "\nstage  level  result        time      game     coins\n";
    int passed = 0;
    for (const StageResult& r : results) {
        // The signed format shows the direction of the coin change: 120 before and 95 after ends
        // in (-25).
        std::snprintf(line, sizeof line, "%5d  %5d  %-12s %7.1fs %7.1fs  %6d -> %6d (%+d)\n", r.stage, r.stage + 1,
                      r.outcome.c_str(), r.seconds, r.gameSeconds, r.coinsBefore, r.coinsAfter,
                      r.coinsAfter - r.coinsBefore);
        out << line;
        if (r.succeeded()) ++passed;
    }
    out << passed << " of " << results.size() << " stages reached their success panel\n";
    for (const StageResult& r : results)
        if (!r.succeeded()) out << "stage " << r.stage << " " << r.outcome << ": " << r.report << '\n';
}

}  // namespace bc
