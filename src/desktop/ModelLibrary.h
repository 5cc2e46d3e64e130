#pragma once
#include <map>
#include <memory>
#include <string>

#include "desktop/GpuModel.h"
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
        std::vector<bool> upperBody;  // the chest's subtree
        int rightHand = -1;
        bool standIn = false;
    };

    explicit ModelLibrary(std::string folder = defaultFolder()) : folder_(std::move(folder)) {}
    static std::string defaultFolder();

    // Loads on first use; never null.
    const Entry& get(const std::string& name, DebugLog* log);
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
};

}  // namespace bc::desktop
