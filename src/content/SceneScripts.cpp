#include "content/SceneScripts.h"

namespace bc::content {

// Each later part adds its scripts here, one case per class, e.g.
//   if (className == "Woman") { auto& w = on.addComponent<Woman>(); w.setEnabled(enabled); ...; return true; }
bool attachSceneScript(GameObject&, std::string_view, bool, GameManager&) { return false; }

}  // namespace bc::content
