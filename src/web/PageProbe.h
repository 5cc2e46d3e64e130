#pragma once
// What the page's test reads of the running game, the way a player sees it:
// the scene, the UI pieces shown with where they are on the page, what a
// finger at each would press, and which way the stick points the player
// towards the stage's next goal. Read from JavaScript as
// UTF8ToString(Module._bc_probe()), a JSON object.
namespace bc::desktop {
class DesktopRuntime;
}

namespace bc::web {

void setProbedRuntime(desktop::DesktopRuntime* runtime);

}  // namespace bc::web
