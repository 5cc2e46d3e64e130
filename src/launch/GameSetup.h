#pragma once

namespace bc {

class Engine;

// Everything a front-end (desktop, driver, bot) sets on a fresh engine before
// the first scene loads: the scenes by name and the outside services.
void setUpGame(Engine& engine);

}  // namespace bc
