/*
 * Looks up a director operation by name and runs it, reporting failure through a warning and
 * false.
 */
#include "world/DirectorSteps.h"

#include <string>

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/Operations.h"

bool callDirectorStep(GameManager& gm, std::string_view operation) {
    const bc::Operation* op = bc::findOperation(gm.operations(), operation);
    // An operation that wants a number is refused too, since the caller passes only a name.
    if (!op || op->takesInt) {
        gm.engine().log().warning("GameManager." + std::string(operation) + " is not in the game yet; the goal's other steps ran");
        return false;
    }
    op->invoke(gm, 0);
    return true;
}
