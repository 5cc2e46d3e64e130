#pragma once
#include <map>
#include <memory>
#include <string>

#include "desktop/GpuModel.h"
#include "desktop/StaticMesh.h"
#include "models/ModelData.h"

namespace bc {
class DebugLog;
}

namespace bc::desktop {

// The models the window has loaded, by name, from the folder the build
// writes them to (BC_MODELS_DIR in the environment overrides it). A model
// that cannot be loaded is said once in the log and drawn as a stand-in.
class ModelLibrary {
public:
    struct Entry {
        models::Model model;
        GpuModel gpu;
        StaticMesh still;  // the rest pose baked, for instanced copies; uploaded by getStatic
        std::vector<bool> upperBody;  // the chest's subtree
        int rightHand = -1;
        bool standIn = false;
    };

    // Without `gpu` nothing is uploaded: the models are read for their
    // shapes alone (tests that need no window).
    explicit ModelLibrary(std::string folder = defaultFolder(), bool gpu = true) : folder_(std::move(folder)), gpu_(gpu) {}
    static std::string defaultFolder();

    // Loads on first use; never null.
    const Entry& get(const std::string& name, DebugLog* log);
    // The same, with the baked copy for instanced drawing uploaded too.
    const Entry& getStatic(const std::string& name, DebugLog* log);
    const std::string& folder() const { return folder_; }

private:
    Entry& load(const std::string& name, DebugLog* log);

    std::string folder_;
    bool gpu_ = true;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
};

}  // namespace bc::desktop
