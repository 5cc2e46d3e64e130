#include "desktop/ModelLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "models/ModelCatalog.h"
#include "models/ModelLoader.h"
#include "models/Pose.h"
#include "platform/DebugLog.h"

#ifndef BC_MODELS_DIR
#define BC_MODELS_DIR "models"
#endif

namespace bc::desktop {

std::string ModelLibrary::defaultFolder() {
    const char* env = std::getenv("BC_MODELS_DIR");
    return env && *env ? env : BC_MODELS_DIR;
}

ModelLibrary::Entry& ModelLibrary::load(const std::string& name, DebugLog* log) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return *it->second;
    auto entry = std::make_unique<Entry>();
    std::string error;
    if (auto model = models::loadModel(folder_ + "/" + name + ".glb", error)) {
        entry->model = std::move(*model);
    } else {
        if (log) log->warning(error + " (drawn as a stand-in)");
        else std::fprintf(stderr, "%s (drawn as a stand-in)\n", error.c_str());
        const models::ModelSpec* kind = models::findModelSpec(name);
        const bool car = kind && kind->rig == models::Rig::Car;
        const float size = kind ? kind->height : 1.5f;
        // For a car the spec's height serves as its length along z. A name without a spec gets a
        // box 0.5 x 1.5 x 0.5.
        entry->model = models::standInModel(name, car ? Vec3(1.8f, 1.4f, size) : Vec3(0.5f, size, 0.5f));
        entry->standIn = true;
    }
    entry->upperBody = models::subtreeMask(entry->model, entry->model.findNode("chest"));
    entry->rightHand = entry->model.findNode("hand.R");
    if (gpu_) entry->gpu.upload(entry->model);
    return *entries_.emplace(name, std::move(entry)).first->second;
}

const ModelLibrary::Entry& ModelLibrary::get(const std::string& name, DebugLog* log) { return load(name, log); }

const ModelLibrary::Entry& ModelLibrary::getStatic(const std::string& name, DebugLog* log) {
    Entry& entry = load(name, log);
    if (gpu_ && !entry.standIn && !entry.still.uploaded()) entry.still.upload(entry.model);
    return entry;
}

}  // namespace bc::desktop
